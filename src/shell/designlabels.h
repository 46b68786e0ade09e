#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

namespace zv {

// The labels of the task windows' designs. They show text as it is stored (a
// sentence with "<b>" in it shows those characters) and start hidden: Start and
// the menu choices show them.
template<class Label = QLabel>
Label* hiddenLabel(QWidget* parent, const char* name, const QRect& place, const QString& text = {})
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(place);
    label->hide();
    return label;
}

// A letter tag in front of an option: white on teal, bordered, bold.
void paintAsTag(QLabel* label);
template<class Label = QLabel>
Label* tagLabel(QWidget* parent, const char* name, const QRect& place, const QString& letter)
{
    auto* label = hiddenLabel<Label>(parent, name, place, letter);
    paintAsTag(label);
    return label;
}

// A sentence, option or solution text: black on white, bordered, word-wrapped, Times New Roman 12 bold.
void paintAsText(QLabel* label);
template<class Label = QLabel> Label* textLabel(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = hiddenLabel<Label>(parent, name, place);
    paintAsText(label);
    return label;
}

// A number or letter on a coloured field: white, bordered, centred, bold.
QLabel* valueLabel(QWidget* parent, const char* name, const QRect& place, const QColor& colour, qreal points);

} // namespace zv
