#include "testmode/testmodetest.h"

#include "data/explanations.h"
#include "data/sqlite.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace zv;
using namespace zv::testing;

using TestAndReviewTest = TestModeTest;

// The road of a typical test: 20 sentences from "&51", three of them answered wrongly,
// the score, the review of the three on top of the test window, and its Close.
TEST_F(TestAndReviewTest, TheFailedItemsOfARunAreReviewedAndThenDeleted)
{
    Window* testWindow = open();
    choose("mnuNúmeroItem(0)");
    choose("beg(1)");
    clickOn("Command3");
    for (int item = 1; item <= 20; ++item)
        answerAndNext(item % 7 == 0 || item == 20 ? 'a' : 'b');
    EXPECT_EQ(score(), "17/20 85%");
    ASSERT_EQ(failedRows().size(), 4);

    QTest::mouseClick(label("Label17"), Qt::LeftButton);
    Window* review = window(windows::hibatst);
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    EXPECT_TRUE(isTopmost(review));
    EXPECT_FALSE(isTopmost(testWindow));

    click(review, "Command1");
    EXPECT_EQ(
        child<QLabel>(review, "Label30")->text() + "/" + child<QLabel>(review, "Label31")->text(), "1/3");
    EXPECT_EQ(child<QLabel>(review, "Label23")->text(), "A");
    click(review, "Command6");
    processEvents();

    EXPECT_EQ(window(windows::hibatst), nullptr);
    EXPECT_EQ(failedRows().size(), 1) << "only the placeholder stays";
    EXPECT_TRUE(isTopmost(testWindow));
}

TEST_F(TestAndReviewTest, TheLinkIsReachedByTabAndOpenedByEnter)
{
    Window* testWindow = open();
    clickOn("Command3");
    answerAndNext('a');
    clickOn("Command5");
    ASSERT_TRUE(visible("Label17"));

    ASSERT_EQ(focusName(), "Command3");
    pressKey(testWindow, Qt::Key_Tab);
    ASSERT_EQ(focusName(), "Label17") << "the link comes next in reading order";
    pressKey(testWindow, Qt::Key_Return);
    ASSERT_NE(window(windows::hibatst), nullptr);
    EXPECT_TRUE(window(windows::hibatst)->isVisible());
}

// The review opened from the score counts its own items, and a new run begun beside it counts its own.
TEST_F(TestAndReviewTest, TheReviewAndARunBesideItCountTheirItemsApart)
{
    open();
    choose("beg(0)");
    clickOn("Command3");
    for (int item = 1; item <= 3; ++item)
        answerAndNext('a');
    clickOn("Command5");
    QTest::mouseClick(label("Label17"), Qt::LeftButton);
    Window* review = window(windows::hibatst);
    ASSERT_NE(review, nullptr);
    click(review, "Command1");

    choose("beg(0)");
    clickOn("Command3");
    answerAndNext('b');
    ASSERT_EQ(label("Label22")->text(), "2");
    click(review, "Command4");
    EXPECT_EQ(child<QLabel>(review, "Label22")->text(), "2");
    answerAndNext('b');
    EXPECT_EQ(label("Label22")->text(), "3");
}

// By keyboard from the score to the review and back: the review's Close hands the keyboard to
// the test window's Restart, where Enter begins a new run instead of leaving the test.
TEST_F(TestAndReviewTest, AfterTheReviewTheKeyboardIsOnRestart)
{
    Window* testWindow = open();
    clickOn("Command3");
    answerAndNext('a');
    clickOn("Command5");
    pressKey(testWindow, Qt::Key_Tab);
    pressKey(testWindow, Qt::Key_Return);
    Window* review = window(windows::hibatst);
    ASSERT_NE(review, nullptr);
    click(review, "Command6");
    processEvents();

    ASSERT_EQ(window(windows::hibatst), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), testWindow);
    EXPECT_EQ(focusName(), "Command3");
    EXPECT_TRUE(testWindow->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus is not shown";
    pressKey(testWindow, Qt::Key_Return);
    EXPECT_EQ(window(windows::sptest), testWindow) << "Enter left the test";
    EXPECT_TRUE(visible("Command4")) << "Enter began a new run";
}

// Alt+Tab or a click on the test window hidden behind the review gives the keyboard straight back
// to the review: Enter there would begin a run that the learner cannot see.
TEST_F(TestAndReviewTest, WhileTheReviewIsOpenTheTestWindowHandsItTheKeyboard)
{
    Window* testWindow = open();
    clickOn("Command3");
    clickOn("Command5"); // the item left unanswered is a failed item
    QTest::mouseClick(label("Label17"), Qt::LeftButton);
    Window* review = window(windows::hibatst);
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(review));

    QSignalSpy keyboardMoves(qApp, &QGuiApplication::focusWindowChanged);
    testWindow->activateWindow();
    ASSERT_TRUE(keyboardMoves.wait(1000)) << "the test window was never activated";
    EXPECT_TRUE(QTest::qWaitFor([review] { return QApplication::activeWindow() == review; }, 1000))
        << "the keyboard stayed with the test window";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(visible("Command3")) << "Enter began a run behind the review";
    EXPECT_FALSE(visible("Command4"));
    EXPECT_TRUE(child<QWidget>(review, "Command4")->isVisible()) << "Enter did not start the review";
}

// The test explains nothing while it runs; its review explains each failed item after an answer again.
TEST_F(TestAndReviewTest, ExplanationsWaitForTheReview)
{
    const Connection connection = openConnection(file->path());
    for (int number = 1; number <= 25; ++number)
        writeExplanation(connection, number,
            {QStringLiteral("Why %1.").arg(number), QStringLiteral("Miért %1.").arg(number)});
    open();
    choose("beg(0)");
    clickOn("Command3");
    const int failed = sentenceShown();
    answerAndNext('a');
    for (QLabel* label : test()->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisible() && label->text().startsWith("Why"))
            << label->objectName().toStdString();
    EXPECT_TRUE(test()->findChildren<QPushButton*>("Command11").isEmpty());
    clickOn("Command5");
    QTest::mouseClick(label("Label17"), Qt::LeftButton);
    Window* review = window(windows::hibatst);
    ASSERT_NE(review, nullptr);

    click(review, "Command1");
    EXPECT_FALSE(child<QPushButton>(review, "Command9")->isVisible()) << "not before an answer";
    click(review, "Option3D2");
    click(review, "Command9");
    EXPECT_EQ(child<QLabel>(review, "Label24")->text(), QStringLiteral("Why %1.").arg(failed));
    EXPECT_TRUE(child<QLabel>(review, "Label24")->isVisible());
    click(review, "Command2");
    EXPECT_FALSE(child<QLabel>(review, "Label24")->isVisible()) << "a move takes it away";
}
