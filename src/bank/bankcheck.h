#pragma once

#include "data/records.h"

#include <QString>

#include <optional>
#include <vector>

namespace zv {

// The content checks a question bank passes before it ships (data/README.md
// gives the rules). The test suite runs them on the shipped bank, the bank
// tool on any bank a maintainer brings; the spelling check is in spelling.h.

// One fault, with the sentence it was found in; none for a fault of the whole bank.
struct BankFault {
    std::optional<int> sorszam;
    QString text;

    // A fault of the sentence, which is named by its text when it has no number.
    static BankFault inSentence(const QuestionRecord& q, const QString& text);

    QString describe() const; // "sentence 12: ..." or "bank: ..."
    bool operator==(const BankFault&) const = default;
};
using BankFaults = std::vector<BankFault>;

// Each sentence on its own (level, topic codes, solution, gap, options, order
// key range, cells the text form can carry) and the numbering: 1 to N, in
// order, without gaps or repeats.
BankFaults structureFaults(const std::vector<QuestionRecord>& questions);

// The spreads a drill needs: the bank's size, sentences for every topic, each
// level and each solution letter in proportion, the practice window's special selection.
BankFaults spreadFaults(const std::vector<QuestionRecord>& questions);

// Order keys distinct and spread evenly over 1 to 3000, so that every start
// of the presentation order reaches a fair mix.
BankFaults orderKeyFaults(const std::vector<QuestionRecord>& questions);

// All of the above.
BankFaults contentFaults(const std::vector<QuestionRecord>& questions);

struct QuestionBank;
// Every sentence explains its solution in English and in Hungarian, each text
// within the rules of an explanation; a bank without the columns lacks them all.
BankFaults explanationFaults(const QuestionBank& bank);

} // namespace zv
