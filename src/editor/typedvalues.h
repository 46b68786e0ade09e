#pragma once

#include "data/fieldrules.h"

#include <QString>

namespace zv {

// What the editor tells of a typed value that cannot be saved, in the working language.

// The field's rule, for a value that breaks it; a text's message names the field.
QString fieldFaultMessage(const FieldFault& fault);

// The message for a sentence number that another sentence already has.
QString numberTakenMessage(int number);

// What the editor adds to any of these: the edit is kept, nothing is saved.
QString notSavedHint();

} // namespace zv
