#include "testmode/timeleft.h"

#include "shell/appearance.h"
#include "shell/designlabels.h"

#include <QLabel>
#include <QTimer>

namespace zv {

namespace {

// Often enough that the shown second never lags the timer by more than a fifth of a second.
constexpr int refreshMs = 200;

} // namespace

TimeLeftDisplay::TimeLeftDisplay(QWidget* client, const QRect& place, const QTimer* itemTimer)
    : QObject(client)
    , m_itemTimer(itemTimer)
    , m_label(valueLabel(client, "timeLeft", place, bgrColor(0x00000040), 9.75))
    , m_refresh(new QTimer(this))
{
    m_refresh->setObjectName("timeLeftRefresh");
    m_refresh->setInterval(refreshMs);
    connect(m_refresh, &QTimer::timeout, this, &TimeLeftDisplay::refresh);
}

void TimeLeftDisplay::start()
{
    refresh();
    m_label->show();
    m_refresh->start();
}

void TimeLeftDisplay::stop()
{
    m_refresh->stop();
    m_label->hide();
}

void TimeLeftDisplay::refresh()
{
    // Whole seconds rounded up: the item shows "1 s" until its very last moment.
    const int remainingMs = qMax(0, m_itemTimer->remainingTime());
    m_label->setText(QStringLiteral("%1 s").arg((remainingMs + 999) / 1000));
}

} // namespace zv
