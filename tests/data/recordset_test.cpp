/*
 * Checks the record sets that stand between the program and its SQLite file. A set is opened from
 * a Database as a snapshot, dynaset or table, keeps a cursor with a flag for each end, and writes
 * through edit or addNew, setValue and then update; StoreError reports misuse and failed writes by
 * kind. RecordSource wraps a set and calls bound functions with the current row. The last two
 * tests cover when sets share one read of a table and when it must be read again. Outside writes
 * come through openConnection, which counts as this program, or through a bare SQLite connection,
 * which does not.
 */
#include "data/database.h"
#include "data/recordsource.h"
#include "data/sqlite.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

using namespace zv;
using zv::testing::sampleQuestion;
using zv::testing::TestDataFile;
using Kind = StoreError::Kind;

namespace {

// Only a StoreError is caught; another exception leaves the test body and is reported by
// GoogleTest. The checks do not abort, so the test goes on after a mismatch.
#define EXPECT_STORE_ERROR(statement, expectedKind)                                                          \
    try {                                                                                                    \
        statement;                                                                                           \
        ADD_FAILURE() << #statement " did not throw";                                                        \
    } catch (const StoreError& error) {                                                                      \
        EXPECT_EQ(error.kind(), expectedKind) << error.message().toStdString();                              \
    }

// Three sentences inserted out of number order, so insertion, number and order-key orders all differ.
class RecordStore : public ::testing::Test {
protected:
    // The arguments end up as sorszam, szint, kulcs1, kulcs2 and sorrend2. Insertion order is 2,
    // 5, 3, number order 2, 3, 5 and order-key order 5, 3, 2, so a result shows which order was
    // used.
    TestDataFile file {{sampleQuestion(2, 1, "1", "a", 300), sampleQuestion(5, 2, "2", "0", 100),
        sampleQuestion(3, 3, "1", "b", 200)}};
    // Must stay declared after file: members are initialised in declaration order, and this one
    // needs the path.
    Database db = Database::open(file.path());

    // Walks the set and leaves its cursor past the last row. The count is tested first because
    // moveFirst throws on an empty set.
    static std::vector<int> numbers(RecordSet& rows)
    {
        std::vector<int> result;
        if (rows.recordCount() == 0)
            return result;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            result.push_back(rows.value("sorszam").toInt());
        return result;
    }
};

// Another program's write to the file: through a connection that is not this program's.
void writeAsAnotherProgram(const QString& path, const char* sql)
{
    sqlite3* other = nullptr;
    // Without the create flag a wrong path fails here instead of producing an empty database.
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);
}

