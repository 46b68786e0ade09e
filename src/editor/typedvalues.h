#pragma once

#include <QString>

#include <optional>

namespace zv {

// The rules a sentence's typed fields must meet before the editor saves them:
// the sentence number a whole number from 1 to 32767, the level 1, 2 or 3 and
// the solution letter one of A to D. An empty box is always allowed, as the
// table allows empty fields. Field names without regard to case.
//
// What is wrong with `text` typed for `field`, in the working language, or nothing.
std::optional<QString> typedValueProblem(const QString& field, const QString& text);

// The typed text as a whole number, if it is written in digits alone.
std::optional<int> typedWholeNumber(const QString& text);

// The message for a sentence number that another sentence already has.
QString numberTakenMessage(int number);

// What the editor tells after any of these: the edit is kept, nothing is saved.
QString notSavedHint();

inline constexpr int highestSentenceNumberAllowed = 32767;

} // namespace zv
