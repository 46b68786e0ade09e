#pragma once

#include "data/explanations.h"
#include "data/records.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zv {

// The rules for the fields of a sentence (data/README.md), written once for the
// editor, which saves no sentence that breaks one, and for the bank check, which
// finds them in a bank before it ships. An empty field breaks none of them: the
// editor saves a sentence typed in steps, and the bank check says on its own
// which fields a shipped sentence must fill.

// The sentence number is held in a 16-bit integer.
inline constexpr int highestSentenceNumber = 32767;

enum class FieldRule {
    SentenceNumber, // sorszam: a whole number from 1 to 32767
    Level, // szint: 1, 2 or 3
    SolutionLetter, // felelet2: A, B, C or D, upper case
    OrderKey, // sorrend2: a whole number from 1 to 3000
    OneLine, // a text: no TAB and no line break, so that it fits in a cell of the bank's text
    NoNul, // a text: no NUL character
    ExplanationLength, // an explanation: at most 300 characters, one or two short sentences
};

inline constexpr int longestExplanation = 300;

struct FieldFault {
    const char* field; // as test1 names it
    FieldRule rule;
};

// The solution letters, in the order of the options a to d.
const QStringList& solutionLetters();

// The rule each field of the sentence breaks, one at most a field, in the order of test1's fields.
std::vector<FieldFault> fieldFaults(const QuestionRecord& q);

// The rule each text of the explanation breaks (magyarazat_en, magyarazat_hu).
std::vector<FieldFault> explanationFaults(const Explanation& explanation);

// The rule a text field breaks, if any.
std::optional<FieldRule> textFault(const QString& text);

} // namespace zv
