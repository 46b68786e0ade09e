/*
 * Paints the flags, the turtle and the question mark with QPainter, scaling each drawing to the
 * size asked for. The picture functions each make a pixmap, paint into it and return it by value.
 * The turtle's drawing lives in drawTurtle, which works on any painter; turtlePicture wraps it for
 * a pixmap, and programIcon collects such pixmaps at three sizes.
 */
#include "shell/pictures.h"

#include "shell/appearance.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace zv {

namespace {

QPixmap transparentPixmap(const QSize& size)
{
    // A new pixmap has undefined content, so it must be filled before anything is painted that
    // leaves parts of it bare.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void stripes(QPainter& painter, const QSize& size, const std::array<QColor, 3>& colours, Qt::Orientation way)
{
    for (int i = 0; i < 3; ++i) {
        if (way == Qt::Horizontal)
            painter.fillRect(
                QRectF(0, size.height() * i / 3.0, size.width(), size.height() / 3.0 + 1), colours[i]);
        else
            painter.fillRect(
                QRectF(size.width() * i / 3.0, 0, size.width() / 3.0 + 1, size.height()), colours[i]);
    }
}

// Painted from back to front, so the order matters: the diagonals first, then the upright cross
// over their centre, white before red each time. On 60 x 30 the diagonals are 6 wide in white and
// 2 in red, and the upright bar runs from x 24 to 36 in white and from 26.4 to 33.6 in red.
void unionFlag(QPainter& painter, const QSize& size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xC8, 0x10, 0x2E);
    painter.fillRect(QRectF(0, 0, w, h), blue);
    painter.setPen(QPen(Qt::white, h / 5.0));
    painter.drawLine(QPointF(0, 0), QPointF(w, h));
    painter.drawLine(QPointF(w, 0), QPointF(0, h));
    painter.setPen(QPen(red, h / 15.0));
    painter.drawLine(QPointF(0, 0), QPointF(w, h));
    painter.drawLine(QPointF(w, 0), QPointF(0, h));
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(w * 0.4, 0, w * 0.2, h), Qt::white);
    painter.fillRect(QRectF(0, h * 0.35, w, h * 0.3), Qt::white);
    painter.fillRect(QRectF(w * 0.44, 0, w * 0.12, h), red);
    painter.fillRect(QRectF(0, h * 0.41, w, h * 0.18), red);
}

} // namespace

QPixmap flagPicture(Flag flag, const QSize& size)
{
    // Needs no transparent fill, since each case below paints the whole area.
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (flag) {
    case Flag::English:
        unionFlag(painter, size);
        break;
    case Flag::French:
        stripes(painter, size, {QColor(0x00, 0x55, 0xA4), Qt::white, QColor(0xEF, 0x41, 0x35)}, Qt::Vertical);
        break;
    case Flag::German:
        stripes(
            painter, size, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, Qt::Horizontal);
        break;
    case Flag::Italian:
        stripes(painter, size, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37)}, Qt::Vertical);
        break;
    case Flag::Spanish: {
        const QColor red(0xAA, 0x15, 0x1B);
        painter.fillRect(pixmap.rect(), red);
        painter.fillRect(
            QRectF(0, size.height() / 4.0, size.width(), size.height() / 2.0), QColor(0xF1, 0xBF, 0x00));
        break;
    }
    case Flag::Hungarian:
        stripes(
            painter, size, {QColor(0xCE, 0x29, 0x39), Qt::white, QColor(0x47, 0x70, 0x50)}, Qt::Horizontal);
        break;
    }
    // Without antialiasing the thin border stays on whole pixels. drawRect reaches one pixel
    // beyond the rectangle's width and height, hence the -1: on 60 x 40 the right edge falls on
    // column 59, the last one.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

