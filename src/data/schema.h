#pragma once

#include "data/sqlite.h"

#include <QString>

namespace zv {

// The shape of the data file zv_data.mdb: the question table test1, the
// failed-items table hiba1 and the indexes sorszam and sorrend. Field types
// are enforced by the store: whole-number fields take only whole numbers in
// the 16-bit range, one-character fields at most one character.
extern const char* const dataFileSchema;

// Creates a new data file with the schema and the placeholder row of hiba1.
// The program itself never does this; the build tool and test fixtures do.
Connection createDataFile(const QString& path);

} // namespace zv
