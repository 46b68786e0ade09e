#pragma once

#include <QChar>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace zv {

// The access key of a caption: the letter after its first "&" marker, in lower
// case ("&&" is a literal "&"); nothing without a marker.
std::optional<QChar> accessKey(const QString& caption);

// The caption as shown without its access keys: the markers go, "&&" stays.
QString withoutAccessKeys(const QString& caption);

// A text of the table on a label whose letter no key reaches (a value, a title, a caption of
// nothing that the key presses): shown plain and without its markers, so no letter is underlined.
void showWithoutAccessKeys(QLabel* label, const QString& text);

// A key that a menu title and a control of `window` share is the menu's, so it
// does the same at every press: the control's caption (or the caption that names
// it) loses its marker, and Tab still reaches the control. Two controls that share a key keep it; the key
// then moves the focus between them and presses neither. Run whenever captions change.
void giveMenusTheirAccessKeys(QWidget* window);

} // namespace zv
