#include "testmode/testmodetest.h"

#include "data/clock.h"
#include "data/learnerrecord.h"

#include <QTest>

using namespace zv;
using namespace zv::testing;

using TestModeRecordTest = TestModeTest;

// Each item of a run once, also the one left unanswered and the one on screen at Evaluation;
// the evaluated run goes into the test history.
TEST_F(TestModeRecordTest, EveryItemOfARunAndItsResultAreRecorded)
{
    const QDateTime now(QDate(2026, 5, 4), QTime(10, 30), Qt::UTC);
    setCurrentTimeForTests(now);
    open();
    choose("beg(1)"); // sentence 5 first
    clickOn("Command3");
    answerAndNext('b');
    answerAndNext(' ');
    type('c');
    clickOn("Command5");
    EXPECT_EQ(score(), "1/3 33%");
    EXPECT_EQ(recordedAnswers(file->path()), (QStringList {"5|test|B|1", "6|test||0", "7|test|C|0"}));
    EXPECT_EQ(LearnerRecord(openConnection(file->path())).tests(),
        (std::vector<TestResult> {{now, "ordered", 3, 1, 33}}));
    setCurrentTimeForTests({});
}

// The review finds the sentence of each failed item by its text; only the first try counts.
TEST_F(TestModeRecordTest, TheReviewRecordsTheFirstTryOnEachFailedItem)
{
    open();
    choose("beg(1)");
    clickOn("Command3");
    answerAndNext('a');
    answerAndNext('c');
    clickOn("Command5");
    QTest::mouseClick(label("Label17"), Qt::LeftButton);
    Window* review = window(windows::hibatst);
    ASSERT_NE(review, nullptr);
    click(review, "Command1");
    click(review, "Option3D2"); // B
    click(review, "Option3D4");
    click(review, "Command4");
    click(review, "Option3D4"); // D
    EXPECT_EQ(recordedAnswers(file->path()).mid(3), (QStringList {"5|review|B|1", "6|review|D|0"}));
}
