#include "shell/taskwindow.h"

#include "data/datafilecheck.h"
#include "data/runvalues.h"
#include "data/texttable.h"
#include "shell/geometry.h"
#include "shell/menus.h"
#include "shell/windowregistry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv {

namespace {

// Each task window's name in the languages of the text table.
struct WindowName {
    const char* designName;
    LocalizedText name;
};

constexpr WindowName windowNames[] = {
    {windows::spgyak, {u"Practice", u"Gyakorlás", u"Ejercicio", u"Exercice"}},
    {windows::sptest, {u"Test", u"Teszt", u"Test", u"Test"}},
    {windows::hibatst, {u"Failed items", u"Hibás feleletek", u"Soluciones erróneas", u"Erreurs"}},
    {windows::form1, {u"Database", u"Adatbázis", u"Base de datos", u"Base de données"}},
};

} // namespace

TaskWindow::TaskWindow(const char* designName)
    : Window(designName)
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
    for (const WindowName& entry : windowNames)
        if (objectName() == QLatin1String(entry.designName)) {
            const QString name = localized(entry.name);
            if (!name.isEmpty())
                m_windowTitle = name;
        }
    m_messageTitle = m_windowTitle;
    setWindowTitle(taskWindowCaption(m_windowTitle));
}

void TaskWindow::showMessage(const QString& text, MessageIcon icon)
{
    dialogs().message(this, text, m_messageTitle, icon);
}

void TaskWindow::recordSourceFailed(const StoreError& error)
{
    showMessage(dataFileErrorText(error), MessageIcon::Critical);
}

void TaskWindow::buildTasksMenu()
{
    m_tasksMenu = newMenu(this, "mnuTasks");
    m_mainWindowEntry = newItem(m_tasksMenu, "mnuZelvano", "&Zelvano");
    m_databaseEntry = newItem(m_tasksMenu, "mnuDatabase");
    m_practiceEntry = newItem(m_tasksMenu, "mnuPractice");
    m_testEntry = newItem(m_tasksMenu, "mnuTest");
    // The editor is for maintainers only; a learner's program never leads there.
    m_databaseEntry->setEnabled(maintainerMode && objectName() != QLatin1String(windows::form1));
    m_practiceEntry->setEnabled(objectName() != QLatin1String(windows::spgyak));
    m_testEntry->setEnabled(objectName() != QLatin1String(windows::sptest));
    menuBar()->addMenu(m_tasksMenu);

    connect(m_mainWindowEntry, &QAction::triggered, this, [this] { leaveFor(windows::mainform); });
    connect(m_databaseEntry, &QAction::triggered, this, [this] { leaveFor(windows::form1); });
    connect(m_practiceEntry, &QAction::triggered, this, [this] { leaveFor(windows::spgyak); });
    connect(m_testEntry, &QAction::triggered, this, [this] { leaveFor(windows::sptest); });
}

void TaskWindow::localizeTasksMenu()
{
    m_tasksMenu->setTitle(uiText(26));
    m_practiceEntry->setText(uiText(31));
    m_testEntry->setText(uiText(32));
    m_databaseEntry->setText(uiText(33));
}

void TaskWindow::leaveFor(const char* windowName)
{
    if (!readyToLeave())
        return;
    // Every move from another task into the test window hides the review first.
    if (windowName == QLatin1String(windows::sptest))
        windowRegistry().hide(windows::hibatst);
    handOverTo(windowName);
}

} // namespace zv
