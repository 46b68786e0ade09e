#pragma once

#include "data/texttable.h"
#include "shell/dialogs.h"
#include "shell/window.h"

class QAction;
class QMenu;

namespace zv {

// The entry that leads to the progress window, in the Tasks menus and on the main window.
QString progressEntryCaption();

// The practice, test, review and editor windows. Each is captioned "Zelvano
// Hungarian  ----  " followed by its name in the working language, titles its
// message boxes with a word of its own, and has the same Tasks menu, whose
// entries move to another task.
class TaskWindow : public Window {
    Q_OBJECT

public:
    // `name`: the window's name in the languages of the text table.
    TaskWindow(const char* designName, const LocalizedText& name);

protected:
    // The first steps of every load: centred on the screen and, unless the window
    // waits for another one to put it there, in the always-on-top layer.
    enum class Layer { Topmost, Normal };
    void placeOnLoad(Layer layer = Layer::Topmost);

    // Takes the window's name in the working language (a base without a name of
    // its own keeps the previous one) and sets the caption; the name also becomes
    // the title of the window's messages.
    void localizeCaption();
    void setMessageTitle(const QString& title) { m_messageTitle = title; }
    const QString& messageTitle() const { return m_messageTitle; }
    void showMessage(const QString& text, MessageIcon icon);
    void recordSourceFailed(const StoreError& error) override;

    // Tasks: Zelvano, Database, Practice, Test, Progress. The entry of the window's own task (the
    // move that leads to it) is disabled, and Database too unless the program runs for a maintainer.
    void buildTasksMenu(Move ownTask);
    void localizeTasksMenu();

    // Asks for the move once the window is ready to be left.
    void leaveFor(Move move);
    // Runs before every way out through leaveFor; false keeps the window open.
    virtual bool readyToLeave() { return true; }

private:
    LocalizedText m_name;
    QString m_windowTitle; // the window's name in the working language
    QString m_messageTitle;

    QMenu* m_tasksMenu = nullptr; // mnuTasks
    QAction* m_mainWindowEntry = nullptr; // mnuZelvano
    QAction* m_databaseEntry = nullptr; // mnuDatabase
    QAction* m_practiceEntry = nullptr; // mnuPractice
    QAction* m_testEntry = nullptr; // mnuTest
    QAction* m_progressEntry = nullptr; // mnuProgress, not in the design
};

} // namespace zv
