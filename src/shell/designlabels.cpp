/*
 * Gives the task windows' labels and edit boxes their look by layering colours, font and alignment
 * over controls that the header's templates create hidden. Those templates call paintAsTag and
 * paintAsText in turn, so a label of another class gets the same look. typedText works the other
 * way and reads a multi-line box back as a string.
 */
#include "shell/designlabels.h"

#include "shell/appearance.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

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
    setTextFont(label);
}

QLabel* valueLabel(QWidget* parent, const char* name, const QRect& place, const QColor& colour, qreal points)
{
    QLabel* label = hiddenLabel(parent, name, place);
    paintLabel(label, colour, Qt::white, true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designFont("MS Sans Serif", points, true));
    return label;
}

QLabel* captionLabel(QWidget* parent, const char* name, const QRect& place, const QColor& background)
{
    QLabel* caption = hiddenLabel(parent, name, place);
    paintLabel(caption, background, Qt::white, false);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return caption;
}

QLineEdit* valueBox(QWidget* parent, const char* name, const QRect& place, const QColor& colour, qreal points,
    Qt::Alignment alignment)
{
    auto* box = hiddenControl<QLineEdit>(parent, name, place);
    // The box's own palette is copied and changed, so the colour roles not set here stay as they
    // were.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, Qt::white);
    box->setPalette(palette);
    box->setAlignment(alignment);
    box->setFont(designFont("MS Sans Serif", points, true));
    return box;
}

void setTextFont(QWidget* control)
{
    control->setFont(designFont("Times New Roman", 12, true));
}

QString typedText(const QPlainTextEdit* box)
{
    // The raw text ends paragraphs with U+2029 and lines within one with U+2028; both become a
    // newline. toPlainText would also turn no-break spaces into ordinary ones.
    return box->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

} // namespace zv
