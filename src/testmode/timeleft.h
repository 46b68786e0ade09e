#pragma once

#include <QObject>
#include <QRect>

class QLabel;
class QTimer;
class QWidget;

namespace zv {

// The seconds left for the item on screen in a timed run, counting down beside
// the item number. It reads the item timer's own remaining time, so it restarts
// with every change of item and never moves the timer.
class TimeLeftDisplay : public QObject {
    Q_OBJECT

public:
    TimeLeftDisplay(QWidget* client, const QRect& place, const QTimer* itemTimer);

    void start();
    void stop();

private:
    void refresh();

    const QTimer* m_itemTimer;
    QLabel* m_label; // timeLeft
    QTimer* m_refresh;
    int m_shownSeconds = -1;
};

} // namespace zv
