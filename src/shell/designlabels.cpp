#include "shell/designlabels.h"

#include "shell/appearance.h"

namespace zv {

namespace {
const QColor teal(0, 128, 128);
}

void paintAsTag(QLabel* label)
{
    paintLabel(label, teal, Qt::white, true);
    label->setFont(designFont("MS Sans Serif", 12, true));
}

void paintAsText(QLabel* label)
{
    paintLabel(label, Qt::white, Qt::black, true);
    label->setWordWrap(true);
    label->setFont(designFont("Times New Roman", 12, true));
}

QLabel* valueLabel(QWidget* parent, const char* name, const QRect& place, const QColor& colour, qreal points)
{
    QLabel* label = hiddenLabel(parent, name, place);
    paintLabel(label, colour, Qt::white, true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont("MS Sans Serif", points, true));
    return label;
}

} // namespace zv
