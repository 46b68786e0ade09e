/*
 * Checks the data file made by the build against the bank text it comes from, and the reader of
 * that text against faulty lines. The first test opens the shipped file and compares its row
 * count, field order, indexes and order keys. The second writes small bank files and expects an
 * error that names the line.
 */
#include "bank/questionbank.h"
#include "data/database.h"
#include "data/schema.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace zv;

namespace {

// The data file the build puts beside the executable.
TEST(ShippedDataFile, HoldsTheBankWithItsIndexesAndPlaceholder)
{
    const Database db = Database::open(ZV_SHIPPED_DATA_FILE);
    const RecordSet questions = db.openSnapshot("test1");
    EXPECT_EQ(
        size_t(questions.recordCount()), readQuestionBank(ZV_SOURCE_DIR "/data/test1.tsv").questions.size());

    QStringList fields;
    for (const FieldInfo& field : questions.table().fields)
        fields << field.name;
    EXPECT_EQ(fields,
        QStringList({"sorszam", "mondat", "a", "b", "c", "d", "felelet1", "felelet2", "szint", "kulcs1",
            "kulcs2", "sorrend2"}));
    QMap<QString, std::pair<QString, bool>> indexes;
    // Collected by name, so the order of the indexes does not matter. A missing index reads back
    // as an empty pair and fails the comparison.
    for (const IndexInfo& index : questions.table().indexes)
        indexes[index.name] = {index.field, index.unique};
    EXPECT_EQ(indexes.value("sorszam"), std::make_pair(QString("sorszam"), false));
    EXPECT_EQ(indexes.value("sorrend"), std::make_pair(QString("sorrend2"), true));

    RecordSet failed = db.openSnapshot("hiba1");
    EXPECT_EQ(failed.recordCount(), 1) << "only the placeholder row";

    // A second snapshot, because the loop moves its position to the end.
    RecordSet rows = db.openSnapshot("test1");
    QSet<int> keys;
    for (; !rows.eof(); rows.moveNext())
        keys.insert(rows.value("sorrend2").toInt());
    // The set drops repeated keys, so equal sizes mean that no two rows share an order key.
    EXPECT_EQ(keys.size(), questions.recordCount());
}

TEST(QuestionBankFile, BadLinesAreRefusedWithTheirNumber)
{
    struct Case {
        const char* body;
        const char* message;
    };
    const char* header = "sorszam\tszint\tkulcs1\tkulcs2\tsorrend2\tfelelet2\tfelelet1\tmondat\ta\tb\tc\td\n";
    const Case cases[] = {
        {"1\t1\t2\t0\t10\tA\tx\t...\tx\ty\tz\tw\n1\t1\t2\t0\t10\tA\tx\t...\tx\ty\tz\tw\n",
            "line 3: sorrend2 10"},
        {"1\tone\t2\t0\t10\tA\tx\t...\tx\ty\tz\tw\n", "line 2: szint is not a whole number"},
        {"1\t1\t2\t0\t10\tA\n", "line 2: 6 columns"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        QFile file(dir.filePath("bank.tsv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(header) + c.body);
        file.close();
        try {
            readQuestionBank(file.fileName());
            // Reached only if the reader threw nothing.
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const QuestionBankError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
