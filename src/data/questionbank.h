#pragma once

#include "data/records.h"
#include "data/sqlite.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace zv {

// The reviewable text form of the question bank (data/test1.tsv): a header
// line, then one TAB-separated sentence per line; see data/README.md.
class QuestionBankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks the bank; throws QuestionBankError naming the line at fault.
std::vector<QuestionRecord> readQuestionBank(const QString& path);

// Appends the sentences to test1, all in one transaction.
void insertQuestions(const Connection& connection, const std::vector<QuestionRecord>& questions);

// Appends failed items to hiba1, all in one transaction.
void insertFailedItems(const Connection& connection, const std::vector<FailedItemRecord>& items);

} // namespace zv
