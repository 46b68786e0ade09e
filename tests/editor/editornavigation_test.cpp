#include "editor/editortest.h"

#include "data/texttable.h"

namespace zv::testing {
namespace {

// What the maintainer sees after a click: the number in its box, whether the
// boxes take input (not before the first or after the last sentence), the topic.
struct View {
    QString number;
    bool editable;
    QString topic;
    bool operator==(const View&) const = default;
};

void PrintTo(const View& v, std::ostream* os)
{
    *os << "number " << v.number.toStdString() << (v.editable ? ", editable, " : ", read-only, ") << "topic "
        << v.topic.toStdString();
}

class EditorNavigationTest : public EditorTest {
protected:
    View view() const { return {numberShown(), !box("Text1")->isReadOnly(), topicShown()}; }
    // The messages since the last call, one a line, readable in a failure.
    std::string said() { return takeMessages().join("\n").toStdString(); }
};

TEST_F(EditorNavigationTest, TheCursorStopsBeforeTheFirstAndAfterTheLastSentence)
{
    openAndStart();
    const View first {"1", true, topicNamed(45)};
    const View beforeFirst {"1", false, topicNamed(45)};
    const View last {"5", true, topicNamed(58)};
    const View afterLast {"5", false, topicNamed(58)};
    // Off an end the boxes look as on the sentence there, so each click that ends there says which end it is.
    const std::string firstReached = uiText(78).toStdString();
    const std::string lastReached = uiText(77).toStdString();
    struct Step {
        const char* button;
        View view;
        std::string messages;
    };
    const Step steps[] = {
        {"Command3", beforeFirst, firstReached}, // Previous on the first sentence
        {"Command3", beforeFirst, firstReached}, // Previous and First then do nothing
        {"Command6", beforeFirst, firstReached},
        {"Command7", first, {}}, // Next brings back the first sentence
        {"Command7", {"2", true, topicNamed(50)}, {}},
        {"Command8", last, {}},
        {"Command7", afterLast, lastReached}, // Next on the last sentence
        {"Command7", afterLast, lastReached}, // Next and Last then do nothing
        {"Command8", afterLast, lastReached},
        {"Command3", last, {}}, // Previous brings back the last sentence
        {"Command6", first, {}},
    };
    for (const auto& [buttonName, expected, messages] : steps) {
        clickOn(buttonName);
        EXPECT_EQ(view(), expected) << "after " << buttonName;
        EXPECT_EQ(said(), messages) << "after " << buttonName;
    }
}

// New stands the source on its first sentence again, and a move from the new
// sentence goes from there: Previous runs off the start, Next shows sentence 2.
TEST_F(EditorNavigationTest, AMoveFromANewSentenceGoesFromTheFirstSentenceAndShowsItsTopic)
{
    const std::string firstReached = uiText(78).toStdString();
    const View beforeFirst {"1", false, topicNamed(45)};
    struct Case {
        const char* name;
        QString typed; // into the new sentence; empty: nothing typed, and the sentence is dropped
        const char* button;
        View view;
        std::string messages;
    };
    const Case cases[] = {
        {"Previous, nothing typed", "", "Command3", beforeFirst, firstReached},
        {"Previous, a sentence typed", "Pending", "Command3", beforeFirst, firstReached},
        {"Next, nothing typed", "", "Command7", {"2", true, topicNamed(50)}, {}},
    };
    for (const auto& [name, typed, button, expected, messages] : cases) {
        useQuestions(fiveSentences());
        openAndStart();
        dialogs.inputAnswers = {"sorszam = 4"};
        clickOn("Command5");
        clickOn("Command1");
        if (!typed.isEmpty())
            typeInto("Text3", typed);
        clickOn(button);
        EXPECT_EQ(view(), expected) << name;
        EXPECT_EQ(said(), messages) << name;
        EXPECT_EQ(stored().size(), typed.isEmpty() ? 5u : 6u) << name;
        // A second click from there goes on or says that the start is reached.
        clickOn(button);
        EXPECT_EQ(said(), messages) << name << ", again";
        windowRegistry().destroyAll();
        processEvents();
    }
}

TEST_F(EditorNavigationTest, TheTopicLabelNamesTheSentenceByItsCodes)
{
    openAndStart();
    const std::pair<QString, QString> topics[] = {{"1", topicNamed(45)}, {"2", topicNamed(50)},
        {"3", topicNamed(59)}, {"4", noTopic()}, {"5", topicNamed(58)}};
    for (const auto& [number, topic] : topics) {
        EXPECT_EQ(numberShown(), number);
        EXPECT_EQ(topicShown(), topic) << "sentence " << number.toStdString();
        clickOn("Command7");
    }
}

TEST_F(EditorNavigationTest, AnEmptyTableLeavesEveryButtonWithNothingToDo)
{
    useQuestions({});
    openAndStart();
    for (const char* buttonName : {"Command6", "Command3", "Command7", "Command8"}) {
        clickOn(buttonName);
        EXPECT_EQ(view(), (View {"", false, noTopic()})) << buttonName;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
} // namespace zv::testing
