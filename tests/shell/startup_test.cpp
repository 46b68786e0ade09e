/*
 * Checks the path from the first window to the main one, then traits the program's windows share.
 * A click in the language window sets langBase and opens the splash; the splash's timer later
 * opens the main window and takes the splash and the language window away. Windows are opened by
 * name through windowRegistry(), and window() tells which of them exist at the moment. The run
 * values langBase, splashDone and dbPath are shared state: splashDone goes from 0 to 1 at the
 * splash's hand-over, so tests that open later windows directly set it to 1 first.
 */
#include "data/paths.h"
#include "data/runvalues.h"
#include "shell/appearance.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace zv::testing {
namespace {

// One row for each language button. The captions are UTF-16 literals, so accented letters are
// compared as they stand.
struct LanguageChoice {
    const char* button;
    int base;
    const char16_t* exitCaption; // of the main window
    const char16_t* aboutCaption; // of the splash
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageChoice. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LanguageChoice& choice, std::ostream* out)
{
    *out << choice.button;
}

class StartUp : public WindowTest, public ::testing::WithParamInterface<LanguageChoice> { };

TEST_P(StartUp, TheChosenLanguageCarriesThroughTheSplashToTheMainWindow)
{
    const LanguageChoice& choice = GetParam();
    // Emptied first, so that the path found at the end must have been set on the way through
    // start-up.
    dbPath.clear();

    Window* lang = windowRegistry().show(windows::lang);
    ASSERT_NE(window(windows::hatter), nullptr) << "the language window brings up the backdrop";
    EXPECT_TRUE(window(windows::hatter)->isVisible());
    EXPECT_TRUE(lang->isVisible());
    EXPECT_EQ(window(windows::sobre), nullptr);

    click(lang, choice.button);
    // Checked before events are left to run: the language has to be in force by the time the
    // splash takes its caption from it.
    EXPECT_EQ(langBase, choice.base);
    EXPECT_EQ(lang->cursor().shape(), Qt::WaitCursor);
    Window* splash = window(windows::sobre);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->windowTitle(), QString::fromUtf16(choice.aboutCaption));
    EXPECT_EQ(splash->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(child<QPushButton>(splash, "Command1")->isHidden()) << "a splash has no OK";
    EXPECT_TRUE(child<QTimer>(splash, "Timer1")->isActive());
    // Holds only as long as the splash's timer has not fired, so checks on the waiting splash
    // belong above the wait below.
    EXPECT_EQ(window(windows::mainform), nullptr) << "the main window waits for the splash's timer";
    EXPECT_EQ(splashDone, 0);

    // Waiting runs the event loop, which lets the timer fire. It must succeed before the test goes
    // on, since the main window is looked up next.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window(windows::sobre) == nullptr; }, 2000))
        << "the splash closes itself";
    EXPECT_EQ(window(windows::lang), nullptr) << "the language window is gone with the splash";
    Window* main = window(windows::mainform);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(child<QPushButton>(main, "Exi")->text(), QString::fromUtf16(choice.exitCaption));
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(splashDone, 1);
    EXPECT_EQ(dbPath, appDir() + "zv_data.mdb");
    EXPECT_TRUE(window(windows::hatter)->isVisible()) << "the backdrop stays for the whole run";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The ampersand is part of a button's text and marks its shortcut letter: "&EXIT" answers to
// Alt+E, "KILÉ&P" to Alt+P.
INSTANTIATE_TEST_SUITE_P(BothLanguages, StartUp,
    ::testing::Values(LanguageChoice {"Command1", englishBase, u"&EXIT", u"About"},
        LanguageChoice {"Command6", hungarianBase, u"KILÉ&P", u"Névjegy"}));

// A fixture apart from StartUp, whose tests need a LanguageChoice as parameter; these take none.
class ShellWindows : public WindowTest { };

TEST_F(ShellWindows, TheLanguageWindowOffersOnlyEnglishAndMagyar)
{
    Window* lang = windowRegistry().show(windows::lang);
    EXPECT_EQ(lang->windowTitle(), "Zelvano Hungarian");
    EXPECT_EQ(child<QLabel>(lang, "Label3")->text(), "Welcome to");
    EXPECT_EQ(child<QLabel>(lang, "Label1")->text(), "ZELVANO HUNGARIAN");
    const std::pair<const char*, bool> buttons[] = {{"Command1", true}, {"Command2", false},
        {"Command3", false}, {"Command4", false}, {"Command5", false}, {"Command6", true}};
    for (const auto& [name, enabled] : buttons)
        EXPECT_EQ(child<QPushButton>(lang, name)->isEnabled(), enabled) << name;
    // The control names carry their index in brackets, from Image(0) to Image(5). The byte array
    // is a named variable because child() is handed a bare pointer into it.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = QStringLiteral("Image(%1)").arg(i).toLatin1();
        EXPECT_FALSE(child<QLabel>(lang, name.constData())->pixmap().isNull()) << name.constData();
    }
}

TEST_F(ShellWindows, AllButTheBackdropAreAlwaysOnTopAndNoneHasAControlBox)
{
    // The state after the splash's hand-over, so that windows::sobre and the main window are
    // opened as they are later in a run.
    splashDone = 1;
    // The backdrop is the one window here that must not stay on top, or it could cover the others.
    const std::pair<const char*, bool> cases[] = {{windows::lang, true}, {windows::hatter, false},
        {windows::sobre, true}, {windows::mainform, true}, {windows::form3, true}};
    for (const auto& [name, topmost] : cases) {
        Window* shown = windowRegistry().show(name);
        const Qt::WindowFlags flags = shown->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), topmost) << name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << name;
    }
    // The backdrop is still open from the loop above, which only shows windows and unloads none.
    EXPECT_TRUE(window(windows::hatter)->windowState().testFlag(Qt::WindowMaximized));
}

