#include "shell/nocontrolbox.h"

namespace zv {

// Built without X11: Qt's window flags are all the window manager gets.
void removeControlBox(QWidget*)
{
}

} // namespace zv
