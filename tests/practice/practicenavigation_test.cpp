/*
 * Drives the practice window through its buttons and checks which sentence it shows, how it
 * counts, and what it reports at the ends of a selection. Ordered Next, the four row buttons and
 * the random draw are pressed, and the labels are read back together as one View. The place in the
 * selection, the item number and the visibility of the position change independently, so a click
 * may move one and leave the others. Messages pile up in the recording dialogs until a test clears
 * them.
 */
#include "practice/practicetest.h"

#include "data/database.h"
#include "data/records.h"
#include "data/runvalues.h"
#include "data/sqlite.h"

#include <QRadioButton>

using namespace zv;
using namespace zv::testing;

namespace {

// Sentence on screen, item number and position, as the learner reads them.
struct View {
    int sentence;
    QString item;
    QString position;
    // Compares all three fields, so one EXPECT_EQ also catches an item number that moved when only
    // the position should have.
    bool operator==(const View&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of View for
// failed comparisons to print readably.
void PrintTo(const View& v, std::ostream* os)
{
    *os << "sentence " << v.sentence << ", item " << v.item.toStdString() << ", position "
        << v.position.toStdString();
}

} // namespace

class PracticeNavigationTest : public PracticeTest {
protected:
    // Reads the label texts whether or not the labels are visible; a test about a hidden position
    // has to ask visible() as well.
    View view() const
    {
        return {sentenceShown(), label("Label22")->text(),
            label("Label30")->text() + "/" + label("Label31")->text()};
    }
    void expectMessage(const QString& text, MessageIcon icon)
    {
        // A failed ASSERT leaves only this helper, not the calling test, and skips the clear at
        // the end.
        ASSERT_EQ(dialogs.messages.size(), 1) << messageTexts().join("\n").toStdString();
        EXPECT_EQ(dialogs.messages[0].text, text);
        EXPECT_EQ(dialogs.messages[0].icon, icon);
        EXPECT_EQ(dialogs.messages[0].title, "Practice");
        // Emptied so that the next call again finds exactly one message and a later isEmpty()
        // covers only the clicks after this one.
        dialogs.messages.clear();
    }
};

TEST_F(PracticeNavigationTest, OrderedNextRestartsAfterTheLastSentenceAndKeepsCounting)
{
    open();
    choose("mnuNivelItem(0)");
    clickOn("Command3");
    EXPECT_EQ(view(), (View {1, "1", "1/3"}));
    clickOn("Command2");
    EXPECT_EQ(view(), (View {4, "2", "2/3"}));
    clickOn("Command2");
    EXPECT_EQ(view(), (View {8, "3", "3/3"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // One click both reports the end and restarts. The position returns to 1/3 but the item number
    // stays at 3; the following Next makes it 4.
    clickOn("Command2");
    expectMessage(
        "You have reached the last record. Unless you change the settings (Settings: Level/Topic), change "
        "the task (Tasks: Test) or close the task (Close), this exercise is going to restart.",
        MessageIcon::Critical);
    EXPECT_EQ(view(), (View {1, "3", "1/3"}));
    clickOn("Command2");
    EXPECT_EQ(view(), (View {4, "4", "2/3"}));
}

TEST_F(PracticeNavigationTest, TheRowStopsAtBothEndsWithAMessage)
{
    open();
    choose("mnuTopicItem(1)"); // 1, 5, 8
    clickOn("Command3");

    // Stepping back from sentence 1 moves the place to before the first sentence while the screen
    // keeps sentence 1. The next step forward therefore only returns to 1, and a second one is
    // needed to reach 5. The item number stays at 1 throughout, because the row does not count
    // items.
    clickOn("Command7");
    expectMessage("This is the first record.", MessageIcon::Information);
    EXPECT_EQ(view(), (View {1, "1", "1/3"}));
    clickOn("Command8");
    EXPECT_EQ(view(), (View {1, "1", "1/3"})) << "the step back lands on the sentence on screen";
    clickOn("Command8");
    EXPECT_EQ(view(), (View {5, "1", "2/3"}));
    EXPECT_EQ(focusName(), "Command2");

    clickOn("Command9");
    EXPECT_EQ(view(), (View {8, "1", "3/3"}));
    clickOn("Command1");
    type('a');
    clickOn("Command8");
    expectMessage("This is the last record.", MessageIcon::Information);
    EXPECT_EQ(view(), (View {8, "1", "3/3"}));
    EXPECT_TRUE(visible("Label20")) << "the verdict of the sentence on screen stays";
    EXPECT_TRUE(visible("Label17"));
    // The mirror case: from past the end, one step back shows sentence 8 afresh, which removes the
    // verdict, and another reaches 5.
    clickOn("Command7");
    EXPECT_EQ(view(), (View {8, "1", "3/3"}));
    EXPECT_FALSE(visible("Label20"));
    EXPECT_TRUE(child<QRadioButton>(practice(), "Option3D2")->isChecked()) << "the row keeps the choice";
    clickOn("Command7");
    EXPECT_EQ(view(), (View {5, "1", "2/3"}));
    clickOn("Command5");
    EXPECT_EQ(view(), (View {1, "1", "1/3"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PracticeNavigationTest, OrderedNextFromBeyondEitherEnd)
{
    open();
    choose("mnuTopicItem(1)");
    clickOn("Command3");
    clickOn("Command7");
    // Drops the first-record message, which is not under test here.
    dialogs.messages.clear();
    clickOn("Command2");
    EXPECT_EQ(view(), (View {1, "2", "1/3"})) << "from before the first sentence";

    // Last, then one step forward, puts the place past sentence 8. Next restarts from there with
    // its message, so the item number stays at 2, whereas the Next from before the first sentence
    // counted.
    clickOn("Command9");
    clickOn("Command8");
    dialogs.messages.clear();
    clickOn("Command2");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(view(), (View {1, "2", "1/3"})) << "from past the last sentence: the restart";
}

TEST_F(PracticeNavigationTest, FirstAfterAJumpCountsWithoutShowingThePosition)
{
    open();
    choose("mnuTopicItem(1)");
    clickOn("Command3");
    clickOn("Command9");
    choose("beg(0)"); // from the last sentence: nothing further
    EXPECT_FALSE(visible("Label30"));
    // Going to the first sentence updates the text of the position but does not bring back the
    // labels that the jump hid.
    clickOn("Command5");
    EXPECT_EQ(sentenceShown(), 1);
    EXPECT_EQ(label("Label30")->text(), "1");
    EXPECT_FALSE(visible("Label30"));

    clickOn("Command9");
    clickOn("Command2");
    EXPECT_TRUE(visible("Label30")) << "the restart shows the position again";
    EXPECT_EQ(view(), (View {1, "1", "1/3"}));
}

using PracticeRandomTest = PracticeNavigationTest;

TEST_F(PracticeRandomTest, DrawsSkipMissingNumbersAndCountItems)
{
    // Numbers 3 and 6 do not exist in the table, so the first click uses up three draws (3, 6, 5)
    // before it finds a sentence; the second click takes the fourth draw, 8.
    ScriptedRandom random({ScriptedRandom::drawing(3, 8), ScriptedRandom::drawing(6, 8),
        ScriptedRandom::drawing(5, 8), ScriptedRandom::drawing(8, 8)});
    open();
    clickOn("Command3");
    EXPECT_EQ(random.draws, 0) << "Start shows the first sentence of the selection";

    clickOn("Command10");
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(label("Label26")->text(), "5") << "the number drawn is the sentence's";
    EXPECT_EQ(sentenceShown(), 5);
    EXPECT_EQ(label("Label22")->text(), "2");
    EXPECT_EQ(label("Label27")->text(), "3");
    EXPECT_EQ(focusName(), "Command10");

    clickOn("Command10");
    EXPECT_EQ(sentenceShown(), 8);
    EXPECT_EQ(label("Label22")->text(), "3");
    EXPECT_FALSE(visible("Label30"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PracticeRandomTest, TheLargestNumberIsTakenOnceAndDrawsIgnoreTheSelection)
{
    // A value just below 1 lands on the top of the range, here sentence 8. Were the range widened
    // by the added sentence 9, the same value would be expected to reach 9.
    ScriptedRandom random({0.99f});
    open();
    clickOn("Command3");
    clickOn("Command10");
    EXPECT_EQ(sentenceShown(), 8);

    // A sentence with a higher number added while the window stays open is never drawn.
    insertQuestions(openConnection(dbPath), {sampleQuestion(9, 1, "1", "a", 2500)});
    clickOn("Command10");
    EXPECT_EQ(sentenceShown(), 8);
    EXPECT_EQ(label("Label22")->text(), "3");
}

TEST_F(PracticeRandomTest, EveryClickReadsTheTableAfresh)
{
    ScriptedRandom random(
        {ScriptedRandom::drawing(5, 8), ScriptedRandom::drawing(5, 8), ScriptedRandom::drawing(7, 8)});
    open();
    clickOn("Command3");
    clickOn("Command10");
    EXPECT_EQ(sentenceShown(), 5);

    // The next click draws 5 again, finds it gone and goes on to 7, which makes three draws in
    // all.
    execute(openConnection(dbPath), "DELETE FROM test1 WHERE sorszam = 5");
    clickOn("Command10");
    EXPECT_EQ(sentenceShown(), 7);
    EXPECT_EQ(random.draws, 3);
}

TEST_F(PracticeRandomTest, ATableWithoutDrawableNumbersEndsTheClickWithAMessage)
{
    // Missing numbers are drawn again, so a table with only 0 and -4 could never satisfy a draw;
    // the click must end with a message instead, leaving the item number at 1.
    useQuestions({sampleQuestion(0, 1, "1", "a", 10), sampleQuestion(-4, 2, "1", "a", 20)});
    open();
    clickOn("Command3");
    clickOn("Command10");
    expectMessage(
        "There is no sentence to draw: no sentence has a number from 1 upwards.", MessageIcon::Exclamation);
    EXPECT_EQ(label("Label22")->text(), "1");
}
