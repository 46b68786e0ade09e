/*
 * Plays runs in the test window and checks what they show, count and leave in the failed items
 * table. A test opens the window, makes its menu choices, starts with Command3 and answers item by
 * item; the run ends at the chosen number or with Command5. An item is judged when the run leaves
 * it or is evaluated, and a wrong or missing answer then becomes a row, so the expected rows
 * follow the order of the items, behind the placeholder.
 */
#include "testmode/testmodetest.h"

#include "data/sqlite.h"
#include "support/recordingspeech.h"

#include <QRadioButton>
#include <QTimer>

using namespace zv;
using namespace zv::testing;

namespace {

// A "0" and seven empty fields, in the form failedRows() gives a row of eight.
const QString placeholder = "0|||||||";

// The row a failed item of sentence n leaves, with the texts as the test window showed them.
QString failedRow(const QString& letter, int n, const QString& blank = {})
{
    // The letter is the answer given, or "0" for none. The blank goes before the texts shown on
    // screen but not before the solution: failedRow("C", 7, " ") gives "C| Sentence 7 ...| a7| b7|
    // c7| d7|b7|B".
    const QString s = QString::number(n);
    return QStringList {letter, blank + "Sentence " + s + " ...", blank + "a" + s, blank + "b" + s,
        blank + "c" + s, blank + "d" + s, "b" + s, "B"}
        .join('|');
}

} // namespace

class TestRunTest : public TestModeTest {
protected:
    QRadioButton* option(const char* name) const { return child<QRadioButton>(test(), name); }
};

TEST_F(TestRunTest, AnOrderedRunOfTwentyRecordsEveryWrongOrMissingAnswer)
{
    open();
    choose("mnuNúmeroItem(0)");
    choose("beg(0)");
    clickOn("Command3");
    // The whole list is compared, so any control newly shown during a run fails here. Command5 is
    // missing because the chosen number ends this run, and so are Label9 and Label10, where later
    // tests read the choice and the solution.
    EXPECT_EQ(visibleControls(),
        QStringList({"Command2", "Command6", "Frame3D1", "Label1", "Label11", "Label12", "Label13", "Label14",
            "Label15", "Label16", "Label19", "Label2", "Label22", "Label25", "Label3", "Label4", "Label5",
            "Label6", "Label7", "Label8", "Option3D1", "Option3D2", "Option3D3", "Option3D4"}));

    // Items 1 to 20 are sentences 1 to 20: the second is answered wrongly, the sixth skipped, the last wrong.
    for (int item = 1; item <= 20; ++item) {
        ASSERT_EQ(sentenceShown(), item);
        ASSERT_EQ(label("Label22")->text(), QString::number(item));
        // Items 2, 6 and 20 fail, which leaves 17 of 20. The answer to item 20 also ends the run,
        // so the score is there without a click on Command5.
        answerAndNext(item == 2 ? 'a' : item == 6 ? ' ' : item == 20 ? 'c' : 'b');
    }

    EXPECT_EQ(run().itemCount, 20);
    EXPECT_EQ(score(), "17/20 85%");
    EXPECT_EQ(visibleControls(),
        QStringList({"Command3", "Command6", "Frame3D2", "Label17", "Label18", "Label21"}));
    EXPECT_EQ(button("Command3")->text(), "Re&start");
    EXPECT_EQ(
        failedRows(), QStringList({placeholder, failedRow("A", 2), failedRow("0", 6), failedRow("C", 20)}));
}

// A test gives no help: the sentence cannot be heard during a run.
TEST_F(TestRunTest, ARunOffersNothingToListenTo)
{
    RecordingSpeech speech;
    open();
    clickOn("Command3");
    type('a');
    // A hidden button with this caption would be allowed; only a visible one counts as help.
    for (const QPushButton* control : test()->findChildren<QPushButton*>())
        EXPECT_FALSE(control->isVisible() && control->text() == "L&isten")
            << control->objectName().toStdString();
    answerAndNext('b');
    EXPECT_EQ(speech.made, 0);
}

TEST_F(TestRunTest, AnOrderedRunGoesOnFromTheFirstRecordAfterTheLast)
{
    open();
    choose("beg(5)");
    clickOn("Command3");
    // This starting point stands on sentence 22, so four answers use up the table. The fifth item
    // is sentence 1 again, while the item counter goes on to 5.
    for (int sentence : {22, 23, 24, 25}) {
        ASSERT_EQ(sentenceShown(), sentence);
        answerAndNext('b');
    }
    EXPECT_EQ(sentenceShown(), 1);
    EXPECT_EQ(label("Label22")->text(), "5");
    answerAndNext('b');
    EXPECT_EQ(sentenceShown(), 2);
}

