/*
 * Turns design measurements into pixels and sizes, centres and layers widgets. The rectangle and
 * size helpers pass each number through twips(), which asks the primary screen for its resolution
 * on each call and assumes 96 dpi without a screen.
 */
#include "shell/geometry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace zv {

int twips(int value)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 96 dpi 15 twips make a pixel, so 1455 becomes 97.
    return int(std::lround(value * dpi / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Position and size are rounded separately: at 96 dpi left 8 and width 8 end at 1 + 1 = 2,
    // while twips(16) is 1.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

void sizeToText(QLabel* label)
{
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->adjustSize();
}

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize area = screen->geometry().size();
    // The frame size includes the title bar and borders. A width of 1101 on a 1024 screen gives
    // -77 / 2 = -38.5, floored to -39.
    const QSize size = window->frameGeometry().size();
    // Not clamped: a window larger than the screen gets a negative position.
    window->move(int(std::floor((area.width() - size.width()) / 2.0)) + screen->geometry().left(),
        int(std::floor((area.height() - size.height()) / 2.0)) + screen->geometry().top());
}

namespace {

void setTopmost(QWidget* window, bool topmost)
{
    // Without this return, a window already in the right layer would be hidden and shown again.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // Changing a window's flags hides it; put it back where it was.
    const bool visible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    window->move(position);
    if (visible)
        window->show();
}

} // namespace

void makeTopmost(QWidget* window)
{
    setTopmost(window, true);
}

void makeNotTopmost(QWidget* window)
{
    setTopmost(window, false);
}

} // namespace zv
