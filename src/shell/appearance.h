#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;

namespace zv {

// A colour written as the designs write it, &H00BBGGRR: red in the low byte.
QColor bgrColor(quint32 value);

// A font of the window designs. "MS Sans Serif", "MS Serif" and "Times New
// Roman" are the metric-compatible Liberation Sans and Liberation Serif.
QFont designFont(const QString& family, qreal pointSize, bool bold = false);

// The contrast of two colours as readers need it: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& first, const QColor& second);
// Black or white, whichever reads better on `background`.
QColor readableTextOn(const QColor& background);

// The look of the design's labels: background, text colour and a single border.
void paintLabel(QLabel* label, const QColor& background, const QColor& text, bool border);

// The 3D frames and panels of the designs: a raised border around a light grey face.
void paintRaisedPanel(QFrame* frame);

// Gives the application its style: the platform's own, with the standard icons
// it draws made once. Called once the application object exists.
void installProgramStyle();

} // namespace zv
