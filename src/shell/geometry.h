#pragma once

#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

namespace zv {

// Window layouts are designed in twips (1440 to the inch); this turns them
// into pixels at the screen's logical resolution.
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

// A label sized to its text: a word-wrapping one keeps its width and takes the
// height its lines need, any other takes the size of its text.
void sizeToText(QLabel* label);

// The always-on-top layer and the screen centre, without moving or resizing.
void centerOnScreen(QWidget* window);
void makeTopmost(QWidget* window);
void makeNotTopmost(QWidget* window);

} // namespace zv
