/*
 * Drives the shell windows by keyboard alone and checks where the focus is, what Enter, Esc, Space
 * and Tab do there, and which letters act as access keys. Most tests walk a table of window names,
 * each with a function that opens the window in the way a learner reaches it. Windows live in the
 * shared registry and are looked up by name after opening. The registry and the run values outlast
 * a single case, so a loop ends each round with reset() before the next window opens.
 */
#include "data/runvalues.h"
#include "shell/aboutwindow.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace zv::testing {
namespace {

// A window of the shell with the button that the keyboard is on.
struct FocusedButton {
    // Both strings are lookup names: the first is the key in the window registry, the second the
    // object name of the button inside that window.
    const char* window;
    const char* button;
    std::function<void()> open;
};

class ShellKeyboard : public WindowTest {
protected:
    static void openMainWindow()
    {
        // The flag is set before the window is shown, as the main window is meant to open here
        // with the splash already behind it.
        splashDone = 1;
        windowRegistry().show(windows::mainform);
    }
    static void openAboutBox()
    {
        // The splash and the about box share the name windows::sobre. Going through the Help item
        // of an open main window gives the box with its OK; showing the name directly, as the
        // splash test does, gives the splash.
        openMainWindow();
        triggerMenu(window(windows::mainform), "mnuabout");
    }
    // Gives null once a window is gone, which the tests use as the sign that it has closed.
    static Window* window(const char* name) { return windowRegistry().find(name); }

    const std::vector<FocusedButton> buttons {
        {windows::lang, "Command1", [] { windowRegistry().show(windows::lang); }},
        {windows::lang, "Command6", [] { windowRegistry().show(windows::lang); }},
        {windows::mainform, "ok", openMainWindow},
        {windows::mainform, "Exi", openMainWindow},
        {windows::form3, "Command1", [] { windowRegistry().show(windows::form3); }},
        {windows::sobre, "Command1", openAboutBox},
        {windows::spgyak, "Command3", [] { windowRegistry().show(windows::spgyak); }},
        {windows::spgyak, "Command6", [] { windowRegistry().show(windows::spgyak); }},
    };

    // Destroys the windows first and lets pending events run while the values of the round still
    // stand; only then do the run values go back for the next round.
    void reset()
    {
        windowRegistry().destroyAll();
        processEvents();
        resetRunValues();
    }
};

TEST_F(ShellKeyboard, EnterPressesTheFocusedButtonInEveryWindow)
{
    for (const FocusedButton& target : buttons)
        for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            const std::string name = std::string(target.window) + " " + target.button;
            target.open();
            Window* shown = window(target.window);
            ASSERT_NE(shown, nullptr) << name;
            auto* button = child<QPushButton>(shown, target.button);
            ASSERT_NE(button, nullptr) << name;
            button->setFocus(Qt::TabFocusReason);
            // The count is kept in the spy and not in the button, so it can still be read when the
            // click has closed the window that held the button.
            QSignalSpy pressed(button, &QPushButton::clicked);
            // The Enter of the number pad arrives as Key_Enter with the keypad modifier, the main
            // one as Key_Return with none; both have to press the button.
            pressKey(shown, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(pressed.count(), 1) << name;
            reset();
        }
}

TEST_F(ShellKeyboard, EnterAndEscPressOkInTheHowToWindowAndTheAboutBoxWhereverTheFocusIs)
{
    const std::pair<const char*, std::function<void()>> boxes[]
        = {{windows::form3, [] { windowRegistry().show(windows::form3); }}, {windows::sobre, openAboutBox}};
    for (const auto& [name, open] : boxes)
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            open();
            Window* box = window(name);
            ASSERT_NE(box, nullptr) << name;
            // With the focus taken from the button, the key meets the box itself, so OK has to
            // answer without being focused.
            if (QWidget* focused = box->focusWidget())
                focused->clearFocus();
            QTest::keyClick(box, key);
            EXPECT_EQ(window(name), nullptr) << name << " stays after key " << key;
            reset();
        }
}

