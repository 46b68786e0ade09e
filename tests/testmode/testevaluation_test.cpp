#include "testmode/testmodetest.h"

#include <QTimer>

using namespace zv;
using namespace zv::testing;

class TestEvaluationTest : public TestModeTest {
protected:
    // An ordered run without a number: `right` of `items` answered right, the last item by Evaluation.
    void runAndEvaluate(int right, int items)
    {
        choose("beg(0)");
        clickOn("Command3");
        for (int item = 1; item < items; ++item)
            answerAndNext(item <= right ? 'b' : 'a');
        type(items <= right ? 'b' : 'a');
        clickOn("Command5");
    }
};

TEST_F(TestEvaluationTest, TheScoreRoundsHalvesToTheEvenPercentage)
{
    struct Case {
        int right, items;
        const char* shown;
    };
    const Case cases[] = {{3, 8, "3/8 38%"}, {1, 8, "1/8 12%"}, {5, 8, "5/8 62%"}, {7, 8, "7/8 88%"},
        {2, 3, "2/3 67%"}, {0, 1, "0/1 0%"}, {1, 1, "1/1 100%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        windowRegistry().destroyAll();
        processEvents();
        open();
        runAndEvaluate(c.right, c.items);
        EXPECT_EQ(score(), c.shown);
        EXPECT_EQ(run().scorePercent, label("Label21")->text().chopped(1).toInt());
    }
}

TEST_F(TestEvaluationTest, EvaluationRightAfterStartRecordsTheFirstItem)
{
    open();
    choose("beg(0)");
    clickOn("Command3");
    clickOn("Command5");
    EXPECT_EQ(score(), "0/1 0%");
    EXPECT_TRUE(visible("Label17"));
    EXPECT_EQ(failedRows().size(), 2);
    EXPECT_TRUE(failedRows().last().startsWith("0|Sentence 1 ...|"));
    EXPECT_EQ(visibleControls(),
        QStringList({"Command3", "Command6", "Frame3D2", "Label17", "Label18", "Label21"}));
    EXPECT_EQ(focusName(), "Command3");

    // The source has moved on, so the next run does not begin on the same record.
    clickOn("Command3");
    EXPECT_EQ(sentenceShown(), 2);
    type('b');
    clickOn("Command5");
    EXPECT_EQ(score(), "1/1 100%");
    EXPECT_FALSE(visible("Label17"));
    EXPECT_EQ(failedRows().size(), 2);
}

TEST_F(TestEvaluationTest, TheLinkShowsWheneverTheRunKeptAFailedItem)
{
    // 199 of 200 rounds to 100 % and still leaves an item to review.
    open();
    runAndEvaluate(199, 200);
    EXPECT_EQ(score(), "199/200 100%");
    EXPECT_TRUE(visible("Label17"));

    clickOn("Command3");
    for (int item = 1; item < 20; ++item)
        answerAndNext('b');
    type('b');
    clickOn("Command5");
    EXPECT_EQ(score(), "20/20 100%");
    EXPECT_FALSE(visible("Label17"));
}

TEST_F(TestEvaluationTest, TheEndByNumberIsTheEndOfTheRun)
{
    ScriptedRandom random({ScriptedRandom::drawing(9, 25)});
    open();
    clickOn("Command3");
    ASSERT_TRUE(visible("Command5"));
    choose("mnuNúmeroItem(0)");
    for (int item = 1; item <= 20; ++item)
        answerAndNext(item == 20 ? 'a' : 'b');

    EXPECT_EQ(score(), "19/20 95%");
    EXPECT_TRUE(visible("Label17"));
    // Evaluation would record the last item a second time: it goes with the run.
    EXPECT_FALSE(visible("Command5"));
    EXPECT_TRUE(child<QMenu>(test(), "mnuStart")->menuAction()->isEnabled());
    EXPECT_EQ(failedRows().size(), 2);
    EXPECT_FALSE(child<QTimer>(test(), "Timer1")->isActive());

    // Restart begins on the item on screen, the last drawn one.
    clickOn("Command3");
    EXPECT_EQ(label("Label13")->text(), " Sentence 9 ...");
}
