#include "practice/practicetest.h"

#include "data/runvalues.h"

#include <QTest>

using namespace zv;
using namespace zv::testing;

namespace {

// Ordered practice comes from a level chosen before Start; without one Start draws at random.
struct Mode {
    const char* name;
    bool ordered;
    const char* nextButton;
};
const Mode modes[] = {{"ordered", true, "Command2"}, {"random", false, "Command10"}};

} // namespace

class PracticeFocusTest : public PracticeTest {
protected:
    void startIn(const Mode& mode)
    {
        open();
        if (mode.ordered)
            choose("mnuNivelItem(3)");
        clickOn("Command3");
    }

    // The focus is where Enter moves on, and its frame is shown.
    void expectFocusOnNext(const char* nextButton, const char* after)
    {
        EXPECT_EQ(focusName(), nextButton) << "after " << after;
        EXPECT_TRUE(practice()->testAttribute(Qt::WA_KeyboardFocusChange))
            << "no focus frame after " << after;
    }
};

TEST_F(PracticeFocusTest, AfterStartTheFocusIsOnNextAndEnterMovesOn)
{
    for (const Mode& mode : modes) {
        startIn(mode);
        expectFocusOnNext(mode.nextButton, mode.name);
        EXPECT_EQ(label("Label22")->text(), "1");

        pressKey(practice(), Qt::Key_Return);
        EXPECT_EQ(label("Label22")->text(), "2") << mode.name;
        EXPECT_FALSE(visible("Label17")) << "Enter after Start showed the solution in " << mode.name;
        expectFocusOnNext(mode.nextButton, mode.name);
        reopen();
    }
}

TEST_F(PracticeFocusTest, EveryMoveLeavesTheFocusOnNext)
{
    startIn(modes[0]);
    const char* moves[] = {"Command8", "Command9", "Command7", "Command5", "Command2"};
    for (const char* move : moves) {
        child<QWidget>(practice(), "Command1")->setFocus(Qt::TabFocusReason);
        clickOn(move);
        expectFocusOnNext("Command2", move);
    }

    // A new selection after Start is a move too, also from random practice.
    reopen();
    startIn(modes[1]);
    for (const char* choice : {"mnuTopicItem(1)", "mnuNivelItem(1)"}) {
        child<QWidget>(practice(), "Command1")->setFocus(Qt::TabFocusReason);
        choose(choice);
        expectFocusOnNext("Command2", choice);
    }
}

TEST_F(PracticeFocusTest, BeforeStartTheFocusStaysOnStart)
{
    open();
    child<QWidget>(practice(), "Command3")->setFocus(Qt::TabFocusReason);
    choose("mnuNivelItem(0)");
    choose("mnuTopicItem(1)");
    EXPECT_EQ(focusName(), "Command3");
}

TEST_F(PracticeFocusTest, TabFollowsTheReadingOrder)
{
    startIn(modes[0]);
    practice()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(practice()));
    // The answer panel is one stop, as option groups are; the arrow keys move inside it.
    child<QWidget>(practice(), "Option3D2")->setFocus(Qt::TabFocusReason);
    // "Level:" (Label28) and the record-number hint (Label24) act too.
    EXPECT_EQ(tabCycle(practice()).join(' '),
        "Option3D2 Command2 Command1 Label24 Command5 Command7 Command8 Command9 Command6 Label28");
}

// Enter on the hint shows the record number; the hint is gone, and Enter moves on again.
TEST_F(PracticeFocusTest, EnterOnTheRecordNumberHintShowsTheNumberAndLeavesTheFocusOnNext)
{
    startIn(modes[0]);
    child<QWidget>(practice(), "Label24")->setFocus(Qt::TabFocusReason);
    pressKey(practice(), Qt::Key_Return);
    EXPECT_TRUE(visible("Label26"));
    expectFocusOnNext("Command2", "the hint");
}

TEST_F(PracticeFocusTest, TheFocusedNextShowsItsFrame)
{
    startIn(modes[0]);
    practice()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(practice()));
    QWidget* next = child<QWidget>(practice(), "Command2");
    ASSERT_TRUE(next->hasFocus());
    const QImage framed = next->grab().toImage();
    practice()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    EXPECT_NE(next->grab().toImage(), framed) << "the focus frame is not drawn";
}

// "&Bezár" (Close) and the menu "&Beállítások" share B: the menu title wins, at every press,
// and Close shows no key of its own.
TEST_F(PracticeFocusTest, AnAccessKeyThatAMenuTitleHasOpensTheMenuAtEveryPress)
{
    langBase = hungarianBase;
    startIn(modes[0]);
    practice()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(practice()));
    EXPECT_EQ(button("Command6")->text(), QString::fromUtf8("Bezár"));
    for (int press = 1; press <= 3; ++press) {
        EXPECT_EQ(menuOpenedByAccessKey(practice(), Qt::Key_B), "mnuSettings") << "press " << press;
        closeMenus(practice());
        EXPECT_EQ(focusName(), "Command2") << "press " << press;
    }

    menuOpenedByAccessKey(practice(), Qt::Key_B);
    pressEnterWhereTheKeyboardIs(practice());
    ASSERT_NE(window(windows::spgyak), nullptr) << "Alt+B and Enter pressed Close";
    closeMenus(practice());
}
