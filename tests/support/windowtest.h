#pragma once

#include "support/datafile.h"
#include "support/recordingdialogs.h"
#include "support/scriptedrandom.h"

#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace zv::testing {

// Base of the window tests: the program's windows registered, a data file of
// the test's own at dbPath, English as working language and every run value as
// at program start, message boxes recorded instead of shown; every window is
// destroyed afterwards. The look-up helpers work on the window under test,
// named when the fixture is made.
// Whether a window is in the always-on-top layer.
inline bool isTopmost(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(const char* windowUnderTest = nullptr);
    ~WindowTest() override;

    // Rewrites the data file with these sentences before a window opens it.
    void useQuestions(
        const std::vector<QuestionRecord>& questions, const std::vector<FailedItemRecord>& failedItems = {});

    Window* window(const char* name) const { return windowRegistry().find(name); }
    Window* windowUnderTest() const { return window(m_windowUnderTest); }

    // A child of `parent` found by its design name; fails the test when missing.
    template<class T> static T* child(QObject* parent, const char* name)
    {
        T* found = parent ? parent->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    // Controls and menu items of the window under test, by design name.
    QLabel* label(const char* name) const { return child<QLabel>(windowUnderTest(), name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(windowUnderTest(), name); }
    QAction* item(const char* name) const { return child<QAction>(windowUnderTest(), name); }
    bool visible(const char* name) const;
    // The design names of the visible controls, sorted.
    QStringList visibleControls() const;
    // The design names of the items with a check mark: in one menu, or (no name) in the whole window.
    QStringList tickedItems(const char* menuName = nullptr) const;
    QString focusName() const;
    // The design names of the controls that Tab reaches in turn, from the focused one until the
    // focus comes back to it.
    static QStringList tabCycle(QWidget* window);
    QStringList messageTexts() const;

    // A learner's actions on the window under test.
    void clickOn(const char* buttonName) { click(windowUnderTest(), buttonName); }
    void choose(const char* itemName) { triggerMenu(windowUnderTest(), itemName); }
    // Types a character where the keyboard is, as a learner does ('A' with Shift).
    void type(char character);

    // Clicks a visible, enabled button the way a learner does.
    static void click(QWidget* parent, const char* buttonName);
    // Triggers a menu item (an action found by its design name), as a click on it does.
    static void triggerMenu(QWidget* parent, const char* actionName);
    // Presses a key where the keyboard is: the window's focused control, or the window.
    static void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Lets the window's timer of that design name tick now instead of waiting for it (it must be running).
    static void fireTimer(QWidget* window, const char* timerName);
    // Presses Alt and `key` where the keyboard is; the design name of the menu that opened, if one did.
    static QString menuOpenedByAccessKey(QWidget* window, Qt::Key key);
    // Presses Enter in the open menu, or else at the window's focused control.
    static void pressEnterWhereTheKeyboardIs(QWidget* window);
    // Closes every open menu of the window, as Esc does, and gives the keyboard back to its control.
    static void closeMenus(QWidget* window);
    // Lets queued events (deferred deletes, timers due) run.
    static void processEvents();

    std::unique_ptr<TestDataFile> file;
    RecordingDialogs dialogs;

private:
    const char* m_windowUnderTest;
};

} // namespace zv::testing
