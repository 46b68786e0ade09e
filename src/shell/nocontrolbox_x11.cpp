#include "shell/nocontrolbox.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace zv {

namespace {

// The Motif window-manager hints, as X11 window managers read them.
constexpr quint32 hintFunctions = 1 << 0;
constexpr quint32 hintDecorations = 1 << 1;
constexpr quint32 functionResize = 1 << 1;
constexpr quint32 functionMove = 1 << 2;
constexpr quint32 functionMaximize = 1 << 4;
constexpr quint32 decorationBorder = 1 << 1;
constexpr quint32 decorationTitle = 1 << 3;

} // namespace

void removeControlBox(QWidget* window)
{
    // Other platforms (the offscreen one of the tests among them) may offer an X11 interface without a
    // connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()
        || !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    // A maximized window (the backdrop) keeps the function, though not the button.
    const quint32 functions = functionMove | (window->isMaximized() ? functionResize | functionMaximize : 0);
    const quint32 hints[5]
        = {hintFunctions | hintDecorations, functions, decorationBorder | decorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom,
        atom->atom, 32, 5, hints);
    std::free(atom);
    xcb_flush(connection);
}

} // namespace zv