void drawTurtle(QPainter& painter, int step, const QRectF& area)
{
    // The caller's painter gets its transform, pen, brush and hints back at the restore below.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 x 90 grid, the turtle walking to the right.
    painter.translate(area.topLeft());
    // The two axes scale separately, so an area that is not 10:9 stretches the turtle. Pen widths
    // scale along with it.
    painter.scale(area.width() / 100.0, area.height() / 90.0);

    const QColor skin(0x8F, 0xA8, 0x3A);
    const QColor outline(0x2B, 0x3A, 0x12);
    painter.setPen(QPen(outline, 1.5));

    // One diagonal pair of legs swings forward while the other swings back.
    const qreal swing = step == 1 ? 7 : step == 2 ? -7 : 0;
    painter.setBrush(skin);
    // In step 1 the near front leg moves from x 62 to 69 and the far back one from 26 to 33, while
    // the other two move 7 back. Step 2 reverses this, and any other step leaves the legs at rest.
    painter.drawEllipse(QRectF(62 + swing, 56, 14, 18)); // front, near side
    painter.drawEllipse(QRectF(22 - swing, 56, 14, 18)); // back, near side
    painter.drawEllipse(QRectF(60 - swing, 18, 12, 14)); // front, far side
    painter.drawEllipse(QRectF(26 + swing, 18, 12, 14)); // back, far side

    // The path stays open, so its edge at x 18 gets no outline; the shell, painted later, covers
    // that place.
    QPainterPath tail;
    tail.moveTo(18, 42);
    tail.lineTo(6, 48);
    tail.lineTo(18, 52);
    painter.drawPath(tail);

    // The head nods with every step.
    const qreal nod = step == 0 ? 0 : 2;
    painter.drawEllipse(QRectF(76, 30 + nod, 20, 17));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(88, 35 + nod, 3, 3));

    const QRectF shell(14, 20, 68, 46);
    QRadialGradient shade(shell.center() - QPointF(8, 10), 44);
    shade.setColorAt(0, QColor(0x4C, 0xA0, 0x48));
    shade.setColorAt(1, QColor(0x1E, 0x5E, 0x20));
    painter.setBrush(shade);
    painter.drawEllipse(shell);

    // The plates of the shell.
    painter.setPen(QPen(QColor(0xC8, 0xE6, 0x80), 1.6));
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = shell.center();
    QPolygonF plate;
    // Six corners, 60 degrees apart, on an ellipse of radii 13 and 10 around the shell's centre.
    for (int i = 0; i < 6; ++i) {
        const qreal angle = i * std::numbers::pi / 3.0;
        plate << centre + QPointF(13 * std::cos(angle), 10 * std::sin(angle));
    }
    painter.drawPolygon(plate);
    // Each rib runs outwards from its corner to 2.6 times the corner's distance from the centre.
    // The corner at x 61 gives a rib ending at 81.8, just short of the shell's right edge at 82.
    for (const QPointF& corner : std::as_const(plate))
        painter.drawLine(corner, centre + (corner - centre) * 2.6);
    // The outline is drawn again because the ribs were painted over the shell; the brush is still
    // off, so the plates stay visible.
    painter.setPen(QPen(outline, 1.5));
    painter.drawEllipse(shell);
    painter.restore();
}

QPixmap turtlePicture(int step, const QSize& size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    drawTurtle(painter, step, pixmap.rect());
    return pixmap;
}

QPixmap questionPicture(const QSize& size)
{
    QPixmap pixmap = transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset leaves room for the outline, which lies half outside the disc.
    const QRectF disc = QRectF(pixmap.rect()).adjusted(1, 1, -1, -1);
    QRadialGradient shade(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width() * 0.7);
    shade.setColorAt(0, QColor(0x6F, 0xA8, 0xFF));
    shade.setColorAt(1, QColor(0x10, 0x3C, 0x9C));
    painter.setPen(QPen(QColor(0x0A, 0x24, 0x60), 1));
    painter.setBrush(shade);
    painter.drawEllipse(disc);
    QFont font = designFont("MS Sans Serif", 8, true);
    // Replaces the point size, so that the mark grows with the disc: a picture 24 high has a disc
    // of 22 and a font of 15 pixels.
    font.setPixelSize(int(disc.height() * 0.72));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, "?");
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    // Nine tenths of the side keeps the turtle's proportions, rounded down: 16 x 14, 32 x 28 and
    // 64 x 57.
    for (int side : {16, 32, 64})
        icon.addPixmap(turtlePicture(0, QSize(side, side * 9 / 10)));
    return icon;
}

} // namespace zv
