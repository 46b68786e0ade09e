#include "shell/systembackground.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace zv {

bool paintBackgroundBySystem(QWidget* window, const QColor& colour)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The pixel of a colour is its 0xRRGGBB value on the true-colour screens of today's X servers.
    if (!screen || screen->root_depth < 24)
        return false;
    window->setAttribute(Qt::WA_PaintOnScreen);
    const quint32 pixel = colour.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(connection, xcb_window_t(window->winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(connection);
    return true;
}

} // namespace zv
