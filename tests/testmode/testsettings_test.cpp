/*
 * Checks the three settings of the test window: number of sentences, delay and starting point. The
 * tests drive the window through the object names of its menu items and buttons, then compare its
 * labels, buttons and timer with the values in run(). The order of choice and Start matters: a
 * number or a starting point chosen during a run takes effect in that run, while a delay waits for
 * the next Start. The answer 'b' is right for the sentences used here, so scores follow from the
 * number of answers given.
 */
#include "testmode/testmodetest.h"

#include <QTimer>

using namespace zv;
using namespace zv::testing;

class TestSettingsTest : public TestModeTest { };

// The second choice has to replace the first one everywhere: a single tick in the menu, and 30
// becomes 50 both in run() and in the label.
TEST_F(TestSettingsTest, TheNumberOfSentencesKeepsOneCheckMarkAndShowsItsLabel)
{
    open();
    choose("mnuNúmeroItem(1)");
    EXPECT_EQ(run().sentenceCount, 30);
    EXPECT_EQ(label("Label25")->text(), "30");
    choose("mnuNúmeroItem(3)");

    EXPECT_EQ(tickedItems("mnuNumber"), QStringList({"mnuNúmeroItem(3)"}));
    EXPECT_EQ(run().sentenceCount, 50);
    EXPECT_EQ(label("Label25")->text(), "50");
    EXPECT_TRUE(visible("Label19"));
    EXPECT_TRUE(visible("Label25"));
    EXPECT_FALSE(visible("Label20"));
}