TEST_F(TestRunTest, LowerCaseKeysAndClicksChooseAndTheLastChoiceCounts)
{
    open();
    choose("beg(0)");
    clickOn("Command3");
    EXPECT_EQ(focusName(), "Command2");
    // "0" in Label9 stands for no choice yet, and is also the letter stored for an unanswered
    // item.
    EXPECT_EQ(label("Label9")->text(), "0");

    type('B');
    pressKey(test(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(label("Label9")->text(), "0") << "capitals and access keys choose nothing";
    EXPECT_FALSE(option("Option3D2")->isChecked());

    clickOn("Option3D3");
    EXPECT_EQ(label("Label9")->text(), "C");
    // A click on an option gives the focus back to Next, so that Return further down moves on.
    EXPECT_EQ(focusName(), "Command2");
    type('b');
    EXPECT_TRUE(option("Option3D2")->isChecked());
    EXPECT_EQ(label("Label9")->text(), "B");

    pressKey(test(), Qt::Key_Return);
    EXPECT_EQ(sentenceShown(), 2);
    EXPECT_FALSE(option("Option3D2")->isChecked()) << "the next item starts without a choice";
    EXPECT_EQ(label("Label9")->text(), "0");
    // The C chosen first has left no trace: the item was judged once, by the B that replaced it.
    EXPECT_EQ(run().correctCount, 1);
    EXPECT_EQ(failedRows(), QStringList({placeholder}));
}

TEST_F(TestRunTest, ARandomRunDrawsEveryItemButTheFirstAndKeepsTheBlanksItShows)
{
    // One drawing for each click on Next: sentence 7, then 12, out of 25. The first item uses
    // none.
    ScriptedRandom random({ScriptedRandom::drawing(7, 25), ScriptedRandom::drawing(12, 25)});
    open();
    clickOn("Command3");
    EXPECT_TRUE(visible("Command4"));
    EXPECT_FALSE(visible("Command2"));
    EXPECT_FALSE(child<QMenu>(test(), "mnuStart")->menuAction()->isEnabled());
    EXPECT_EQ(label("Label13")->text(), "Sentence 1 ...") << "the first item is the one on screen";
    EXPECT_EQ(focusName(), "Command4");

    answerAndNext('a');
    EXPECT_EQ(label("Label13")->text(), " Sentence 7 ...");
    EXPECT_EQ(label("Label14")->text(), " a7");
    EXPECT_EQ(label("Label16")->text(), " d7");
    EXPECT_EQ(label("Label10")->text(), "B");
    EXPECT_EQ(label("Label22")->text(), "2");
    answerAndNext('c');
    EXPECT_EQ(sentenceShown(), 12);
    EXPECT_EQ(label("Label22")->text(), "3");
    EXPECT_EQ(run().itemNumber, 1) << "a random run counts its items in itemCount";

    // Evaluation also counts the item on screen. Sentence 12 has no answer, so it makes the third
    // failed item, stored with "0".
    clickOn("Command5");
    EXPECT_TRUE(child<QMenu>(test(), "mnuStart")->menuAction()->isEnabled());
    EXPECT_EQ(score(), "0/3 0%");
    // Sentence 1 was not drawn and is stored without the leading blank; 7 and 12 keep theirs.
    EXPECT_EQ(failedRows(),
        QStringList({placeholder, failedRow("A", 1), failedRow("C", 7, " "), failedRow("0", 12, " ")}));
}

TEST_F(TestRunTest, ARandomNextWithNothingToDrawSaysSoAndRecordsNothing)
{
    // No sentence has a number from 1 upwards.
    useQuestions({sampleQuestion(0, 1, "1", "a", 100), sampleQuestion(-3, 1, "1", "a", 200)});
    open();
    clickOn("Command3");
    type('a');
    // The first item needs no drawing, so the run could start on sentence 0. Only this click has
    // to draw, and finds nothing. It must leave the item as it was: counter at 1, choice kept, and
    // no row although "a" is wrong.
    clickOn("Command4");

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(
        dialogs.messages[0].text, "There is no sentence to draw: no sentence has a number from 1 upwards.");
    EXPECT_EQ(dialogs.messages[0].title, "Test");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(label("Label22")->text(), "1");
    EXPECT_EQ(label("Label9")->text(), "A") << "the answer waits for a click that can move on";
    EXPECT_EQ(failedRows(), QStringList({placeholder}));
}

TEST_F(TestRunTest, ATimedRunMovesOnAtEveryTickAndCountsTheChoiceMadeBeforeIt)
{
    open();
    choose("mnuTiempoItem(0)");
    clickOn("Command3");
    auto* timer = child<QTimer>(test(), "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10000);
    // The timer moves this run on, so both Next buttons are hidden; Evaluation is the way to end
    // it.
    EXPECT_FALSE(visible("Command2"));
    EXPECT_FALSE(visible("Command4"));
    EXPECT_TRUE(visible("Command5"));
    EXPECT_TRUE(visible("timeLeft"));
    EXPECT_EQ(label("timeLeft")->text(), "10 s");
    EXPECT_EQ(sentenceShown(), 1) << "a timed run goes through the table in order";

    type('b');
    // Fires the tick by hand instead of waiting ten seconds. It does the work of Next: judges the
    // choice, clears it and shows the next sentence.
    fireTimer(test(), "Timer1");
    EXPECT_EQ(sentenceShown(), 2);
    EXPECT_EQ(label("Label22")->text(), "2");
    EXPECT_EQ(label("Label9")->text(), "0") << "the tick has taken the choice";
    EXPECT_TRUE(visible("timeLeft"));
    type('a');
    fireTimer(test(), "Timer1");
    EXPECT_EQ(sentenceShown(), 3);

    // Sentence 1 was right, 2 wrong, and 3 is still unanswered on screen, which gives 1 of 3, or
    // 33 %.
    clickOn("Command5");
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(visible("timeLeft"));
    EXPECT_EQ(score(), "1/3 33%");
    EXPECT_EQ(failedRows(), QStringList({placeholder, failedRow("A", 2), failedRow("0", 3)}));

    // Started again without choosing a time, the new run is not timed.
    clickOn("Command3");
    EXPECT_FALSE(visible("timeLeft")) << "only timed runs show the time left";
}

TEST_F(TestRunTest, AnEmptyFailedItemsTableGetsItsPlaceholderBeforeTheFirstFailedItem)
{
    execute(openConnection(file->path()), "DELETE FROM hiba1");
    open();
    choose("beg(0)");
    clickOn("Command3");
    answerAndNext('a');
    answerAndNext('c');
    // The placeholder is written once, ahead of the first failed item, and not repeated for the
    // second.
    EXPECT_EQ(failedRows(), QStringList({placeholder, failedRow("A", 1), failedRow("C", 2)}));
}

TEST_F(TestRunTest, AFailedItemsTableThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn)
{
    open();
    choose("beg(0)");
    clickOn("Command3");
    answerAndNext('a');

    // Another program holds the data file locked.
    const Connection lock = openConnection(file->path());
    // The exclusive lock keeps the window from writing to the file until the ROLLBACK below, so
    // this connection has to stay open that long.
    execute(lock, "BEGIN EXCLUSIVE");
    answerAndNext('a');
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(file->path())) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].title, "Test");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(sentenceShown(), 3) << "the learner is not held on the item";
    // Sentence 3 fails as well, but without a second message; sentence 4 is the one right answer.
    answerAndNext('c');
    answerAndNext('b');
    EXPECT_EQ(dialogs.messages.size(), 1) << "told once per run";
    execute(lock, "ROLLBACK");

    // The lock is gone, yet the unanswered fifth item leaves no row: after one failed write the
    // run stores nothing more. The score still counts all five items, so 1 of 5 gives 20 %.
    clickOn("Command5");
    EXPECT_EQ(score(), "1/5 20%");
    EXPECT_TRUE(visible("Label17")) << "the item kept before can be reviewed";
    EXPECT_EQ(failedRows(), QStringList({placeholder, failedRow("A", 1)}));

    // The next run tries again.
    clickOn("Command3");
    // The source has moved past sentence 5, so this run begins on 6, and its row joins the one
    // kept before the lock.
    type('d');
    clickOn("Command5");
    EXPECT_EQ(failedRows(), QStringList({placeholder, failedRow("A", 1), failedRow("D", 6)}));
    EXPECT_EQ(dialogs.messages.size(), 1);
}
