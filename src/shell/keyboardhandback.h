#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zv {

// Makes a window give the keyboard away: whenever it is activated (Alt+Tab, a click on
// it), the receiver is raised and activated instead, as long as the receiver is on show.
// The backdrop hands the keyboard back to the window the learner used last; the test window
// to the review that stands over it. The hand-back ends with its owner.
class KeyboardHandBack : public QObject {
    Q_OBJECT

public:
    // `receiver` may be set later; without one the window keeps the keyboard.
    KeyboardHandBack(QWidget* window, QWidget* receiver, QObject* owner);

    void setReceiver(QWidget* receiver) { m_receiver = receiver; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_receiver;
};

} // namespace zv
