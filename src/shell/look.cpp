#include "shell/look.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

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

QFont designFont(const QString& family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "Times New Roman", "DejaVu Serif"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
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

QPushButton* designButton(QWidget* parent, const char* name, const QRect& place)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(true);
    return button;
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
