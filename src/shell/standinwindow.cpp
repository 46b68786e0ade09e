#include "shell/standinwindow.h"

#include "data/texttable.h"
#include "shell/look.h"
#include "shell/windowregistry.h"

#include <QPushButton>

namespace zv {

StandInWindow::StandInWindow(const char* designName)
    : Window(designName)
    , Command6(designButton(clientArea(), "Command6", twipsRect(1330, 500, 1335, 495)))
{
    Command6->setText(uiText(4));
    setWindowTitle(taskWindowCaption(designName));
    setClientSize(twipsSize(4000, 1500));
    connect(Command6, &QPushButton::clicked, this, &StandInWindow::returnToMainWindow);
}

void StandInWindow::load()
{
    // Placed like every task window, so the flow between windows looks as it will.
    centerOnScreen(this);
    makeTopmost(this);
}

void StandInWindow::returnToMainWindow()
{
    windowRegistry().show(windows::mainform);
    windowRegistry().unload(objectName());
}

} // namespace zv
