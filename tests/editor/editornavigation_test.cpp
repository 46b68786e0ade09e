#include "editor/editortest.h"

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
};

TEST_F(EditorNavigationTest, TheCursorStopsBeforeTheFirstAndAfterTheLastSentence)
{
    openAndStart();
    const View first {"1", true, topicNamed(45)};
    const View beforeFirst {"1", false, topicNamed(45)};
    const View last {"5", true, topicNamed(58)};
    const View afterLast {"5", false, topicNamed(58)};
    const std::pair<const char*, View> steps[] = {
        {"Command3", beforeFirst}, // Previous on the first sentence
        {"Command3", beforeFirst}, // Previous and First then do nothing
        {"Command6", beforeFirst},
        {"Command7", first}, // Next brings back the first sentence
        {"Command7", {"2", true, topicNamed(50)}},
        {"Command8", last},
        {"Command7", afterLast}, // Next on the last sentence
        {"Command7", afterLast}, // Next and Last then do nothing
        {"Command8", afterLast},
        {"Command3", last}, // Previous brings back the last sentence
        {"Command6", first},
    };
    for (const auto& [buttonName, expected] : steps) {
        clickOn(buttonName);
        EXPECT_EQ(view(), expected) << "after " << buttonName;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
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
