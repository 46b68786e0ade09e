#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace zv {

class RecordSource;

// Binds a control to a field of a record source, one line per control:
// the control shows the field of the source's current row, and a text box's
// typed change is saved when the source leaves the row.
void bindTextBox(RecordSource* source, QLineEdit* box, const QString& field);
void bindTextBox(RecordSource* source, QPlainTextEdit* box, const QString& field);

} // namespace zv
