#include "shell/backdropwindow.h"

#include "shell/look.h"

#include <QGuiApplication>
#include <QScreen>

namespace zv {

BackdropWindow::BackdropWindow()
    : Window(designName)
{
    setWindowTitle("Z E L V A N O    H U N G A R I A N ");
    setBackground(bgrColor(0x00C0C0C0));
    // A window manager may refuse to maximize a window without a maximize
    // button; covering the screen's work area first gives the same picture.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

} // namespace zv
