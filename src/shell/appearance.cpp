#include "shell/appearance.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>

#include <algorithm>
#include <cmath>
#include <map>

namespace zv {

QColor bgrColor(quint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace {

// The relative luminance of a colour on a screen (sRGB).
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableTextOn(const QColor& background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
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

namespace {

// The chevron of a menu bar's button for the menus that do not fit, pointing the way
// the menus run on.
QIcon extensionIcon(bool vertical)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
    if (vertical) {
        painter.translate(16, 0);
        painter.rotate(90);
    } else if (QGuiApplication::isRightToLeft()) {
        painter.translate(16, 0);
        painter.scale(-1, 1);
    }
    for (const qreal x : {4.0, 8.5})
        painter.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3.5, 8), QPointF(x, 12)}));
    return QIcon(pixmap);
}

// The platform's style with its standard icons made once: Fusion decodes an
// image file for every standard icon it is asked for, and every menu bar asks
// for one as it is built. That one is drawn here, since the first image file
// decoded loads every image format Qt has, a few hundred kilobytes.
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
            found = m_icons.emplace(key, makeIcon(icon, widget)).first;
        return found->second;
    }

private:
    QIcon makeIcon(StandardPixmap icon, const QWidget* widget) const
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return extensionIcon(icon == SP_ToolBarVerticalExtensionButton);
        return QProxyStyle::standardIcon(icon, nullptr, widget);
    }

    mutable std::map<int, QIcon> m_icons; // by icon and reading direction
};

} // namespace

void installProgramStyle()
{
    // Built on the style the application has made, so that no second one is looked up.
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
    // Fusion keeps a picture of every button face, option mark and frame it has drawn, in
    // each size and state, up to 10 MB; the windows' many controls of their own sizes made
    // those pictures the largest part of a session's memory, and drawing one again costs
    // microseconds.
    QPixmapCache::setCacheLimit(256); // kilobytes
}

} // namespace zv
