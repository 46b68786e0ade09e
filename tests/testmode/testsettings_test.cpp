#include "testmode/testmodetest.h"

#include <QTimer>

using namespace zv;
using namespace zv::testing;

class TestSettingsTest : public TestModeTest { };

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
    EXPECT_FALSE(visible("Command2"));
    EXPECT_FALSE(visible("Command4"));
}

TEST_F(TestSettingsTest, AStartingPointFindsTheNextRecordAfterTheFirstOne)
{
    struct Case {
        const char* item;
        int sentence;
    };
    // "&1" never lands on the first record; "&301" (above 2580) finds none and stays on it.
    const Case cases[] = {{"beg(0)", 2}, {"beg(1)", 5}, {"beg(5)", 22}, {"beg(6)", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        windowRegistry().destroyAll();
        processEvents();
        open();
        choose(c.item);
        EXPECT_EQ(sentenceShown(), c.sentence);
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
    answerAndNext('b');
    answerAndNext('b');
    ASSERT_EQ(sentenceShown(), 7);
    // During a run the source moves at once, and the run goes on from there.
    choose("beg(0)");
    EXPECT_EQ(sentenceShown(), 2);
    answerAndNext('b');
    EXPECT_EQ(sentenceShown(), 3);
    EXPECT_EQ(label("Label22")->text(), "4");
}

TEST_F(TestSettingsTest, ANumberChosenDuringARunMovesItsEndAndADelayWaitsForTheNextStart)
{
    open();
    choose("beg(0)");
    clickOn("Command3");
    EXPECT_TRUE(visible("Command5")) << "without a number, Evaluation ends the run";
    choose("mnuTiempoItem(0)");
    for (int i = 0; i < 3; ++i)
        answerAndNext('b');
    EXPECT_FALSE(child<QTimer>(test(), "Timer1")->isActive());
    EXPECT_TRUE(visible("Command2"));

    choose("mnuNúmeroItem(0)");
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
    for (int i = 0; i < 21; ++i)
        answerAndNext('b');
    choose("mnuNúmeroItem(0)");
    answerAndNext('b');
    EXPECT_EQ(label("Label22")->text(), "23");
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
    processEvents();
    open();
    clickOn("Command3");

    EXPECT_FALSE(child<QTimer>(test(), "Timer1")->isActive()) << "no delay is chosen";
    EXPECT_TRUE(visible("Command4")) << "the learner moves on with Next";
    EXPECT_TRUE(visible("Command5")) << "no number is chosen: the run ends through Evaluation";
}
