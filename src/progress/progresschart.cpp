/*
 * Draws stacked two-colour bars under a title, scaled to the tallest bar. setBars stores the title
 * and bars, builds the accessible text and schedules a repaint; paintEvent then works from that
 * stored data and the widget's current size, so a resize needs no new call.
 */
#include "progress/progresschart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zv {

ProgressChart::ProgressChart(
    QWidget* parent, const char* name, const QColor& lowerColour, const QColor& upperColour)
    : QWidget(parent)
    , m_lowerColour(lowerColour)
    , m_upperColour(upperColour)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ProgressChart::setBars(
    const QString& title, std::vector<Bar> bars, const std::function<QString(const Bar&)>& describe)
{
    m_title = title;
    m_bars = std::move(bars);
    setAccessibleName(title);
    QStringList parts;
    for (const Bar& bar : m_bars)
        parts << describe(bar);
    setAccessibleDescription(parts.join(QStringLiteral("; ")));
    update();
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(0, 0, width(), line), Qt::AlignCenter, m_title);
    if (m_bars.empty())
        return;

    const int labelHeight = line;
    const QRect area(4, line + 4, width() - 8, height() - 2 * line - 8);
    // Starting at 1 keeps the divisions below from dividing by zero when each bar is empty.
    int highest = 1;
    for (const Bar& bar : m_bars)
        highest = std::max(highest, bar.lower + bar.upper);
    const qreal slot = qreal(area.width()) / qreal(m_bars.size());
    const int barWidth = std::max(1, int(slot * 0.7));
    // A label under every bar where they fit, else under every n-th one.
    const int labelEvery
        = std::max(1, int(std::ceil(metrics.horizontalAdvance(QStringLiteral("00")) * 1.5 / slot)));

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        const Bar& bar = m_bars[i];
        // Centres the bar in its slot: 30 bars in 300 pixels give slots of 10, bars of 7 and a
        // left margin of 1.5.
        const int left = area.left() + int(slot * qreal(i) + (slot - barWidth) / 2);
        // Multiplying first matters in whole numbers: 200 * 6 / 8 is 150, while 6 / 8 alone would
        // be 0.
        const int lowerHeight = area.height() * bar.lower / highest;
        const int upperHeight = area.height() * bar.upper / highest;
        painter.fillRect(left, area.bottom() - lowerHeight, barWidth, lowerHeight, m_lowerColour);
        painter.fillRect(
            left, area.bottom() - lowerHeight - upperHeight, barWidth, upperHeight, m_upperColour);
        if (i % labelEvery == 0) {
            painter.setPen(palette().color(QPalette::Text));
            // Three slots wide and starting one slot early, the box stays centred under its bar
            // and leaves room for wider text.
            painter.drawText(QRect(int(area.left() + slot * qreal(i)) - int(slot), area.bottom() + 2,
                                 int(slot * 3), labelHeight),
                Qt::AlignHCenter | Qt::AlignTop, bar.label);
        }
    }
}

} // namespace zv
