#pragma once

#include "data/fieldrules.h"
#include "data/records.h"
#include "data/sqlite.h"

#include <QByteArray>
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

// The bank as text, the inverse of readQuestionBank: the header, then the
// sentences in the order given, an empty field as an empty cell. Throws
// QuestionBankError naming the sentence whose field the format cannot carry.
QByteArray questionBankText(const std::vector<QuestionRecord>& questions);

// What a text that breaks a rule for text fields holds, in the words of the bank's
// messages ("a TAB or a line break"); empty for the rules of other fields.
QString textFaultText(FieldRule rule);

// The sentences of a data file's test1 ordered by sentence number, those
// without a number last. Throws StoreError when the file cannot be read.
std::vector<QuestionRecord> readDataFileQuestions(const QString& path);

// Builds a new data file holding the sentences. A file already at `path` is
// replaced only once the new one is complete; on failure it is left as it was.
void writeDataFile(const QString& path, const std::vector<QuestionRecord>& questions);

} // namespace zv
