#include "shell/standinwindow.h"

#include "data/texttable.h"
#include "shell/look.h"
#include "shell/windowregistry.h"

#include <QPushButton>

namespace zv {

StandInWindow::StandInWindow(const char* designName)
    : TaskWindow(designName)
    , m_closeButton(designButton(clientArea(), "Command6", twipsRect(1330, 500, 1335, 495)))
{
    setClientSize(twipsSize(4000, 1500));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { leaveFor(windows::mainform); });
}

void StandInWindow::load()
{
    // Placed like every task window, so the flow between windows looks as it will.
    placeOnLoad();
    localizeCaption();
    m_closeButton->setText(uiText(4));
}

} // namespace zv
