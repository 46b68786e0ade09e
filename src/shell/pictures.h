#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;
class QRectF;

namespace zv {

// The program's pictures, drawn in code at the size they are shown.

enum class Flag { English, French, German, Italian, Spanish, Hungarian };
QPixmap flagPicture(Flag flag, const QSize& size);

// The walking turtle of the program's name ("zelva"), in three steps 0 to 2.
QPixmap turtlePicture(int step, const QSize& size);
// The same turtle painted into `area` of any device: a picture, the program's icon files.
void drawTurtle(QPainter& painter, int step, const QRectF& area);

// A round question mark: the picture to click for more information.
QPixmap questionPicture(const QSize& size);

QIcon programIcon();

} // namespace zv