TEST_F(ShellKeyboard, TheSplashHasNoOkForEnterOrEsc)
{
    Window* splash = windowRegistry().show(windows::sobre);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(splash, key);
    // Comparing with the pointer from the start shows that the very same splash is still loaded,
    // not one that was closed and opened again.
    EXPECT_EQ(window(windows::sobre), splash);
    EXPECT_EQ(window(windows::mainform), nullptr);
}

// The first focus of every window shows its frame: it is where Enter goes.
TEST_F(ShellKeyboard, EveryWindowShowsItsFocusFromTheMomentItOpens)
{
    // Makes an opener for a name. The name is captured by value, so the opener stays good after
    // this call has returned.
    const auto showing = [](const char* name) { return [name] { windowRegistry().show(name); }; };
    const FocusedButton firstFocus[] = {
        {windows::lang, "Command1", showing(windows::lang)},
        {windows::mainform, "practice", openMainWindow},
        {windows::form3, "Command1", showing(windows::form3)},
        {windows::sobre, "Command1", openAboutBox},
        {windows::spgyak, "Command3", showing(windows::spgyak)},
        {windows::sptest, "Command3", showing(windows::sptest)},
        {windows::hibatst, "Command1", showing(windows::hibatst)},
        {windows::form1, "Command10", showing(windows::form1)},
        {windows::progress, "closeButton", showing(windows::progress)},
    };
    for (const FocusedButton& target : firstFocus) {
        SCOPED_TRACE(target.window);
        target.open();
        Window* shown = window(target.window);
        ASSERT_NE(shown, nullptr);
        // The window must be active before its focus is judged, since Qt hands the keyboard focus
        // to a window when it is activated.
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        ASSERT_NE(shown->focusWidget(), nullptr);
        EXPECT_EQ(shown->focusWidget()->objectName(), target.button);
        // Qt sets this attribute when the focus moves by keyboard. No key has been pressed here,
        // so the window has to set it by itself while opening.
        EXPECT_TRUE(shown->testAttribute(Qt::WA_KeyboardFocusChange)) << "the style's faint outline only";
        reset();
    }
}

// Every control of the shell windows that acts is a stop of Tab: the reshuffle text and the
// about window's picture too.
TEST_F(ShellKeyboard, TabReachesEveryControlThatActs)
{
    const std::pair<const char*, std::function<void()>> windowsAndWays[] = {
        {windows::lang, [] { windowRegistry().show(windows::lang); }},
        {windows::mainform, openMainWindow},
        {windows::sobre, openAboutBox},
        {windows::form3, [] { windowRegistry().show(windows::form3); }},
    };
    // Entry i belongs to entry i of the table above, so a new window needs a line in both. Each
    // string joins the object names in Tab order. The two task options count as one stop:
    // "practice", the checked one, is listed and "test" is not.
    const char* cycles[] = {"Command1 Command6", "practice ok Exi change", "Command1 Image2", "Command1"};
    for (std::size_t i = 0; i < std::size(cycles); ++i) {
        const auto& [name, open] = windowsAndWays[i];
        SCOPED_TRACE(name);
        open();
        Window* shown = window(name);
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        EXPECT_EQ(tabCycle(shown).join(' '), cycles[i]);
        reset();
    }
}

TEST_F(ShellKeyboard, EnterOrSpaceOnTheReshuffleTextAndThePictureActs)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        openAboutBox();
        child<QWidget>(window(windows::sobre), "Image2")->setFocus(Qt::TabFocusReason);
        pressKey(window(windows::sobre), key);
        EXPECT_EQ(dialogs.messages.size(), 1) << "the information message";
        // Emptied for the next key, whose check again expects exactly one message.
        dialogs.messages.clear();

        // The main window is still loaded behind the about box, because openAboutBox() opened it
        // first.
        Window* main = window(windows::mainform);
        child<QWidget>(main, "change")->setFocus(Qt::TabFocusReason);
        pressKey(main, key);
        EXPECT_EQ(child<QLabel>(main, "change")->text(), "The order of the sentences has been changed.");
        reset();
    }
}