// Every menu bar has the colours of its window, and its text reads on it (at least 4.5:1).
TEST_F(ShellWindows, EveryMenuBarTakesItsWindowsColoursAndReads)
{
    splashDone = 1;
    for (const char* name :
        {windows::mainform, windows::spgyak, windows::sptest, windows::form1, windows::progress}) {
        SCOPED_TRACE(name);
        Window* shown = windowRegistry().show(name);
        const QMenuBar* bar = shown->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        const QPalette colours = bar->palette();
        EXPECT_EQ(colours.color(QPalette::Window), shown->palette().color(QPalette::Window));
        // Both text roles are measured, so the bar stays readable whichever of them a style draws
        // with. The ratio runs from 1 for equal colours to 21 for black on white.
        for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText})
            EXPECT_GE(contrastRatio(colours.color(text), colours.color(QPalette::Window)), 4.5) << text;
    }
}

// The program is one to the window system: each window is transient for the backdrop, which
// keeps it above the backdrop and minimizes and restores them together.
TEST_F(ShellWindows, EveryWindowIsTransientForTheBackdrop)
{
    splashDone = 1;
    // Showing the language window brings up the backdrop, and only a window that has been created
    // natively has a windowHandle() to compare with.
    windowRegistry().show(windows::lang);
    const QWindow* backdrop = window(windows::hatter)->windowHandle();
    ASSERT_NE(backdrop, nullptr);
    for (const char* name : {windows::lang, windows::mainform, windows::form3, windows::sobre,
             windows::spgyak, windows::sptest, windows::hibatst, windows::form1, windows::progress}) {
        SCOPED_TRACE(name);
        const QWindow* shown = windowRegistry().show(name)->windowHandle();
        ASSERT_NE(shown, nullptr);
        // Compares the QWindow objects, as the window system's relation is kept there and not in
        // the widgets' parents.
        EXPECT_EQ(shown->transientParent(), backdrop);
    }
}

// A click on the backdrop activates it; it hands the keyboard straight back.
TEST_F(ShellWindows, TheBackdropLeavesTheKeyboardWithTheProgramsWindow)
{
    splashDone = 1;
    windowRegistry().show(windows::lang);
    Window* main = windowRegistry().show(windows::mainform);
    // The main window has to hold the keyboard before the backdrop takes it, otherwise there would
    // be nothing to hand back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    window(windows::hatter)->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([main] { return QApplication::activeWindow() == main; }, 1000))
        << "the keyboard stayed with the backdrop";
}

TEST_F(ShellWindows, TheBackdropStaysWhenTheWindowManagerAsksItToClose)
{
    windowRegistry().show(windows::lang);
    Window* backdrop = window(windows::hatter);
    backdrop->close();
    // Lets a deletion or hide that was merely posted take effect, so the checks see the final
    // state.
    processEvents();
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_NE(window(windows::lang), nullptr);
}

// Before a language is chosen, Esc and the title bar's close end the program, as EXIT does later.
TEST_F(ShellWindows, TheLanguageWindowCanBeLeftByEscOrItsClose)
{
    // Esc is sent to the control with the focus, as a real key press would be; close() takes the
    // route of a close from the title bar.
    const std::pair<const char*, std::function<void(Window*)>> ways[]
        = {{"Esc", [](Window* lang) { QTest::keyClick(lang->focusWidget(), Qt::Key_Escape); }},
            {"close", [](Window* lang) { lang->close(); }}};
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Window* lang = windowRegistry().show(windows::lang);
        // focusWidget() is null until a control of the window has been given the focus, and the
        // Esc case sends its key there.
        child<QPushButton>(lang, "Command1")->setFocus();
        leave(lang);
        processEvents();
        // With the window gone, the next round's show() creates a new one, so the second way does
        // not start from what the first left.
        EXPECT_EQ(window(windows::lang), nullptr);
        EXPECT_EQ(window(windows::hatter), nullptr);
        EXPECT_EQ(window(windows::sobre), nullptr) << "no language was chosen";
    }
}

} // namespace
} // namespace zv::testing
