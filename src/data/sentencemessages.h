#pragma once

#include "data/storeerror.h"

#include <QString>

namespace zv {

// The messages of the windows that show sentences, chosen by what went wrong.

// The error of a field that a window shows as text but that is empty in the row.
StoreError emptyFieldError(const QString& field);

// Why a selection could not be shown at its first sentence: the data file named
// with what is wrong, a sentence whose field is empty, or no sentence at all.
QString selectionFailureText(const StoreError& error);

// A random draw that finds no sentence to draw.
QString nothingToDrawText();

// A question table without a sentence, so that nothing can be practised or tested.
QString noSentencesText(const QString& file);

} // namespace zv
