#pragma once

#include <initializer_list>

class QPushButton;
class QRadioButton;
class QRect;
class QWidget;

namespace zv {

// A command button of a design, named and placed. As on the platform the
// windows were designed for, Enter presses the focused button, and a focus
// frame shows which one that is. Every button of the program is made here.
QPushButton* designButton(QWidget* parent, const char* name, const QRect& place);

// An option button of a design, named and placed, with a focus frame as clear as a command
// button's. Every option button of the program is made here.
QRadioButton* designOptionButton(QWidget* parent, const char* name, const QRect& place);

// Moves the keyboard focus to a control the way Tab does, focus frame included:
// the frame is what tells a learner which button Enter presses.
void showFocus(QWidget* control);

// Tab moves through the controls in this order (the reading order of a window).
void setReadingOrder(std::initializer_list<QWidget*> controls);

} // namespace zv
