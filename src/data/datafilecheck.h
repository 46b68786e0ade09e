#pragma once

#include "data/sqlite.h"
#include "data/storeerror.h"

#include <QString>

namespace zv {

// Refuses a database that lacks what the windows rely on: the tables test1 and
// hiba1 with their fields, whole-number fields of integer affinity (INT and
// SMALLINT are as good as INTEGER), and the indexes sorszam and unique sorrend.
// Throws StoreError NotADataFile naming `path`; its cause lists what is missing
// in the schema's own notation ("TABLE hiba1, test1.sorrend2"), the same in
// every language.
void checkDataFile(const Connection& connection, const QString& path);

// Whether opening the data file failed: it could not be opened or is not a data file.
bool isDataFileError(const StoreError& error);

// The working language's message for a data file that could not be opened or
// is not a data file: a sentence naming the file, then what is wrong. Any other
// store error gives its own message.
QString dataFileErrorText(const StoreError& error);

} // namespace zv
