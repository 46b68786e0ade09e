#pragma once

class QWidget;

namespace zv {

// Asks the window manager to draw a title bar and a border only: no system
// menu, no close, minimize or maximize button. Qt's window flags say this on
// every platform, but on X11 most window managers read the decorations from
// the Motif hints, which Qt leaves at "all"; this sets them too. Does nothing
// on other platforms and before the window has a native handle.
void removeControlBox(QWidget* window);

} // namespace zv
