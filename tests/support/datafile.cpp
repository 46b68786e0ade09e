/*
 * Makes data files for tests, reads back what the program left in them, and damages them on
 * purpose. A TestDataFile creates the file and fills it from rows such as sampleQuestion() builds.
 * The other functions take just a path and open the file themselves, so nothing but the file is
 * shared between them. Damage is done with plain file access, past SQLite.
 */
#include "support/datafile.h"

#include "data/database.h"
#include "data/records.h"
#include "data/schema.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace zv::testing {

TestDataFile::TestDataFile(
    const std::vector<QuestionRecord>& questions, const std::vector<FailedItemRecord>& failedItems)
    : m_path(m_dir.filePath("zv_data.mdb"))
{
    const Connection connection = createDataFile(m_path);
    insertQuestions(connection, questions);
    insertFailedItems(connection, failedItems);
}

QuestionRecord sampleQuestion(
    int sorszam, int szint, const QString& kulcs1, const QString& kulcs2, int sorrend2)
{
    const QString n = QString::number(sorszam);
    QuestionRecord q;
    q.sorszam = sorszam;
    q.mondat = "Sentence " + n + " ...";
    q.a = "a" + n;
    q.b = "b" + n;
    q.c = "c" + n;
    q.d = "d" + n;
    // The solution is stored twice, as text and as letter, and the two must agree: sentence 7 has
    // "b7" and "B".
    q.felelet1 = q.b;
    q.felelet2 = "B";
    q.szint = szint;
    q.kulcs1 = kulcs1;
    q.kulcs2 = kulcs2;
    q.sorrend2 = sorrend2;
    return q;
}

std::vector<QuestionRecord> questionsWithOrderKeys(const std::vector<int>& keys)
{
    std::vector<QuestionRecord> questions;
    // Keys {30, 10} give sentence 1 the key 30 and sentence 2 the key 10; no keys give no
    // sentences.
    for (size_t i = 0; i < keys.size(); ++i)
        questions.push_back(sampleQuestion(int(i) + 1, 1, "1", "0", keys[i]));
    return questions;
}

std::vector<int> orderKeysIn(const QString& path)
{
    RecordSet rows = Database::open(path).openSnapshot("test1");
    std::vector<int> keys;
    for (; !rows.eof(); rows.moveNext())
        keys.push_back(rows.value("sorrend2").toInt());
    return keys;
}

void damageTable(const QString& path, const char* table)
{
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        const Connection connection = openConnection(path);
        // Fetches the page on which the table's tree starts and the size of a page, both in one
        // row.
        Statement root(connection,
            "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
            "WHERE type = 'table' AND name = ?1");
        root.bind(1, QString::fromLatin1(table));
        root.step();
        page = root.column(0).toLongLong();
        pageSize = root.column(1).toLongLong();
    }
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    // SQLite counts pages from 1, so page 3 of 4096 bytes starts at 8192. The block above has
    // ended its statement and connection before the file is changed here.
    file.seek((page - 1) * pageSize);
    // The first byte of a tree page tells its type, and 0xFF is none of them, so SQLite reports
    // corruption when it reads the table.
    file.write(QByteArray(64, char(0xFF)));
}

QString damagedFileTextInHungarian(const QString& path)
{
    return QString::fromUtf16(
        u"A(z) %1 adatfájl megsérült, ezért nem használható. Cserélje le egy biztonsági "
        u"másolatára vagy a programmal kapott adatfájl egy friss másolatára.\n"
        u"database disk image is malformed")
        .arg(path);
}

void truncateFile(const QString& path, qint64 size)
{
    QFile(path).resize(size);
}

void killInside(const QString& program, const QStringList& arguments)
{
    QProcess helper;
    helper.start(program, arguments);
    ASSERT_TRUE(helper.waitForStarted());
    // Waits for a complete line, up to a minute at a time. If the helper exits early the wait
    // fails, and its error output goes into the message.
    while (!helper.canReadLine())
        ASSERT_TRUE(helper.waitForReadyRead(60000)) << helper.readAllStandardError().toStdString();
    ASSERT_EQ(helper.readLine(), "inside\n");
    helper.kill();
    ASSERT_TRUE(helper.waitForFinished());
    // A helper that had ended by itself would report NormalExit, so this proves the kill caught it
    // at work.
    EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit);
}

bool isIntact(const QString& path)
{
    Statement check(openConnection(path), "PRAGMA integrity_check");
    return check.step() && check.column(0).toString() == QLatin1String("ok");
}

QStringList recordedAnswers(const QString& path)
{
    Statement read(openConnection(path), "SELECT sorszam, mod, betu, jo FROM valasz ORDER BY rowid");
    QStringList answers;
    while (read.step())
        answers << QStringLiteral("%1|%2|%3|%4")
                       .arg(read.column(0).toString(), read.column(1).toString(), read.column(2).toString(),
                           read.column(3).toString());
    return answers;
}

} // namespace zv::testing
