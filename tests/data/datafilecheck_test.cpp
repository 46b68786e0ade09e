/*
 * Checks how Database::open judges a data file by its tables, fields and indexes. The tests build
 * a file in a temporary folder, change its schema through a connection of their own and open it
 * again. A refusal arrives as a StoreError, whose kind, file and cause are compared, the cause
 * word for word. The last test turns such errors into messages, whose language follows the global
 * langBase.
 */
#include "data/database.h"
#include "data/datafilecheck.h"
#include "data/explanations.h"
#include "data/runvalues.h"
#include "data/sqlite.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace zv;
using zv::testing::sampleQuestion;
using zv::testing::TestDataFile;

namespace {

// The error Database::open throws for `path`, or a failure when it opens the file.
StoreError openingError(const QString& path)
{
    // Only the throw matters here; a database that does open is dropped at once.
    try {
        Database::open(path);
    } catch (const StoreError& error) {
        return error;
    }
    // ADD_FAILURE marks the test as failed but lets it run on, so a placeholder error has to be
    // returned.
    ADD_FAILURE() << "opened " << path.toStdString();
    return StoreError(StoreError::Kind::Failed, "opened");
}

// The SQL run on a good file, and the exact cause the next opening must give.
struct AlteredSchema {
    const char* change;
    const char* missing;
};

// Each file passes its check first: a file changed since it passed is checked again.
TEST(DataFileCheck, RefusesAFileThatLacksATableFieldOrIndexAndSaysWhich)
{
    // A lost table is named alone, without its fields and indexes, and a view of the same name
    // does not replace it. Several losses are joined by commas, a field before its index. SQLite
    // refuses to drop an indexed column, so sorrend goes before sorrend2. An index that is no
    // longer unique counts as missing. The table magyarazat may be absent, but once there it needs
    // its fields.
    const AlteredSchema cases[] = {
        {"DROP TABLE test1", "TABLE test1"},
        {"ALTER TABLE test1 RENAME TO t; CREATE VIEW test1 AS SELECT * FROM t", "TABLE test1"},
        {"ALTER TABLE test1 DROP COLUMN felelet1", "test1.felelet1"},
        {"DROP INDEX sorrend; ALTER TABLE test1 DROP COLUMN sorrend2",
            "test1.sorrend2, UNIQUE INDEX sorrend ON test1 (sorrend2)"},
        {"DROP TABLE hiba1", "TABLE hiba1"},
        {"DROP INDEX sorrend", "UNIQUE INDEX sorrend ON test1 (sorrend2)"},
        {"DROP INDEX sorrend; CREATE INDEX sorrend ON test1 (sorrend2)",
            "UNIQUE INDEX sorrend ON test1 (sorrend2)"},
        {"DROP INDEX sorszam", "INDEX sorszam ON test1 (sorszam)"},
        {"CREATE TABLE magyarazat (sorszam INTEGER PRIMARY KEY, magyarazat_en TEXT)",
            "magyarazat.magyarazat_hu"},
    };
    for (const AlteredSchema& c : cases) {
        // A new file for each case, so that the changes do not add up.
        const TestDataFile file({sampleQuestion(1, 1, "1", "a", 10)});
        Database::open(file.path());
        execute(openConnection(file.path()), c.change);
        const StoreError error = openingError(file.path());
        EXPECT_EQ(error.kind(), StoreError::Kind::NotADataFile) << c.change;
        EXPECT_EQ(error.file(), file.path()) << c.change;
        EXPECT_EQ(error.cause(), c.missing) << c.change;
    }
}

TEST(DataFileCheck, AcceptsAFileWithOrWithoutTheTableOfExplanations)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "a", 10)});
    EXPECT_NO_THROW(Database::open(file.path()));
    // The schema the program itself uses for explanations has to satisfy the check too.
    execute(openConnection(file.path()), explanationSchema);
    EXPECT_NO_THROW(Database::open(file.path()));
}

