#include "testmode/timeleft.h"

#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/appearance.h"
#include "shell/designlabels.h"

#include <QLabel>
#include <QTimer>

namespace zv {

namespace {

// Often enough that the shown second never lags the timer by more than a fifth of a second.
constexpr int refreshMs = 200;

constexpr LocalizedText timeLeftName {u"Time left: %1 seconds", u"Hátralévő idő: %1 másodperc",
    u"Tiempo restante: %1 segundos", u"Temps restant : %1 secondes"};

// The seconds at which the time left is announced; every second would drown the sentence.
bool isAnnouncedSecond(int seconds)
{
    return seconds == 10 || seconds == 5;
}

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
    m_shownSeconds = -1;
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
    const int seconds = (remainingMs + 999) / 1000;
    if (seconds == m_shownSeconds)
        return;
    // A new item restarts the count, which its own announcement covers.
    const bool countingDown = m_shownSeconds > seconds;
    m_shownSeconds = seconds;
    m_label->setText(QStringLiteral("%1 s").arg(seconds));
    const QString name = localized(timeLeftName).arg(seconds);
    m_label->setAccessibleName(name);
    if (countingDown && isAnnouncedSecond(seconds))
        announce(m_label, Topic::TimeLeft, name);
}

} // namespace zv
