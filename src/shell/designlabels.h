#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

class QLineEdit;

class QPlainTextEdit;

namespace zv {

// A control of a task window's design, named and placed. It starts hidden:
// Start and the menu choices show it.
template<class Control> Control* hiddenControl(QWidget* parent, const char* name, const QRect& place)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    control->hide();
    return control;
}

// The labels of the task windows' designs. They show text as it is stored (a
// sentence with "<b>" in it shows those characters).
template<class Label = QLabel>
Label* hiddenLabel(QWidget* parent, const char* name, const QRect& place, const QString& text = {})
{
    auto* label = hiddenControl<Label>(parent, name, place);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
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

// A caption before the value it names: white on the window's background, ending where the value begins.
QLabel* captionLabel(QWidget* parent, const char* name, const QRect& place, const QColor& background);

// The editor's boxes. A number or letter typed on a coloured field, as valueLabel shows one:
// white, bold.
QLineEdit* valueBox(QWidget* parent, const char* name, const QRect& place, const QColor& colour, qreal points,
    Qt::Alignment alignment);

// The font of a sentence, option or solution text, shown or typed: Times New Roman 12 bold.
void setTextFont(QWidget* control);
// A box for such a text.
template<class Box = QLineEdit> Box* textBox(QWidget* parent, const char* name, const QRect& place)
{
    auto* box = hiddenControl<Box>(parent, name, place);
    setTextFont(box);
    return box;
}

// What was typed into a box of several lines: the raw text keeps a no-break space, and Enter
// and Shift+Enter are the line breaks they stand for.
QString typedText(const QPlainTextEdit* box);

} // namespace zv
