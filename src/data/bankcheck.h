#pragma once

#include "data/records.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace zv {

// The content checks a question bank passes before it ships (data/README.md
// gives the rules). The test suite runs them on the shipped bank, the bank
// tool on any bank a maintainer brings.

// One fault, with the sentence it was found in; none for a fault of the whole bank.
struct BankFault {
    std::optional<int> sorszam;
    QString text;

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

// The reviewed words the Hungarian dictionary does not know: one a line,
// "#" starts a comment. Throws QuestionBankError when the file cannot be read.
QSet<QString> readSpellingAllowList(const QString& path);

// The sentences with their gaps filled by the solution, read by Hunspell's
// Hungarian dictionary: each word it does not know and the list does not allow
// is a fault of the sentences it stands in.
struct SpellingCheck {
    bool ran = false;
    QString notRunReason; // why Hunspell could not read the bank, when it did not run
    BankFaults faults;
};
SpellingCheck checkSpelling(const std::vector<QuestionRecord>& questions, const QSet<QString>& allowed);

} // namespace zv