TEST(DataFileCheck, AnEmptyFileLacksBothTables)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zv_data.mdb");
    QFile empty(path);
    // Opening for writing creates a file of zero bytes. SQLite takes that as a database without
    // tables, so the refusal comes from the schema check and not from SQLite.
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const StoreError error = openingError(path);
    EXPECT_EQ(error.kind(), StoreError::Kind::NotADataFile);
    EXPECT_EQ(error.cause(), "TABLE test1, TABLE hiba1");
    EXPECT_EQ(QFile(path).size(), 0) << "the check writes nothing into the file";
}

// Another program may spell the types as SQLite allows; affinity decides, not the spelling.
TEST(DataFileCheck, NumberFieldsAreKnownByTheirAffinity)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zv_data.mdb");
    // In SQLite a type containing INT, such as SMALLINT, has integer affinity, and one containing
    // CHAR has text affinity.
    execute(createConnection(path), R"sql(
        CREATE TABLE test1 (sorszam SMALLINT, mondat VARCHAR(255), a TEXT, b TEXT, c TEXT, d TEXT,
            felelet1 TEXT, felelet2 CHAR(1), szint INT, kulcs1 TEXT, kulcs2 TEXT, sorrend2 SMALLINT);
        CREATE INDEX sorszam ON test1 (sorszam);
        CREATE UNIQUE INDEX sorrend ON test1 (sorrend2);
        CREATE TABLE hiba1 (hiba TEXT, mondat TEXT, a TEXT, b TEXT, c TEXT, d TEXT, felelet1 TEXT,
            felelet2 TEXT);
        INSERT INTO test1 (sorszam, szint, sorrend2) VALUES (1, 2, 900), (2, 1, 10), (3, 2, 100);
    )sql");
    RecordSet rows = Database::open(path).openSnapshot("test1");
    // Keeps sentences 1 and 3, with 900 and 100. Compared as text both would come before "99" and
    // the filter would keep neither.
    rows.setFilter("szint = 2 And sorrend2 > 99");
    rows.setSort("sorrend2");
    RecordSet selected = rows.snapshot();
    ASSERT_EQ(selected.recordCount(), 2);
    EXPECT_EQ(selected.value("sorszam").toInt(), 3) << "100 sorts before 900 as a number";

    // A number field whose type holds text is refused, naming the field.
    execute(createConnection(path), R"sql(
        ALTER TABLE test1 RENAME COLUMN szint TO old;
        ALTER TABLE test1 ADD COLUMN szint TEXT;
    )sql");
    // A field of the wrong kind is named with the type it needs, a missing one by its name alone.
    EXPECT_EQ(openingError(path).cause(), "test1.szint INTEGER");
}

TEST(DataFileCheck, MessagesNameTheFileAndTheCauseInTheWorkingLanguage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("zv_data.mdb");
    const StoreError cannotOpen = openingError(missing);
    QFile empty(dir.filePath("empty.mdb"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const StoreError notADataFile = openingError(empty.fileName());

    // Both errors were caught before the language is set: the text is made at the call, so one
    // error can be shown in either language. The cause itself is not translated.
    langBase = hungarianBase;
    EXPECT_EQ(dataFileErrorText(cannotOpen),
        QString::fromUtf16(u"A(z) %1 adatfájl nem nyitható meg.\nthe file does not exist").arg(missing));
    EXPECT_EQ(dataFileErrorText(notADataFile),
        QString::fromUtf16(u"A(z) %1 fájl nem Zelvano-adatfájl. Hiányzik belőle: TABLE test1, TABLE hiba1.")
            .arg(empty.fileName()));
    langBase = englishBase;
    EXPECT_EQ(dataFileErrorText(notADataFile),
        QStringLiteral("The file %1 is not a Zelvano data file. It lacks: TABLE test1, TABLE hiba1.")
            .arg(empty.fileName()));
}

} // namespace
