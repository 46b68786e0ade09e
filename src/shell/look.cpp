#include "shell/look.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>

#include <cmath>
#include <map>

namespace zv {

int twips(int value)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return int(std::lround(value * dpi / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

QColor bgrColor(quint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace {

QString installedFamily(const QString& designFamily)
{
    // Metric-compatible free fonts (fonts-liberation) stand for the designs' fonts. Asking for them
    // by name spares fontconfig a search for fonts that are not there and its sorts of substitutes.
    if (designFamily.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (designFamily.compare("MS Serif", Qt::CaseInsensitive) == 0
        || designFamily.compare("Times New Roman", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return designFamily;
}

} // namespace

QFont designFont(const QString& family, qreal pointSize, bool bold)
{
    QFont font(installedFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QString accessKeyRichText(const QString& caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == '&' && i + 1 < caption.size()) {
            ++i;
            const QString letter = QString(caption[i]).toHtmlEscaped();
            html += caption[i] == '&' ? letter : "<u>" + letter + "</u>";
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html;
}

void setAccessKeyCaption(QLabel* label, const QString& caption)
{
    label->setTextFormat(Qt::RichText);
    label->setText(accessKeyRichText(caption));
}

void sizeToText(QLabel* label)
{
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->adjustSize();
}

namespace {

// The style's own focus outline is faint on the designs' coloured backgrounds; a focused
// button also gets the dotted rectangle inside its face that the designs' platform draws.
class FocusFrameStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool focusShown
            = option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange);
        if (element != CE_PushButton || !focusShown)
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
        painter->restore();
    }
};

// The platform's style with its standard icons made once: Fusion decodes an
// image file for every standard icon it is asked for, and every menu bar asks
// for one as it is built.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        const int key = int(icon) * 2 + int(QGuiApplication::isRightToLeft());
        auto found = m_icons.find(key);
        if (found == m_icons.end())
            found = m_icons.emplace(key, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
        return found->second;
    }

private:
    mutable std::map<int, QIcon> m_icons; // by icon and reading direction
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

void installProgramStyle()
{
    // Built on the style the application has made, so that no second one is looked up.
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

void showFocus(QWidget* control)
{
    // Styles draw focus frames only in a window whose focus has moved by keyboard.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::TabFocusReason);
}

void showFocusOnFirstShown(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        if (!control->isHidden()) {
            showFocus(control);
            return;
        }
    }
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

void paintLabel(QLabel* label, const QColor& background, const QColor& text, bool border)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    if (border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void paintRaisedPanel(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, bgrColor(0x00C0C0C0));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize area = screen->geometry().size();
    const QSize size = window->frameGeometry().size();
    // Not clamped: a window larger than the screen gets a negative position.
    window->move(int(std::floor((area.width() - size.width()) / 2.0)) + screen->geometry().left(),
        int(std::floor((area.height() - size.height()) / 2.0)) + screen->geometry().top());
}

namespace {

void setTopmost(QWidget* window, bool topmost)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // Changing a window's flags hides it; put it back where it was.
    const bool visible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    window->move(position);
    if (visible)
        window->show();
}

} // namespace

void makeTopmost(QWidget* window)
{
    setTopmost(window, true);
}

void makeNotTopmost(QWidget* window)
{
    setTopmost(window, false);
}

} // namespace zv
