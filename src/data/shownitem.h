#pragma once

#include "data/topics.h"

#include <QString>

#include <array>
#include <optional>

namespace zv {

class RecordSet;

// The item a window has on show, as values: a sentence of test1, or a failed
// item of hiba1, which has no number, level or topic. As in the records, a null
// text or an empty optional is an empty field.
struct ShownItem {
    std::optional<int> number; // sorszam, the sentence number
    QString sentence; // mondat, with its gap
    std::array<QString, 4> options; // a to d
    QString solutionLetter; // felelet2, "A" to "D" as stored
    QString solutionText; // felelet1
    std::optional<int> level; // szint
    TopicKey topic;

    // The sentence as it reads solved, for the voice: the gap filled by the option the
    // solution letter names (by the solution text where the letter names none), as plain
    // text with its blanks tidied.
    QString solvedSentence() const;

    // The current row of test1 and of hiba1. Throw NoCurrentRow where no row stands.
    static ShownItem ofQuestion(const RecordSet& row);
    static ShownItem ofFailedItem(const RecordSet& row);
};

// The sentence with its gap "..." filled by the answer.
QString fillGap(const QString& sentence, const QString& answer);

} // namespace zv
