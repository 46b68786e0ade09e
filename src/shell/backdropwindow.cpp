// The backdrop: a maximized grey window that covers the desktop behind the program's
// windows from the language window to the end of the run.

#include "shell/backdropwindow.h"

#include "shell/appearance.h"
#include "shell/keyboardhandback.h"
#include "shell/systembackground.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace zv {

BackdropWindow::BackdropWindow()
    : Window(designName)
    , m_handBack(new KeyboardHandBack(this, nullptr, this))
{
    setWindowTitle("Z E L V A N O    H U N G A R I A N ");
    // A full-screen image of one colour would be the largest thing the program allocates and paints
    // before its first window appears.
    const QColor grey = bgrColor(0x00C0C0C0);
    m_paintedBySystem = paintBackgroundBySystem(this, grey);
    if (!m_paintedBySystem)
        setBackground(grey);
    // A window manager may refuse to maximize a window without a maximize
    // button; covering the screen's work area first gives the same picture.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &BackdropWindow::noteActiveWindow);
}

void BackdropWindow::noteActiveWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != this)
        m_handBack->setReceiver(active);
}

QPaintEngine* BackdropWindow::paintEngine() const
{
    return m_paintedBySystem ? nullptr : Window::paintEngine();
}

} // namespace zv
