#include "data/runvalues.h"
#include "shell/aboutwindow.h"
#include "support/windowtest.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace zv::testing {
namespace {

// A window of the shell with the button that the keyboard is on.
struct FocusedButton {
    const char* window;
    const char* button;
    std::function<void()> open;
};

class ShellKeyboard : public WindowTest {
protected:
    static void openMainWindow()
    {
        splashDone = 1;
        windowRegistry().show(windows::mainform);
    }
    static void openAboutBox()
    {
        openMainWindow();
        triggerMenu(window(windows::mainform), "mnuabout");
    }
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
            QSignalSpy pressed(button, &QPushButton::clicked);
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
    EXPECT_EQ(window(windows::sobre), splash);
    EXPECT_EQ(window(windows::mainform), nullptr);
}

TEST_F(ShellKeyboard, TheAboutBoxPutsTheFocusOnItsOkWithTheFocusFrame)
{
    openAboutBox();
    Window* about = window(windows::sobre);
    EXPECT_EQ(about->focusWidget(), child<QPushButton>(about, "Command1"));
    EXPECT_TRUE(about->testAttribute(Qt::WA_KeyboardFocusChange));
}

} // namespace
} // namespace zv::testing
