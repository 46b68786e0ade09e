/*
 * Watches a window's activation through an event filter and passes it on to the receiver.
 */
#include "shell/keyboardhandback.h"

#include <QEvent>
#include <QWidget>

namespace zv {

KeyboardHandBack::KeyboardHandBack(QWidget* window, QWidget* receiver, QObject* owner)
    : QObject(owner)
    , m_receiver(receiver)
{
    window->installEventFilter(this);
}

bool KeyboardHandBack::eventFilter(QObject* watched, QEvent* event)
{
    // The guarded pointer turns null when the receiver is destroyed.
    if (event->type() == QEvent::WindowActivate && m_receiver && m_receiver != watched
        && m_receiver->isVisible()) {
        m_receiver->raise();
        m_receiver->activateWindow();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zv
