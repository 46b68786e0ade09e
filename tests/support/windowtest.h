#pragma once

#include "support/datafile.h"
#include "support/recordingdialogs.h"
#include "support/scriptedrandom.h"

#include "shell/windowregistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace zv::testing {

// Base of the window tests: the program's windows registered, a data file of
// the test's own at dbPath, English as working language, message boxes
// recorded instead of shown; every window is destroyed afterwards.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Rewrites the data file with these sentences before a window opens it.
    void useQuestions(
        const std::vector<QuestionRecord>& questions, const std::vector<FailedItemRecord>& failedItems = {});

    Window* window(const char* name) const { return windowRegistry().find(name); }

    // A child of `parent` found by its design name; fails the test when missing.
    template<class T> static T* child(QObject* parent, const char* name)
    {
        T* found = parent ? parent->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    // Clicks a visible, enabled button the way a learner does.
    static void click(QWidget* parent, const char* buttonName);
    // Triggers a menu item (an action found by its design name), as a click on it does.
    static void triggerMenu(QWidget* parent, const char* actionName);
    // Presses a key where the keyboard is: the window's focused control, or the window.
    static void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Lets queued events (deferred deletes, timers due) run.
    static void processEvents();

    std::unique_ptr<TestDataFile> file;
    RecordingDialogs dialogs;
};

} // namespace zv::testing
