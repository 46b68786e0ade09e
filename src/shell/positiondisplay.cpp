#include "shell/positiondisplay.h"

#include "shell/appearance.h"
#include "shell/designlabels.h"
#include "shell/geometry.h"

namespace zv {

PositionDisplay::PositionDisplay(QWidget* client, const QColor& positionColour, const QColor& sizeColour)
    : QObject(client)
{
    m_position = valueLabel(client, "Label30", twipsRect(7560, 120, 855, 375), positionColour, 12);
    m_slash = hiddenLabel(client, "Label32", twipsRect(8400, 120, 255, 375), "/");
    m_slash->setAlignment(Qt::AlignCenter);
    m_slash->setFont(designFont("MS Sans Serif", 13.5, true));
    m_size = valueLabel(client, "Label31", twipsRect(8640, 120, 855, 375), sizeColour, 12);
}

void PositionDisplay::setPosition(int position)
{
    m_position->setText(QString::number(position));
}

void PositionDisplay::setSize(int size)
{
    m_size->setText(QString::number(size));
}

void PositionDisplay::setVisible(bool visible)
{
    for (QLabel* label : {m_position, m_slash, m_size})
        label->setVisible(visible);
}

} // namespace zv
