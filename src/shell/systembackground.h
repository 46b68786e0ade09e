#pragma once

class QColor;
class QWidget;

namespace zv {

// Has the window system fill `window` with `colour`, so that Qt paints nothing
// of it and keeps no image of its size; true if it will. The window must draw
// no contents (its paint engine is none) and gets a native handle at once. Only
// on X11; elsewhere it returns false and the window paints its own background.
bool paintBackgroundBySystem(QWidget* window, const QColor& colour);

} // namespace zv
