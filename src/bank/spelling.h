#pragma once

#include "bank/bankcheck.h"
#include "bank/questionbank.h"

#include <QSet>
#include <QString>

#include <vector>

namespace zv {

// The spelling of a question bank, read by Hunspell with the Hungarian
// dictionary when it is installed.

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

// The Hungarian explanations of a bank that has them, read the same way.
SpellingCheck checkExplanationSpelling(const QuestionBank& bank, const QSet<QString>& allowed);

} // namespace zv
