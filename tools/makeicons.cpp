// Draws the program's icon, the turtle of its pictures, into an icon theme
// folder: zv_makeicons OUTPUT_DIR ICON_NAME writes OUTPUT_DIR/<size>x<size>/apps/
// ICON_NAME.png at the usual sizes and OUTPUT_DIR/scalable/apps/ICON_NAME.svg.

#include "shell/pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The turtle is 10:9, so a square icon holds it with a margin above and below.
QRectF turtleArea(int side)
{
    return QRectF(0, side * 0.05, side, side * 0.9);
}

bool writePng(const QString& folder, const QString& name, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    zv::drawTurtle(painter, 0, turtleArea(side));
    painter.end();
    return QDir().mkpath(folder) && image.save(QDir(folder).filePath(name + ".png"));
}

bool writeSvg(const QString& folder, const QString& name)
{
    constexpr int side = 100;
    if (!QDir().mkpath(folder))
        return false;
    QSvgGenerator svg;
    svg.setFileName(QDir(folder).filePath(name + ".svg"));
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle("Zelvano Hungarian");
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    zv::drawTurtle(painter, 0, turtleArea(side));
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zv_makeicons OUTPUT_DIR ICON_NAME\n");
        return 2;
    }
    const QString outputDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outputDir).arg(side);
        if (!writePng(folder, name, side)) {
            std::fprintf(stderr, "zv_makeicons: cannot write the %dx%d icon into %s\n", side, side,
                qPrintable(folder));
            return 1;
        }
    }
    if (!writeSvg(outputDir + "/scalable/apps", name)) {
        std::fprintf(stderr, "zv_makeicons: cannot write the scalable icon into %s\n", qPrintable(outputDir));
        return 1;
    }
    return 0;
}