// A key that a menu title and a control share opens the menu at every press: no control of any
// window, in either language, keeps such a key.
TEST_F(ShellKeyboard, NoControlKeepsAnAccessKeyOfAMenuTitle)
{
    for (int base : {englishBase, hungarianBase})
        for (const char* name : {windows::lang, windows::mainform, windows::spgyak, windows::sptest,
                 windows::hibatst, windows::form1, windows::progress}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(base));
            // Set before the window is shown, since a window takes its captions from the working
            // language when it loads.
            langBase = base;
            Window* shown = windowRegistry().show(name);
            // QKeySequence::mnemonic turns "&File" into Alt+F and gives an empty sequence for a
            // text without a marker, so menu titles and captions can be compared as key texts.
            QStringList menuKeys;
            for (const QMenuBar* bar : shown->findChildren<QMenuBar*>())
                for (const QAction* title : bar->actions())
                    menuKeys << QKeySequence::mnemonic(title->text()).toString();
            QStringList captions;
            for (const QAbstractButton* control : shown->findChildren<QAbstractButton*>())
                captions << control->text();
            // A marked letter in a QLabel works as a key only when the label has a buddy to pass
            // the focus to; other labels cannot clash with a menu.
            for (const QLabel* caption : shown->findChildren<QLabel*>())
                if (caption->buddy())
                    captions << caption->text();
            for (const QString& caption : captions) {
                const QString key = QKeySequence::mnemonic(caption).toString();
                EXPECT_TRUE(key.isEmpty() || !menuKeys.contains(key))
                    << caption.toStdString() << " keeps " << key.toStdString();
            }
            reset();
        }
}

// A text of the table shown as a value or a plain label: its marked letter is no key there,
// so it shows no underline, and the marker is gone.
TEST_F(ShellKeyboard, ALabelThatNoKeyReachesShowsItsTextWithoutMarkers)
{
    struct ShownText {
        const char* window;
        // Brings the open window to the state in which the label carries the text, by a menu item
        // or a click.
        std::function<void(Window*)> reach;
        const char* label;
        const char* english;
        const char* hungarian;
    };
    const auto choosing
        = [](const char* item) { return [item](Window* shown) { triggerMenu(shown, item); }; };
    const ShownText places[] = {
        {windows::sptest, choosing("mnuNúmeroItem(0)"), "Label19", "Number of sentences...", "Mondatszám..."},
        {windows::sptest, choosing("mnuTiempoItem(0)"), "Label20", "Delay...", "Várakozás..."},
        {windows::spgyak, choosing("mnuTopicItem(5)"), "Label21", "Nouns", "Főnév"},
        {windows::spgyak, choosing("mnuTopicItem(18)"), "Label21", "Negation", "Tagadás"},
        {windows::form1, [](Window* shown) { click(shown, "Command10"); }, "Label10", "Nouns", "Főnév"},
    };
    for (int base : {englishBase, hungarianBase})
        for (const ShownText& place : places) {
            SCOPED_TRACE(std::string(place.window) + " " + place.label + " " + std::to_string(base));
            useQuestions({sampleQuestion(1, 1, "1", "e", 10), sampleQuestion(2, 1, "a", "2", 20)});
            langBase = base;
            Window* shown = windowRegistry().show(place.window);
            place.reach(shown);
            const QLabel* label = child<QLabel>(shown, place.label);
            EXPECT_EQ(
                label->text(), QString::fromUtf8(base == englishBase ? place.english : place.hungarian));
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << "nothing underlined";
            EXPECT_TRUE(dialogs.messages.isEmpty());
            reset();
        }
}

TEST_F(ShellKeyboard, TheAboutBoxPutsTheFocusOnItsOkWithTheFocusFrame)
{
    openAboutBox();
    Window* about = window(windows::sobre);
    // focusWidget() of a window names the child that would get the keyboard, so this check does
    // not need the window to be active.
    EXPECT_EQ(about->focusWidget(), child<QPushButton>(about, "Command1"));
    EXPECT_TRUE(about->testAttribute(Qt::WA_KeyboardFocusChange));
}

} // namespace
} // namespace zv::testing