TEST(DataFile, OpeningFailsWithThePathAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("zv_data.mdb");
    const QString notADatabase = dir.filePath("text.mdb");
    QFile text(notADatabase);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a data file, just some text that fills more than a header would need");
    text.close();

    for (const QString& path : {missing, notADatabase, dir.path()}) {
        try {
            Database::open(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const StoreError& error) {
            EXPECT_EQ(error.kind(), Kind::CannotOpen);
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
    }
    // SQLite creates a missing file when opened in its default mode; a mistyped path must not
    // leave an empty data file.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(RecordStore, MovesSetFlagsOneStepPastAnEndAndFailBeyond)
{
    RecordSet rows = db.openSnapshot("Test1");
    ASSERT_EQ(rows.recordCount(), 3);
    EXPECT_FALSE(rows.bof());
    EXPECT_EQ(rows.absolutePosition(), 0);

    rows.moveLast();
    EXPECT_EQ(rows.absolutePosition(), 2);
    // The end is a position of its own: eof is set, there is no row to read and the position is
    // -1. One more step forward throws, one step back returns to the last row.
    rows.moveNext();
    EXPECT_TRUE(rows.eof());
    EXPECT_FALSE(rows.bof());
    EXPECT_EQ(rows.absolutePosition(), -1);
    EXPECT_STORE_ERROR(rows.value("mondat"), Kind::NoCurrentRow);
    EXPECT_STORE_ERROR(rows.moveNext(), Kind::NoCurrentRow);
    rows.movePrevious();
    EXPECT_EQ(rows.value("sorszam").toInt(), 3) << "back from the end stands on the last row";

    rows.moveFirst();
    rows.movePrevious();
    EXPECT_TRUE(rows.bof());
    EXPECT_STORE_ERROR(rows.movePrevious(), Kind::NoCurrentRow);
    rows.moveNext();
    EXPECT_EQ(rows.value("sorszam").toInt(), 2) << "forward from the begin stands on the first row";
}

TEST(RecordStoreEmpty, BothFlagsAndNoRowToMoveTo)
{
    TestDataFile file;
    // The Database is a temporary that is gone after this statement, so the set has to work
    // without it.
    RecordSet rows = Database::open(file.path()).openSnapshot("test1");
    EXPECT_TRUE(rows.bof());
    EXPECT_TRUE(rows.eof());
    EXPECT_EQ(rows.recordCount(), 0);
    EXPECT_STORE_ERROR(rows.moveFirst(), Kind::NoCurrentRow);
    EXPECT_STORE_ERROR(rows.moveLast(), Kind::NoCurrentRow);
    EXPECT_STORE_ERROR(rows.moveNext(), Kind::NoCurrentRow);
    EXPECT_STORE_ERROR(rows.movePrevious(), Kind::NoCurrentRow);
}

TEST_F(RecordStore, NamesMatchWithoutRegardToCase)
{
    RecordSet rows = db.openSnapshot("TEST1");
    EXPECT_EQ(rows.value("Sorszam").toInt(), 2);
    EXPECT_EQ(rows.text("KULCS1"), "1");
    EXPECT_STORE_ERROR(rows.value("nosuchfield"), Kind::UnknownName);
    EXPECT_STORE_ERROR(db.openSnapshot("test2"), Kind::UnknownName);
}

TEST_F(RecordStore, FindNextSearchesAfterTheCurrentRow)
{
    RecordSet rows = db.openSnapshot("test1");
    // kulcs1 is 1, 2, 1 in row order. The first row matches but is skipped, so the search stops at
    // sentence 3; after that row there is nothing left to find.
    rows.findNext("kulcs1 = '1'");
    EXPECT_FALSE(rows.noMatch());
    EXPECT_EQ(rows.value("sorszam").toInt(), 3) << "the first row itself is not a candidate";
    rows.findNext("kulcs1 = '1'");
    EXPECT_TRUE(rows.noMatch());
    EXPECT_EQ(rows.value("sorszam").toInt(), 3) << "a failed find leaves the cursor where it was";
    // findFirst starts from the top again and does consider the first row, wherever the cursor
    // stands.
    rows.findFirst("Kulcs1 = '1'");
    EXPECT_EQ(rows.value("sorszam").toInt(), 2);
    EXPECT_STORE_ERROR(rows.findFirst("sorszam = 1; DROP TABLE test1"), Kind::BadCriteria);
}

TEST_F(RecordStore, SeekFindsAnEqualKeyOrLeavesNoCurrentRow)
{
    RecordSet table = db.openTable("test1");
    // In index order the rows are 2, 3, 5; in insertion order the last would be sentence 3.
    table.setIndex("sorszam");
    table.moveLast();
    EXPECT_EQ(table.value("sorszam").toInt(), 5) << "the last row in index order has the largest number";

    table.seek(3.0f);
    EXPECT_FALSE(table.noMatch());
    EXPECT_EQ(table.text("kulcs2"), "b");

    // 4 lies between the keys 3 and 5. Seek does not settle on a neighbour, and unlike a failed
    // find it gives up the current row.
    table.seek(4);
    EXPECT_TRUE(table.noMatch());
    EXPECT_FALSE(table.hasCurrentRow());
    EXPECT_STORE_ERROR(table.value("mondat"), Kind::NoCurrentRow);
    EXPECT_STORE_ERROR(table.setIndex("nosuchindex"), Kind::UnknownName);
}

TEST_F(RecordStore, SortAndFilterApplyToTheNextSnapshotOnly)
{
    RecordSet all = db.openSnapshot("test1");
    // setSort only notes the order for a set later made with snapshot(); this one keeps its rows
    // as they are.
    all.setSort("sorrend2");
    EXPECT_EQ(numbers(all), (std::vector<int> {2, 5, 3})) << "a snapshot never reorders itself";

    RecordSet sorted = all.snapshot();
    EXPECT_EQ(numbers(sorted), (std::vector<int> {5, 3, 2}));
    sorted.setFilter("szint >= 2");
    EXPECT_EQ(numbers(sorted), (std::vector<int> {5, 3, 2}));
    RecordSet filtered = sorted.snapshot();
    EXPECT_EQ(filtered.absolutePosition(), 0) << "a new snapshot stands on its first row";
    EXPECT_EQ(numbers(filtered), (std::vector<int> {5, 3})) << "the filter keeps the sort of its source";

    RecordSet bad = db.openSnapshot("test1");
    // The name is accepted here and looked up when the snapshot is made, so that is where the
    // error comes.
    bad.setSort("nosuchfield");
    EXPECT_STORE_ERROR(bad.snapshot(), Kind::UnknownName);
}

TEST_F(RecordStore, SnapshotIsUnchangedByLaterWritesAndRefusesWrites)
{
    RecordSet snapshot = db.openSnapshot("test1");
    RecordSet live = db.openDynaset("test1");
    // live changes sentence 2 and deletes sentence 3, both of which the snapshot already holds.
    live.edit();
    live.setValue("mondat", "changed");
    live.update();
    live.moveLast();
    live.remove();

    EXPECT_EQ(snapshot.recordCount(), 3);
    EXPECT_EQ(snapshot.text("mondat"), "Sentence 2 ...");
    EXPECT_STORE_ERROR(snapshot.edit(), Kind::ReadOnly);
    EXPECT_STORE_ERROR(snapshot.remove(), Kind::ReadOnly);
    EXPECT_EQ(db.openSnapshot("test1").text("mondat"), "changed");
    EXPECT_EQ(db.openSnapshot("test1").recordCount(), 2);
}

TEST_F(RecordStore, UpdateRejectsARepeatedOrderKeyAndKeepsTheEditOpen)
{
    RecordSet rows = db.openDynaset("test1");
    rows.edit();
    // 100 is the order key of sentence 5, while the current row is sentence 2. The open edit lets
    // the caller correct the value and call update again without a new edit.
    rows.setValue("sorrend2", 100);
    EXPECT_STORE_ERROR(rows.update(), Kind::DuplicateKey);
    EXPECT_TRUE(rows.isEditing());
    rows.setValue("sorrend2", 101);
    rows.update();
    EXPECT_EQ(db.openSnapshot("test1").value("sorrend2").toInt(), 101);
}

TEST_F(RecordStore, UpdateRejectsValuesTheFieldTypesDoNotHold)
{
    struct Case {
        const char* field;
        QVariant value;
    };
    const Case cases[]
        = {{"szint", "abc"}, {"sorszam", 2.5}, {"sorrend2", 40000}, {"kulcs1", "ab"}, {"felelet2", "AB"}};
    RecordSet rows = db.openDynaset("test1");
    for (const Case& c : cases) {
        // setValue takes these unfit values without complaint and update checks them. The failed
        // update leaves the edit open, so cancelUpdate ends it before the next round.
        rows.edit();
        rows.setValue(c.field, c.value);
        EXPECT_STORE_ERROR(rows.update(), Kind::InvalidValue);
        rows.cancelUpdate();
    }
    rows.edit();
    rows.setValue("szint", "2"); // text that is a whole number is taken as the number
    rows.update();
    EXPECT_EQ(rows.value("szint").typeId(), QMetaType::LongLong);
    EXPECT_STORE_ERROR(rows.setValue("szint", 1), Kind::NotEditing);
}

TEST_F(RecordStore, AddNewAppendsAndKeepsTheCurrentRow)
{
    RecordSet rows = db.openDynaset("test1");
    // Stands on sentence 5, so the check after update can tell that adding a row did not move the
    // cursor.
    rows.moveNext();
    rows.addNew();
    EXPECT_TRUE(rows.value("mondat").isNull()) << "a new row starts empty";
    rows.setValue("sorszam", 6);
    rows.setValue("sorrend2", 50);
    rows.update();
    EXPECT_EQ(rows.value("sorszam").toInt(), 5);
    EXPECT_EQ(rows.recordCount(), 4);
    rows.moveLast();
    EXPECT_EQ(rows.value("sorszam").toInt(), 6);
}

TEST_F(RecordStore, DeleteLeavesNoCurrentRowUntilTheNextMove)
{
    RecordSet rows = db.openDynaset("test1");
    rows.remove();
    EXPECT_FALSE(rows.hasCurrentRow());
    EXPECT_STORE_ERROR(rows.value("sorszam"), Kind::NoCurrentRow);
    // The gap left by sentence 2 keeps its place: moving on lands on sentence 5 and does not skip
    // it.
    rows.moveNext();
    EXPECT_EQ(rows.value("sorszam").toInt(), 5);
    rows.moveLast();
    rows.remove();
    rows.moveNext();
    EXPECT_TRUE(rows.eof()) << "deleting the last row and moving on reaches the end, not an error";
    EXPECT_EQ(rows.recordCount(), 1);
}

TEST_F(RecordStore, WritesToARowThatAnotherProgramDeletedReportTheRowGone)
{
    RecordSet rows = db.openDynaset("test1");
    // rows was read before this, so it still lists sentences 2 and 5; the loss shows only when a
    // write reaches the file.
    execute(openConnection(file.path()), "DELETE FROM test1 WHERE sorszam IN (2, 5)");
    rows.edit();
    rows.setValue("sorrend2", 700);
    EXPECT_STORE_ERROR(rows.update(), Kind::RowGone);
    rows.cancelUpdate();
    rows.moveNext();
    EXPECT_STORE_ERROR(rows.remove(), Kind::RowGone);
    EXPECT_EQ(rows.recordCount(), 3) << "the set keeps the rows it could not delete";
    EXPECT_EQ(db.openSnapshot("test1").recordCount(), 1);
}

TEST_F(RecordStore, RecordSourceBindingsFollowTheRow)
{
    RecordSource source("test1", nullptr);
    source.setDatabaseName(file.path());
    QString shown;
    // The function runs on open, on a move to a row and on refresh, which goes back to the first
    // row.
    source.bindRow([&](const RecordSet& row) { shown = row.text("mondat"); });
    EXPECT_STORE_ERROR(source.recordset(), Kind::NoCurrentRow);

    source.open();
    EXPECT_EQ(shown, "Sentence 2 ...");
    source.recordset().moveNext();
    EXPECT_EQ(shown, "Sentence 5 ...");
    source.refresh();
    EXPECT_EQ(shown, "Sentence 2 ...");
}

TEST_F(RecordStore, PastEitherEndRowViewsKeepTheRowTheyShowedAndTheStepBackLandsOnIt)
{
    const TestDataFile twoRows({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    RecordSource source("test1", nullptr);
    source.setDatabaseName(twoRows.path());
    QString sentence;
    QString optionA;
    source.bindRow([&](const RecordSet& row) {
        sentence = row.text("mondat");
        optionA = row.text("a");
    });
    source.open();
    RecordSet& rows = source.recordset();

    rows.moveLast();
    // No row is current here, so the strings must keep what the last row put into them. Stepping
    // back shows sentence 2 again, not sentence 1.
    rows.moveNext();
    ASSERT_TRUE(rows.eof());
    EXPECT_EQ(sentence, "Sentence 2 ...");
    EXPECT_EQ(optionA, "a2");
    rows.movePrevious();
    EXPECT_EQ(sentence, "Sentence 2 ...");
    EXPECT_EQ(rows.value("sorszam").toInt(), 2);

    rows.moveFirst();
    rows.movePrevious();
    ASSERT_TRUE(rows.bof());
    EXPECT_EQ(sentence, "Sentence 1 ...");
    EXPECT_EQ(optionA, "a1");
    rows.moveNext();
    EXPECT_EQ(optionA, "a1");
    EXPECT_EQ(rows.value("sorszam").toInt(), 1);
}

} // namespace

// Sets opened on a table share one read of it while it is unchanged: this program's writes to
// another table keep it, another program's change, whatever it touched, does not.
TEST_F(RecordStore, ATableIsReadAgainOnlyWhenItMayHaveChanged)
{
    const RecordSet first = db.openSnapshot("test1");
    RecordSet failedItems = db.openDynaset("hiba1");
    failedItems.addNew();
    failedItems.setValue("hiba", "A");
    failedItems.update();
    FailedItemRecord item;
    item.hiba = "B";
    insertFailedItems(openConnection(file.path()), {item});
    EXPECT_TRUE(db.openSnapshot("test1").sharesReadWith(first)) << "writes to hiba1 keep the read of test1";
    EXPECT_EQ(db.openSnapshot("hiba1").recordCount(), 3);

    // The write touches hiba1 alone, yet test1 is read again too, since a change from outside is
    // not traced to a table.
    writeAsAnotherProgram(file.path(), "INSERT INTO hiba1 (hiba) VALUES ('C')");
    EXPECT_FALSE(db.openSnapshot("test1").sharesReadWith(first));
    EXPECT_EQ(db.openSnapshot("hiba1").recordCount(), 4);
}

// After a set's own write its rows are the table's read; a set that read the table before
// another write reads it again, and every write is in what it then holds.
TEST_F(RecordStore, ASetsOwnWriteBecomesTheTablesReadAndEveryOtherWriteIsSeen)
{
    RecordSet live = db.openDynaset("test1");
    live.edit();
    live.setValue("mondat", "edited");
    live.update();
    RecordSet afterOwnWrite = db.openSnapshot("test1");
    EXPECT_TRUE(afterOwnWrite.sharesReadWith(live));
    EXPECT_EQ(afterOwnWrite.text("mondat"), "edited");

    execute(openConnection(file.path()), "UPDATE test1 SET mondat = 'by a statement' WHERE sorszam = 5");
    writeAsAnotherProgram(file.path(), "UPDATE test1 SET mondat = 'by another program' WHERE sorszam = 3");
    // live was read before the two writes above. Its update writes szint for sentence 5, but the
    // mondat it holds for that row is out of date, so its rows cannot serve as the table's read.
    live.moveNext();
    live.edit();
    live.setValue("szint", 3);
    live.update();

    RecordSet all = db.openSnapshot("test1");
    EXPECT_FALSE(all.sharesReadWith(live)) << "the set's rows no longer were the table";
    EXPECT_EQ(all.text("mondat"), "edited");
    all.moveNext();
    EXPECT_EQ(all.text("mondat"), "by a statement") << "an edit writes only the fields it set";
    EXPECT_EQ(all.value("szint").toInt(), 3);
    all.moveNext();
    EXPECT_EQ(all.text("mondat"), "by another program");
}
