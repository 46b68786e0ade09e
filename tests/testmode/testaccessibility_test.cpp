/*
 * Checks what assistive technology is told about the test window: roles, names, and the text
 * spoken when the focus arrives. Tests of both languages loop over a language base with its
 * expected texts and rebuild the window for each base through reopenIn; the others open it once.
 * Runs are driven by the same menu choices and clicks a learner makes, and the accessible texts
 * are read back between the steps.
 */
#include "data/runvalues.h"
#include "support/accessibletext.h"
#include "testmode/testmodetest.h"

#include <QFrame>
#include <QTest>
#include <QTimer>

using namespace zv;
using namespace zv::testing;

class TestAccessibilityTest : public TestModeTest {
protected:
    // Destroys the windows before langBase changes, so that open() has to build a new one with the
    // texts of the new base. Pointers taken from the earlier window are dead after this call.
    void reopenIn(int base)
    {
        windowRegistry().destroyAll();
        processEvents();
        langBase = base;
        open();
    }

    // An ordered run of 20 from the starting point "&1", which stands on sentence 2.
    void startRunOfTwenty()
    {
        choose("mnuNúmeroItem(0)");
        // Choosing a starting point makes the run ordered; with neither this nor a time chosen,
        // Command3 begins a random one.
        choose("beg(0)");
        clickOn("Command3");
    }
};

TEST_F(TestAccessibilityTest, TheWindowIsAWindowAndTheScorePanelANamedGroup)
{
    for (const auto& [base, name] :
        {std::pair {englishBase, "Score"}, std::pair {hungarianBase, "Eredmény"}}) {
        SCOPED_TRACE(base);
        reopenIn(base);
        EXPECT_EQ(accessibleRole(test()), QAccessible::Window);
        EXPECT_EQ(accessibleText(test()), test()->windowTitle());
        auto* panel = child<QFrame>(test(), "Frame3D2");
        EXPECT_EQ(accessibleRole(panel), QAccessible::Grouping);
        EXPECT_EQ(accessibleText(panel), QString::fromUtf8(name));
    }
}

TEST_F(TestAccessibilityTest, EachItemIsAnnouncedWithItsNumberOfTheRun)
{
    struct Case {
        int base;
        const char* first;
        const char* second;
    };
    // The screen shows "Sentence 1 ...", but the dots are spoken as a word, "blank" or "üres
    // hely".
    const Case cases[] = {{englishBase, "Item 1 of 20: Sentence 1 blank", "Item 2 of 20: Sentence 2 blank"},
        {hungarianBase, "1. mondat, összesen 20: Sentence 1 üres hely",
            "2. mondat, összesen 20: Sentence 2 üres hely"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        reopenIn(c.base);
        startRunOfTwenty();
        EXPECT_EQ(spokenOnFocus(test()), QString::fromUtf8(c.first));
        answerAndNext('b');
        EXPECT_EQ(spokenOnFocus(test()), QString::fromUtf8(c.second));
    }
}

TEST_F(TestAccessibilityTest, TheScoreIsNamedAndAnnouncedAfterTheRun)
{
    for (const auto& [base, said] :
        {std::pair {englishBase, "17 of 20, 85 %"}, std::pair {hungarianBase, "17 / 20, 85 %"}}) {
        SCOPED_TRACE(base);
        reopenIn(base);
        startRunOfTwenty();
        // Three wrong answers and 17 right ones give 17 × 100 / 20 = 85 %. The twentieth answer
        // ends the run by itself, so Command5 is not needed.
        for (int item = 1; item <= 20; ++item)
            answerAndNext(item <= 3 ? 'a' : 'b');
        EXPECT_EQ(score(), "17/20 85%");
        // Label18 shows just the fraction, yet its accessible text carries the percentage of
        // Label21 as well.
        EXPECT_EQ(accessibleText(label("Label18")), said);
        EXPECT_EQ(spokenOnFocus(test()), QString::fromUtf8(said));
    }
}

TEST_F(TestAccessibilityTest, TheTimeLeftOfATimedRunHasAName)
{
    for (const auto& [base, name] : {std::pair {englishBase, "Time left: 10 seconds"},
             std::pair {hungarianBase, "Hátralévő idő: 10 másodperc"}}) {
        SCOPED_TRACE(base);
        reopenIn(base);
        choose("mnuTiempoItem(0)");
        clickOn("Command3");
        EXPECT_EQ(accessibleText(label("timeLeft")), QString::fromUtf8(name));
    }
}

// The seconds are read from the item timer, so a timer restarted short stands for an item well under way.
TEST_F(TestAccessibilityTest, TheTimeLeftIsAnnouncedAtFiveSecondsNotEverySecond)
{
    open();
    choose("mnuTiempoItem(0)");
    clickOn("Command3");
    processEvents();
    auto* itemTimer = child<QTimer>(test(), "Timer1");
    itemTimer->start(5600);
    fireTimer(test(), "timeLeftRefresh");
    EXPECT_EQ(label("timeLeft")->text(), "6 s");
    // Without a chosen number the item is announced without "of 20".
    EXPECT_EQ(spokenOnFocus(test()), "Item 1: Sentence 1 blank") << "6 seconds are not announced";

    // At most 4900 ms of the 5600 are left after this wait, which takes the display from 6 to 5
    // seconds.
    QTest::qWait(700);
    fireTimer(test(), "timeLeftRefresh");
    EXPECT_EQ(label("timeLeft")->text(), "5 s");
    EXPECT_EQ(spokenOnFocus(test()), "Time left: 5 seconds");
}

TEST_F(TestAccessibilityTest, TheLinkToTheFailedItemsIsALinkThatOpensTheReview)
{
    open();
    startRunOfTwenty();
    for (int item = 1; item <= 20; ++item)
        answerAndNext('a');
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label("Label17"));
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), label("Label17")->text().simplified());
    // Presses the link through the accessibility interface, without mouse or keyboard.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_NE(window(windows::hibatst), nullptr);
}

TEST_F(TestAccessibilityTest, TheTwoNextButtonsHaveNamesOfTheirOwn)
{
    open();
    // Command2 moves on in order and Command4 draws; the names tell them apart.
    EXPECT_EQ(accessibleText(button("Command2")), "Next sentence");
    EXPECT_EQ(accessibleText(button("Command4")), "Next random sentence");
}
