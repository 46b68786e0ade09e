/*
 * Keeps three labels and one spoken phrase in step. Both setters write their number into a label
 * and then go through sayPosition, which reads the two numbers back from the labels, so no other
 * copy of them is kept.
 */
#include "shell/positiondisplay.h"

#include "data/texttable.h"
#include "shell/accessibility.h"
#include "shell/appearance.h"
#include "shell/designlabels.h"
#include "shell/geometry.h"

namespace zv {

namespace {

constexpr LocalizedText positionSaid {
    u"Position %1 of %2", u"Helyzet: %1 / %2", u"Posición %1 de %2", u"Position %1 sur %2"};

} // namespace

PositionDisplay::PositionDisplay(QWidget* client, const QColor& positionColour, const QColor& sizeColour)
    : QObject(client)
{
    m_position = valueLabel(client, "Label30", twipsRect(7560, 120, 855, 375), positionColour, 12);
    m_slash = hiddenLabel(client, "Label32", twipsRect(8400, 120, 255, 375), "/");
    m_slash->setAlignment(Qt::AlignCenter);
    m_slash->setFont(designFont("MS Sans Serif", 13.5, true));
    m_size = valueLabel(client, "Label31", twipsRect(8640, 120, 855, 375), sizeColour, 12);
    // The position's name says both numbers.
    hideFromReaders(m_slash);
    hideFromReaders(m_size);
}

void PositionDisplay::setPosition(int position)
{
    m_position->setText(QString::number(position));
    sayPosition();
}

void PositionDisplay::setSize(int size)
{
    m_size->setText(QString::number(size));
    sayPosition();
}

void PositionDisplay::sayPosition()
{
    const QString said = localized(positionSaid).arg(m_position->text(), m_size->text());
    m_position->setAccessibleName(said);
    // isHidden asks about the label's own state, not whether its window is on screen. While it is
    // hidden the name is still updated, but nothing is announced.
    if (!m_position->isHidden())
        announce(m_position, Topic::Position, said);
}

void PositionDisplay::setVisible(bool visible)
{
    for (QLabel* label : {m_position, m_slash, m_size})
        label->setVisible(visible);
    // Numbers set while hidden were not announced, so showing says them. This must follow the
    // loop, because sayPosition checks that the label is no longer hidden.
    if (visible)
        sayPosition();
}

} // namespace zv
