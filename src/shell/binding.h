#pragma once

#include <QString>

class QLabel;

namespace zv {

class RecordSource;

// Binds a label to a field of a record source, one line per label: the label
// shows the field of the source's current row.
void bindLabel(RecordSource* source, QLabel* label, const QString& field);

} // namespace zv
