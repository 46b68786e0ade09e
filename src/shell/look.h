#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace zv {

// Window layouts are designed in twips (1440 to the inch); this turns them
// into pixels at the screen's logical resolution.
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

// A colour written as the designs write it, &H00BBGGRR: red in the low byte.
QColor bgrColor(quint32 value);

// A font of the window designs. "MS Sans Serif", "MS Serif" and "Times New
// Roman" are the metric-compatible Liberation Sans and Liberation Serif.
QFont designFont(const QString& family, qreal pointSize, bool bold = false);

// A caption with "&" access-key markers as rich text for a label: the marked
// letter underlined, the marker hidden, "&&" a literal "&".
QString accessKeyRichText(const QString& caption);

// Shows an "&" caption on a label the way a menu shows it.
void setAccessKeyCaption(QLabel* label, const QString& caption);

// A label sized to its text: a word-wrapping one keeps its width and takes the
// height its lines need, any other takes the size of its text.
void sizeToText(QLabel* label);

// A command button of a design, named and placed. As on the platform the
// windows were designed for, Enter presses the focused button. Every button of
// the program is made here.
QPushButton* designButton(QWidget* parent, const char* name, const QRect& place);

// Gives the application its style: the platform's own, with the standard icons
// it draws made once. Called once the application object exists.
void installProgramStyle();

// Moves the keyboard focus to a control the way Tab does, focus frame included:
// the frame is what tells a learner which button Enter presses.
void showFocus(QWidget* control);

// The same for the first of `controls` that is not hidden; none when all are.
void showFocusOnFirstShown(std::initializer_list<QWidget*> controls);

// Tab moves through the controls in this order (the reading order of a window).
void setReadingOrder(std::initializer_list<QWidget*> controls);

// The look of the design's labels: background, text colour and a single border.
void paintLabel(QLabel* label, const QColor& background, const QColor& text, bool border);

// The 3D frames and panels of the designs: a raised border around a light grey face.
void paintRaisedPanel(QFrame* frame);

// The always-on-top layer and the screen centre, without moving or resizing.
void centerOnScreen(QWidget* window);
void makeTopmost(QWidget* window);
void makeNotTopmost(QWidget* window);

} // namespace zv
