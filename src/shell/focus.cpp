#include "shell/focus.h"

#include "shell/appearance.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

namespace zv {

namespace {

// The style's own focus outline is faint on the designs' coloured backgrounds. A focused
// button also gets the dotted rectangle inside its face that the designs' platform draws, and a
// focused option button one around its mark, or its caption when it has one, in black or white,
// whichever reads on what is behind it.
class FocusFrameStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool focusShown
            = option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange);
        if (!focusShown)
            return;
        if (element == CE_PushButton)
            drawFocusFrame(
                painter, option->rect.adjusted(4, 4, -5, -5), option->palette.color(QPalette::ButtonText));
        else if (element == CE_RadioButton)
            drawFocusFrame(painter, optionFocusRect(option, widget),
                readableTextOn(option->palette.color(QPalette::Window)));
    }

private:
    QRect optionFocusRect(const QStyleOption* option, const QWidget* widget) const
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const QRect around = button && button->text.isEmpty()
            ? subElementRect(SE_RadioButtonIndicator, option, widget).adjusted(-3, -3, 2, 2)
            : subElementRect(SE_RadioButtonFocusRect, option, widget).adjusted(-1, -1, 0, 0);
        return around.intersected(option->rect.adjusted(0, 0, -1, -1));
    }

    static void drawFocusFrame(QPainter* painter, const QRect& frame, const QColor& colour)
    {
        painter->save();
        painter->setPen(QPen(colour, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
        painter->restore();
    }
};

QStyle* focusFrameStyle()
{
    static QPointer<FocusFrameStyle> style;
    if (!style) {
        style = new FocusFrameStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

QPushButton* designButton(QWidget* parent, const char* name, const QRect& place)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(true);
    button->setStyle(focusFrameStyle());
    return button;
}

QRadioButton* designOptionButton(QWidget* parent, const char* name, const QRect& place)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setStyle(focusFrameStyle());
    return button;
}

void showFocus(QWidget* control)
{
    // Styles draw focus frames only in a window whose focus has moved by keyboard.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::TabFocusReason);
}

void setReadingOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace zv
