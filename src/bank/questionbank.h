#pragma once

#include "data/explanations.h"
#include "data/fieldrules.h"
#include "data/records.h"
#include "data/sqlite.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace zv {

// The reviewable text form of the question bank (data/test1.tsv): a header
// line, then one TAB-separated sentence per line; see data/README.md.
class QuestionBankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sentences of a bank and, when the bank has the columns magyarazat_en and
// magyarazat_hu, the explanation of each, in the order of the sentences (an
// empty explanation where the cells are empty).
struct QuestionBank {
    std::vector<QuestionRecord> questions;
    std::optional<std::vector<Explanation>> explanations;
};

// Reads and checks the bank, with the explanation columns or without them;
// throws QuestionBankError naming the line at fault.
QuestionBank readQuestionBank(const QString& path);

// The bank as text, the inverse of readQuestionBank: the header, then the
// sentences in the order given, an empty field as an empty cell; the
// explanation columns when the bank has them. Throws QuestionBankError naming
// the sentence whose field the format cannot carry.
QByteArray questionBankText(const QuestionBank& bank);

// What a text that breaks a rule for text fields holds, in the words of the bank's
// messages ("a TAB or a line break"); empty for the rules of other fields.
QString textFaultText(FieldRule rule);

// The sentences of a data file's test1 ordered by sentence number, those
// without a number last, with their explanations when the file has a table of
// them. Throws StoreError when the file cannot be read.
QuestionBank readDataFileBank(const QString& path);

// Builds a new data file holding the bank, with a table of explanations when
// the bank has them. A file already at `path` is replaced only once the new one
// is complete; on failure it is left as it was. Throws QuestionBankError for an
// explanation that no sentence number can keep. `bankVersion` goes into the file,
// so that the program can tell a learner's copy of an older bank (see copyupgrade.h).
void writeDataFile(const QString& path, const QuestionBank& bank, int bankVersion = 0);

} // namespace zv
