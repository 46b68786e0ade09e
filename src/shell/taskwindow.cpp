/*
 * Gives the task windows their shared placement, caption, message boxes and Tasks menu. A menu
 * entry leaves through leaveFor, which asks readyToLeave and only then emits moveRequested.
 * buildTasksMenu has to run before localizeTasksMenu, which writes to the menu and entries created
 * there.
 */
#include "shell/taskwindow.h"

#include "data/datafilecheck.h"
#include "data/runvalues.h"
#include "shell/geometry.h"
#include "shell/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv {

QString progressEntryCaption()
{
    constexpr LocalizedText caption {u"P&rogress", u"&Haladás", u"P&rogreso", u"P&rogrès"};
    return localized(caption);
}

TaskWindow::TaskWindow(const char* designName, const LocalizedText& name)
    : Window(designName)
    , m_name(name)
{
}

void TaskWindow::placeOnLoad(Layer layer)
{
    centerOnScreen(this);
    if (layer == Layer::Topmost)
        makeTopmost(this);
}

void TaskWindow::localizeCaption()
{
    const QString name = localized(m_name);
    if (!name.isEmpty())
        m_windowTitle = name;
    // Reset even when the name was empty and the old title stayed, so a title given through
    // setMessageTitle lasts only if it is set after this call.
    m_messageTitle = m_windowTitle;
    setWindowTitle(taskWindowCaption(m_windowTitle));
}

void TaskWindow::showMessage(const QString& text, MessageIcon icon)
{
    dialogs().message(this, text, m_messageTitle, icon);
}

void TaskWindow::recordSourceFailed(const StoreError& error)
{
    // Goes through showMessage so that the box carries m_messageTitle, where the base class would
    // use the whole caption.
    showMessage(dataFileErrorText(error), MessageIcon::Critical);
}

void TaskWindow::buildTasksMenu(Move ownTask)
{
    m_tasksMenu = newMenu(this, "mnuTasks");
    m_mainWindowEntry = newItem(m_tasksMenu, "mnuZelvano", "&Zelvano");
    m_databaseEntry = newItem(m_tasksMenu, "mnuDatabase");
    m_practiceEntry = newItem(m_tasksMenu, "mnuPractice");
    m_testEntry = newItem(m_tasksMenu, "mnuTest");
    m_progressEntry = newItem(m_tasksMenu, "mnuProgress");
    menuBar()->addMenu(m_tasksMenu);

    const std::pair<QAction*, Move> entries[] = {{m_mainWindowEntry, Move::ToMainWindow},
        {m_databaseEntry, Move::ToEditor}, {m_practiceEntry, Move::ToPractice}, {m_testEntry, Move::ToTest},
        {m_progressEntry, Move::ToProgress}};
    for (const auto& [entry, move] : entries) {
        // With ownTask Move::ToTest, for example, the Test entry is greyed and the others stay
        // enabled at this point.
        entry->setEnabled(move != ownTask);
        // Captured by copy under a name of its own: clang before 16 captures no structured binding.
        connect(entry, &QAction::triggered, this, [this, to = move] { leaveFor(to); });
    }
    // The editor is for maintainers only; a learner's program never leads there.
    if (!maintainerMode)
        m_databaseEntry->setEnabled(false);
}

void TaskWindow::localizeTasksMenu()
{
    m_tasksMenu->setTitle(uiText(26));
    m_practiceEntry->setText(uiText(31));
    m_testEntry->setText(uiText(32));
    m_databaseEntry->setText(uiText(33));
    m_progressEntry->setText(progressEntryCaption());
}

void TaskWindow::leaveFor(Move move)
{
    // The move is carried out before the emit returns and may unload this window, so nothing here
    // may touch its members afterwards.
    if (readyToLeave())
        emit moveRequested(move);
}

} // namespace zv
