#include "bank/bankcheck.h"
#include "bank/questionbank.h"
#include "bank/spelling.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace zv;

namespace {

const QString bankPath = QStringLiteral(ZV_SOURCE_DIR "/data/test1.tsv");

const std::vector<QuestionRecord>& bank()
{
    static const std::vector<QuestionRecord> questions = readQuestionBank(bankPath);
    return questions;
}

std::string described(const BankFaults& faults)
{
    QStringList lines;
    for (const BankFault& fault : faults)
        lines << fault.describe();
    return lines.join('\n').toStdString();
}

TEST(ShippedBank, PassesTheContentChecks)
{
    const BankFaults faults = contentFaults(bank());
    EXPECT_TRUE(faults.empty()) << described(faults);
}

// The sentences with their gaps filled by the correct option are checked by
// the Hungarian dictionary; proper names it does not know are allowed by list.
TEST(ShippedBank, IsSpelledCorrectly)
{
    const SpellingCheck check
        = checkSpelling(bank(), readSpellingAllowList(ZV_SOURCE_DIR "/data/spelling-allow.txt"));
    ASSERT_TRUE(check.ran) << check.notRunReason.toStdString()
                           << " (hunspell with the hu_HU dictionary is needed; scripts/setup installs it)";
    EXPECT_TRUE(check.faults.empty()) << described(check.faults);
}

// What a maintainer brings back from the editor must come out as the reviewed text.
TEST(ShippedBank, ExportsAsItsTextByteForByte)
{
    QFile text(bankPath);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(questionBankText(readDataFileQuestions(ZV_SHIPPED_DATA_FILE)), text.readAll());
}

const QByteArray header
    = "sorszam\tszint\tkulcs1\tkulcs2\tsorrend2\tfelelet2\tfelelet1\tmondat\ta\tb\tc\td\n";

TEST(BankText, RoundTripKeepsEmptyCellsAndOrdersBySentenceNumber)
{
    // Empty cells come back empty; a data file's rows leave in order of number.
    const QByteArray second = "2\t\t2\t0\t20\tB\t\tKét ... van.\tx\ty\tz\tw\n";
    const QByteArray first = "1\t1\t1\ta\t10\tA\tx\t...\tx\t\tz\tw\n";
    QTemporaryDir dir;
    QFile file(dir.filePath("bank.tsv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header + second + first);
    file.close();

    const QString dataFile = dir.filePath("zv_data.mdb");
    writeDataFile(dataFile, readQuestionBank(file.fileName()));
    const std::vector<QuestionRecord> questions = readDataFileQuestions(dataFile);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[1].felelet1.isNull());
    EXPECT_FALSE(questions[1].szint.has_value());
    EXPECT_EQ(questionBankText(questions), header + first + second);
}

TEST(BankText, RefusesAFieldTheTextCannotCarry)
{
    QuestionRecord q;
    q.sorszam = 7;
    q.mondat = "Két\tsor";
    try {
        questionBankText({q});
        ADD_FAILURE() << "a TAB was written into a cell";
    } catch (const QuestionBankError& error) {
        EXPECT_STREQ(
            error.what(), "sentence 7: mondat holds a TAB or a line break, which the text form cannot carry");
    }
}

TEST(BankText, AFailedImportLeavesTheOldDataFileAsItWas)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath("zv_data.mdb");
    QuestionRecord good;
    good.sorszam = 1;
    writeDataFile(dataFile, {good});
    QuestionRecord bad = good;
    bad.felelet2 = "AB"; // the store takes one letter only
    EXPECT_THROW(writeDataFile(dataFile, {good, bad}), StoreError);
    EXPECT_EQ(readDataFileQuestions(dataFile).size(), 1u);
    EXPECT_FALSE(QFile::exists(dataFile + ".part"));
}

} // namespace