// One choice is followed through its forms: 20000 ms in run(), "20 s" in the label and, after
// Start, the interval of the running timer.
TEST_F(TestSettingsTest, TheDelayShowsItsSecondsAndMakesTheNextRunTimed)
{
    open();
    choose("mnuTiempoItem(1)");
    EXPECT_EQ(tickedItems("mnuDelay"), QStringList({"mnuTiempoItem(1)"}));
    EXPECT_EQ(run().delayMs, 20000);
    EXPECT_EQ(label("Label23")->text(), "20 s");
    EXPECT_TRUE(visible("Label20"));
    EXPECT_TRUE(visible("Label23"));
    EXPECT_FALSE(visible("Label19"));

    clickOn("Command3");
    auto* timer = child<QTimer>(test(), "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 20000);
    // A timed run offers neither Next button: Command2 belongs to ordered runs and Command4 to
    // random ones.
    EXPECT_FALSE(visible("Command2"));
    EXPECT_FALSE(visible("Command4"));
}

TEST_F(TestSettingsTest, AStartingPointFindsTheFirstSentencePastItsThreshold)
{
    struct Case {
        const char* item;
        int sentence;
    };
    // "&1" begins on the first sentence; "&301" (above 2580) finds none and stays on the first.
    const Case cases[] = {{"beg(0)", 1}, {"beg(1)", 5}, {"beg(5)", 22}, {"beg(6)", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case needs a window of its own, so that neither the position nor the run of the
        // case before carries over.
        windowRegistry().destroyAll();
        processEvents();
        open();
        choose(c.item);
        EXPECT_EQ(sentenceShown(), c.sentence);
        // Unlike in the other two menus, the tick stays on the first item whichever starting point
        // is chosen.
        EXPECT_EQ(tickedItems("mnuStart"), QStringList({"beg(0)"}));
        clickOn("Command3");
        EXPECT_TRUE(visible("Command2")) << "a starting point makes the run ordered";
        EXPECT_FALSE(visible("Command4"));
    }
}

TEST_F(TestSettingsTest, AStartingPointReadsTheTableAfreshFromItsFirstRecord)
{
    open();
    choose("beg(1)");
    clickOn("Command3");
    // Two steps on from the starting point: 5, 6, 7.
    answerAndNext('b');
    answerAndNext('b');
    ASSERT_EQ(sentenceShown(), 7);
    // During a run the source moves at once, and the run goes on from there.
    choose("beg(0)");
    EXPECT_EQ(sentenceShown(), 1);
    answerAndNext('b');
    EXPECT_EQ(sentenceShown(), 2);
    // Moving the source does not restart the count: two answers before the move and one after it
    // make this the fourth item.
    EXPECT_EQ(label("Label22")->text(), "4");
}

// Stored in the order of their numbers, presented in the order of their keys: 2, 4, 6, 5, 7, 3, 1.
TEST_F(TestSettingsTest, StartingPointsAndRunsFollowThePresentationOrder)
{
    // Sentence n gets keys[n - 1], so sentence 2 with 50 comes first and sentence 1 with 2900
    // comes last.
    const int keys[] = {2900, 50, 2500, 700, 1500, 1000, 2000};
    std::vector<QuestionRecord> sentences;
    for (int n = 1; n <= 7; ++n)
        sentences.push_back(sampleQuestion(n, 1, "1", "a", keys[n - 1]));
    useQuestions(sentences);

    const int firstPastThreshold[] = {2, 4, 6, 5, 7, 3, 1};
    // Item 1 gives sentence 4 (key 700), because the 50 of sentence 2 is not past its threshold.
    // The array above needs an entry for every starting point, so startingPointCount must not
    // exceed seven.
    for (int item = 0; item < startingPointCount; ++item) {
        open();
        const QByteArray startingPoint = QStringLiteral("beg(%1)").arg(item).toUtf8();
        choose(startingPoint.constData());
        EXPECT_EQ(sentenceShown(), firstPastThreshold[item]) << "starting point " << item;
        windowRegistry().destroyAll();
        processEvents();
    }

    // An ordered run goes on in that order and begins again with its first sentence.
    open();
    choose("beg(1)");
    clickOn("Command3");
    // The braces make a list of one element, the sentence at the start; the six moves below add
    // the rest.
    QList<int> shown {sentenceShown()};
    for (int i = 0; i < 6; ++i) {
        answerAndNext('b');
        shown << sentenceShown();
    }
    EXPECT_EQ(shown, QList<int>({4, 6, 5, 7, 3, 1, 2}));
}

TEST_F(TestSettingsTest, ANumberChosenDuringARunMovesItsEndAndADelayWaitsForTheNextStart)
{
    open();
    choose("beg(0)");
    clickOn("Command3");
    EXPECT_TRUE(visible("Command5")) << "without a number, Evaluation ends the run";
    // Chosen after Start, the delay must leave this run alone: the timer stays idle and Next stays
    // on show.
    choose("mnuTiempoItem(0)");
    for (int i = 0; i < 3; ++i)
        answerAndNext('b');
    EXPECT_FALSE(child<QTimer>(test(), "Timer1")->isActive());
    EXPECT_TRUE(visible("Command2"));

    choose("mnuNúmeroItem(0)");
    // Three answers have led to item 4, and sixteen more lead to item 20, which is still open. The
    // answer after the loop is the twentieth and ends the run.
    for (int item = 4; item < 20; ++item)
        answerAndNext('b');
    ASSERT_TRUE(visible("Command2"));
    EXPECT_EQ(label("Label22")->text(), "20");
    answerAndNext('b');
    EXPECT_TRUE(visible("Frame3D2"));
    EXPECT_EQ(score(), "20/20 100%");
}

TEST_F(TestSettingsTest, ARunThatHasPassedALaterChosenNumberGoesOnUntilEvaluation)
{
    open();
    choose("beg(0)");
    clickOn("Command3");
    // 21 answers put the run on item 22, already beyond the 20 chosen next; one more answer leads
    // to item 23.
    for (int i = 0; i < 21; ++i)
        answerAndNext('b');
    choose("mnuNúmeroItem(0)");
    answerAndNext('b');
    EXPECT_EQ(label("Label22")->text(), "23");
    // Answers item 23 without moving on, so that Evaluation counts it as well.
    type('b');
    clickOn("Command5");
    EXPECT_EQ(score(), "23/23 100%");
}

TEST_F(TestSettingsTest, TheEndOfARunUnsetsEverySettingButLeavesTheCheckMarks)
{
    open();
    choose("mnuNúmeroItem(0)");
    choose("mnuTiempoItem(2)");
    choose("beg(1)");
    clickOn("Command3");
    EXPECT_FALSE(visible("Command5")) << "a run with a number ends by itself";
    // No answer is given: nineteen firings lead to item 20 and the twentieth ends the run.
    for (int i = 0; i < 20; ++i)
        fireTimer(test(), "Timer1");

    ASSERT_TRUE(visible("Frame3D2"));
    EXPECT_EQ(run().sentenceCount, 0);
    EXPECT_EQ(run().delayMs, 0);
    for (const char* setting : {"Label19", "Label20", "Label23", "Label25"})
        EXPECT_FALSE(visible(setting)) << setting;
    EXPECT_EQ(label("Label23")->text(), "");
    EXPECT_EQ(label("Label25")->text(), "");
    EXPECT_EQ(tickedItems(), QStringList({"beg(0)", "mnuNúmeroItem(0)", "mnuTiempoItem(2)"}));

    // Whatever the menus show, Restart now gives a random run without number or delay.
    clickOn("Command3");
    EXPECT_TRUE(visible("Command4"));
    EXPECT_FALSE(visible("Command2"));
    EXPECT_TRUE(visible("Command5"));
    EXPECT_FALSE(child<QTimer>(test(), "Timer1")->isActive());
}

// The settings belong to the window's runs: a test window opened anew has nothing set, as its
// check marks on the first items say, whatever the last one chose before it was closed.
TEST_F(TestSettingsTest, ATestWindowOpenedAnewHasNothingSet)
{
    open();
    choose("mnuNúmeroItem(1)");
    choose("mnuTiempoItem(1)");
    clickOn("Command6");
    // Lets the closing finish before a window is opened again.
    processEvents();
    open();
    clickOn("Command3");

    EXPECT_FALSE(child<QTimer>(test(), "Timer1")->isActive()) << "no delay is chosen";
    EXPECT_TRUE(visible("Command4")) << "the learner moves on with Next";
    EXPECT_TRUE(visible("Command5")) << "no number is chosen: the run ends through Evaluation";
}
