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

// Whether the data file cannot be used at all: it could not be opened, is not a
// data file or is damaged.
bool isDataFileError(const StoreError& error);

// The working language's message for an error of the data file: a sentence
// naming the file and, where it helps, what to do, then the engine's own words
// on what is wrong. The program's own errors give their own message.
QString dataFileErrorText(const StoreError& error);

// A sentence of the program's own, followed on a line of its own by the engine's words on the error.
QString withEngineWords(const QString& sentence, const StoreError& error);

} // namespace zv
