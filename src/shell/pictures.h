#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace zv {

// The program's pictures, drawn in code at the size they are shown.

enum class Flag { English, French, German, Italian, Spanish, Hungarian };
QPixmap flagPicture(Flag flag, const QSize& size);

// The walking turtle of the program's name ("zelva"), in three steps 0 to 2.
QPixmap turtlePicture(int step, const QSize& size);

// A round question mark: the picture to click for more information.
QPixmap questionPicture(const QSize& size);

QIcon programIcon();

} // namespace zv
