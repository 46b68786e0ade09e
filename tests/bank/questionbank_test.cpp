/*
 * Checks the shipped bank text itself and the way bank text travels into a data file and back. The
 * first tests run the content, explanation and spelling checks on the real bank and compare the
 * export of the shipped data file with the text. The others build small data files in a temporary
 * folder, passing through readQuestionBank, writeDataFile, readDataFileBank and questionBankText
 * in that order, and compare bytes. The last two cover a field that cannot be written as text and
 * an import that fails.
 */
#include "bank/bankcheck.h"
#include "bank/questionbank.h"
#include "bank/spelling.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace zv;

namespace {

const QString bankPath = QStringLiteral(ZV_SOURCE_DIR "/data/test1.tsv");

const QuestionBank& bank()
{
    // Read on the first call and shared by the tests of this program. A read error then surfaces
    // inside a test instead of during static initialisation.
    static const QuestionBank shipped = readQuestionBank(bankPath);
    return shipped;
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
    const BankFaults faults = contentFaults(bank().questions);
    EXPECT_TRUE(faults.empty()) << described(faults);
}

TEST(ShippedBank, ExplainsEverySentenceInEnglishAndInHungarian)
{
    const BankFaults faults = explanationFaults(bank());
    EXPECT_TRUE(faults.empty()) << described(faults);
}

// The sentences with their gaps filled by the correct option, and the Hungarian explanations,
// are checked by the Hungarian dictionary; proper names it does not know are allowed by list.
TEST(ShippedBank, IsSpelledCorrectly)
{
    const QSet<QString> allowed = readSpellingAllowList(ZV_SOURCE_DIR "/data/spelling-allow.txt");
    // Both checks have run before the loop starts; if the first could not run, the assertion ends
    // the test without looking at the second.
    for (const SpellingCheck& check :
        {checkSpelling(bank().questions, allowed), checkExplanationSpelling(bank(), allowed)}) {
        ASSERT_TRUE(check.ran)
            << check.notRunReason.toStdString()
            << " (hunspell with the hu_HU dictionary is needed; scripts/setup installs it)";
        EXPECT_TRUE(check.faults.empty()) << described(check.faults);
    }
}

// What a maintainer brings back from the editor must come out as the reviewed text.
TEST(ShippedBank, ExportsAsItsTextByteForByte)
{
    QFile text(bankPath);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(questionBankText(readDataFileBank(ZV_SHIPPED_DATA_FILE)), text.readAll());
}

const QByteArray header
    = "sorszam\tszint\tkulcs1\tkulcs2\tsorrend2\tfelelet2\tfelelet1\tmondat\ta\tb\tc\td\n";

// The data file `zvbank import` builds in `dir` from the bank text.
QString dataFileBuiltFrom(const QTemporaryDir& dir, const QByteArray& bankText)
{
    QFile file(dir.filePath("bank.tsv"));
    // An ASSERT cannot stand here, since it returns without a value and this function has to
    // return the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bankText);
    // Closing writes out the buffered bytes, which readQuestionBank needs because it opens the
    // file by name.
    file.close();
    const QString dataFile = dir.filePath("zv_data.mdb");
    writeDataFile(dataFile, readQuestionBank(file.fileName()));
    return dataFile;
}

TEST(BankText, RoundTripKeepsEmptyCellsAndOrdersBySentenceNumber)
{
    // Empty cells come back empty; a data file's rows leave in order of number.
    const QByteArray second = "2\t\t2\t0\t20\tB\t\tKét ... van.\tx\ty\tz\tw\n";
    const QByteArray first = "1\t1\t1\ta\t10\tA\tx\t...\tx\t\tz\tw\n";
    QTemporaryDir dir;
    // The rows go in as 2 then 1, and the export at the end is expected as 1 then 2.
    const QString dataFile = dataFileBuiltFrom(dir, header + second + first);
    const QuestionBank read = readDataFileBank(dataFile);
    const std::vector<QuestionRecord>& questions = read.questions;
    ASSERT_EQ(questions.size(), 2u);
    // An empty cell must come back as null and not as some default; otherwise the export could not
    // tell a missing level from a given one.
    EXPECT_TRUE(questions[1].felelet1.isNull());
    EXPECT_FALSE(questions[1].szint.has_value());
    EXPECT_FALSE(read.explanations) << "a bank without the explanation columns gets no table of them";
    EXPECT_FALSE(hasExplanationTable(openConnection(dataFile)));
    EXPECT_EQ(questionBankText(read), header + first + second);
}

TEST(BankText, TheExplanationColumnsGoIntoTheirTableAndComeBackByteForByte)
{
    // Cuts off the line end so that the two extra columns join the same header line.
    const QByteArray withExplanations = header.chopped(1) + "\tmagyarazat_en\tmagyarazat_hu\n";
    const QByteArray second = "2\t1\t2\t0\t20\tB\ty\tKét ... van.\tx\ty\tz\tw\tPlural.\tTöbbes szám.\n";
    // The two TABs at the end are the empty explanation cells. No row is stored for this sentence,
    // yet the export has to write both cells again because the bank as a whole has the columns.
    const QByteArray first = "1\t1\t1\ta\t10\tA\tx\t...\tx\ty\tz\tw\t\t\n";
    QTemporaryDir dir;
    const QString dataFile = dataFileBuiltFrom(dir, withExplanations + first + second);
    const Connection connection = openConnection(dataFile);
    EXPECT_EQ(readExplanation(connection, 2), (Explanation {"Plural.", "Többes szám."}));
    EXPECT_FALSE(readExplanation(connection, 1)) << "empty cells keep no row";
    EXPECT_EQ(questionBankText(readDataFileBank(dataFile)), withExplanations + first + second);
}

TEST(BankText, RefusesAFieldTheTextCannotCarry)
{
    QuestionRecord q;
    q.sorszam = 7;
    // A TAB separates the cells of the text form, so writing this value as it stands would add a
    // column to the line.
    q.mondat = "Két\tsor";
    try {
        questionBankText({{q}, {}});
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
    // The first import succeeds and supplies the old file that the failed one must not touch.
    writeDataFile(dataFile, {{good}, {}});
    QuestionRecord bad = good;
    bad.felelet2 = "AB"; // the store takes one letter only
    EXPECT_THROW(writeDataFile(dataFile, {{good, bad}, {}}), StoreError);
    // The refused bank has two sentences, so a count of one shows that it did not take the place
    // of the first. The next line checks that no partial file stays beside it.
    EXPECT_EQ(readDataFileBank(dataFile).questions.size(), 1u);
    EXPECT_FALSE(QFile::exists(dataFile + ".part"));
}

} // namespace
