#include "data/learnerrecord.h"

#include "data/recordset.h"
#include "data/texttable.h"

#include <QIODevice>

#include <algorithm>

namespace zv {

namespace {

// valasz: every answer; doboz: the box of each answered sentence and when it is due;
// teszt: the evaluated tests. napok (the answers of each of the learner's calendar days)
// and allas (the sentences answered and mastered) count by topic codes and level as the
// answers come, so that the progress window reads a few hundred rows, not every answer.
// Times are UTC in ISO 8601, which sort as text; a day is the learner's local one, as
// SQLite's 'localtime' gives it; empty codes and levels are '' and 0, which a key can hold.
// An earlier version counted UTC days in napi, which is counted anew into napok once.
const char* const recordSchema = R"sql(
CREATE TABLE IF NOT EXISTS valasz (
    ido     TEXT NOT NULL,
    sorszam INTEGER NOT NULL,
    mod     TEXT NOT NULL,
    betu    TEXT,
    jo      INTEGER NOT NULL
) STRICT;
CREATE TABLE IF NOT EXISTS doboz (
    sorszam  INTEGER PRIMARY KEY,
    doboz    INTEGER NOT NULL,
    utolso   TEXT NOT NULL,
    esedekes TEXT NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS valasz_sorszam ON valasz (sorszam);
CREATE INDEX IF NOT EXISTS doboz_esedekes ON doboz (esedekes);
CREATE INDEX IF NOT EXISTS doboz_utolso ON doboz (utolso);
CREATE TABLE IF NOT EXISTS napok (
    nap    TEXT NOT NULL,
    kulcs1 TEXT NOT NULL,
    kulcs2 TEXT NOT NULL,
    szint  INTEGER NOT NULL,
    jo     INTEGER NOT NULL,
    rossz  INTEGER NOT NULL,
    PRIMARY KEY (nap, kulcs1, kulcs2, szint)
) STRICT;
CREATE TABLE IF NOT EXISTS allas (
    kulcs1       TEXT NOT NULL,
    kulcs2       TEXT NOT NULL,
    szint        INTEGER NOT NULL,
    valaszolt    INTEGER NOT NULL,
    elsajatitott INTEGER NOT NULL,
    PRIMARY KEY (kulcs1, kulcs2, szint)
) STRICT;
CREATE TABLE IF NOT EXISTS teszt (
    ido      TEXT NOT NULL,
    mod      TEXT NOT NULL,
    tetelek  INTEGER NOT NULL,
    jo       INTEGER NOT NULL,
    szazalek INTEGER NOT NULL
) STRICT;
)sql";

const char* const insertAnswer = "INSERT INTO valasz (ido, sorszam, mod, betu, jo) VALUES (?, ?, ?, ?, ?)";
const char* const readBox = "SELECT doboz FROM doboz WHERE sorszam = ?";
const char* const keepBox
    = "INSERT INTO doboz (sorszam, doboz, utolso, esedekes) VALUES (?, ?, ?, ?) ON CONFLICT (sorszam) DO "
      "UPDATE "
      "SET doboz = excluded.doboz, utolso = excluded.utolso, esedekes = excluded.esedekes";
const char* const readTopic
    = "SELECT coalesce(kulcs1, ''), coalesce(kulcs2, ''), coalesce(szint, 0) FROM test1 "
      "WHERE sorszam = ? LIMIT 1";
const char* const countDay
    = "INSERT INTO napok (nap, kulcs1, kulcs2, szint, jo, rossz) VALUES (date(?, 'localtime'), ?, ?, ?, ?, "
      "?) "
      "ON CONFLICT DO UPDATE SET jo = jo + excluded.jo, rossz = rossz + excluded.rossz";
const char* const countStanding
    = "INSERT INTO allas (kulcs1, kulcs2, szint, valaszolt, elsajatitott) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT DO UPDATE SET valaszolt = valaszolt + excluded.valaszolt, "
      "elsajatitott = elsajatitott + excluded.elsajatitott";
// The answers to one sentence, by day, added under the filing given (or taken out, by a sign of -1).
const char* const countSentenceDays
    = "INSERT INTO napok (nap, kulcs1, kulcs2, szint, jo, rossz) SELECT date(ido, 'localtime'), ?2, ?3, ?4, "
      "?5 * sum(jo), ?5 * (count(*) - sum(jo)) FROM valasz WHERE sorszam = ?1 GROUP BY 1 "
      "ON CONFLICT DO UPDATE SET jo = jo + excluded.jo, rossz = rossz + excluded.rossz";
const char* const insertTest = "INSERT INTO teszt (ido, mod, tetelek, jo, szazalek) VALUES (?, ?, ?, ?, ?)";

// Each sentence number with the topic codes and level that test1 now files it under.
const QByteArray filings
    = "(SELECT sorszam, coalesce(min(kulcs1), '') AS kulcs1, coalesce(min(kulcs2), '') AS "
      "kulcs2, coalesce(min(szint), 0) AS szint FROM test1 GROUP BY sorszam)";
// What napok holds, counted from the answers.
const QByteArray answersByDay = "SELECT date(v.ido, 'localtime') AS nap, t.kulcs1, t.kulcs2, t.szint, "
                                "sum(v.jo) AS jo, count(*) - sum(v.jo) AS rossz FROM valasz v JOIN "
    + filings + " t ON t.sorszam = v.sorszam GROUP BY 1, 2, 3, 4";
// What allas holds, counted from the boxes.
const QByteArray standingOfBoxes
    = "SELECT t.kulcs1, t.kulcs2, t.szint, count(*), sum(d.doboz >= " + QByteArray::number(firstMasteredBox)
    + ") FROM doboz d JOIN " + filings + " t ON t.sorszam = d.sorszam GROUP BY 1, 2, 3";

const char* modeCode(AnswerMode mode)
{
    switch (mode) {
    case AnswerMode::Practice:
        return "practice";
    case AnswerMode::Test:
        return "test";
    case AnswerMode::Review:
        return "review";
    }
    return "";
}

QString storedTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QDateTime readTime(const QVariant& stored)
{
    QDateTime time = QDateTime::fromString(stored.toString(), Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

// The first of the recentDays days of the learner's calendar that end with today.
QDate firstRecentDay(const QDateTime& now)
{
    return now.toLocalTime().date().addDays(1 - recentDays);
}

// Calls `add` with the topic and level of each group row (codes in columns 0 and 1, level
// in 2) that belongs to the catalogue and the levels 1 to 3.
template<typename Add> void forEachTopicLevel(Statement& rows, Progress& progress, Add add)
{
    while (rows.step()) {
        const std::optional<int> topic = topicOf({rows.column(0).toString(), rows.column(1).toString()});
        const qint64 level = rows.column(2).toLongLong();
        if (topic && level >= 1 && level <= levelCount)
            add(progress.byTopic[*topic][level - 1], rows);
    }
}

QByteArray csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

} // namespace

LearnerRecord::LearnerRecord(Connection connection)
    : m_connection(std::move(connection))
{
}

bool LearnerRecord::hasTable(const char* name) const
{
    Statement find(m_connection, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?");
    find.bind(1, QString::fromLatin1(name));
    return find.step();
}

bool LearnerRecord::hasRecord() const
{
    return hasTable("valasz");
}

// Inside the caller's transaction, which marks the tables checked once it committed.
void LearnerRecord::createTables()
{
    if (m_tablesChecked)
        return;
    execute(m_connection, recordSchema);
    if (hasTable("napi"))
        recount();
}

// One write of the record: it gives up soon on another program's lock, makes the tables on the
// first write, and lands whole or not at all.
template<class Write> void LearnerRecord::writeRecord(Write write)
{
    const LockWait briefly(m_connection, recordLockWaitMs);
    Transaction transaction(m_connection);
    createTables();
    write();
    transaction.commit();
    m_tablesChecked = true;
}

// The record's tables alone are written: the windows' read of the question table stays.
void LearnerRecord::record(const Answer& answer)
{
    writeRecord([&] { keepAnswer(answer); });
}

void LearnerRecord::keepAnswer(const Answer& answer)
{
    Statement insert(m_connection, insertAnswer);
    insert.bind(1, storedTime(answer.time));
    insert.bind(2, answer.sorszam);
    insert.bind(3, QString::fromLatin1(modeCode(answer.mode)));
    insert.bind(4, answer.letter ? QVariant(QString(*answer.letter)) : QVariant());
    insert.bind(5, answer.right ? 1 : 0);
    insert.step();

    Statement read(m_connection, readBox);
    read.bind(1, answer.sorszam);
    const bool firstAnswer = !read.step();
    const int before = firstAnswer ? 1 : int(read.column(0).toLongLong());
    const SentenceBox after {answer.sorszam, boxAfterAnswer(before, answer.right), answer.time};
    Statement keep(m_connection, keepBox);
    keep.bind(1, answer.sorszam);
    keep.bind(2, after.box);
    keep.bind(3, storedTime(answer.time));
    keep.bind(4, storedTime(dueTime(after, answer.time)));
    keep.step();

    // A sentence no longer in the bank counts under no topic.
    Statement topic(m_connection, readTopic);
    topic.bind(1, answer.sorszam);
    if (topic.step()) {
        Statement day(m_connection, countDay);
        day.bind(1, storedTime(answer.time));
        Statement standing(m_connection, countStanding);
        for (int field = 0; field < 3; ++field) {
            day.bind(field + 2, topic.column(field));
            standing.bind(field + 1, topic.column(field));
        }
        day.bind(5, answer.right ? 1 : 0);
        day.bind(6, answer.right ? 0 : 1);
        day.step();
        const int wasMastered = !firstAnswer && before >= firstMasteredBox ? 1 : 0;
        standing.bind(4, firstAnswer ? 1 : 0);
        standing.bind(5, (after.box >= firstMasteredBox ? 1 : 0) - wasMastered);
        standing.step();
    }
}

void LearnerRecord::keepTest(const TestResult& result)
{
    writeRecord([&] {
        Statement insert(m_connection, insertTest);
        insert.bind(1, storedTime(result.time));
        insert.bind(2, result.mode);
        insert.bind(3, result.items);
        insert.bind(4, result.right);
        insert.bind(5, result.percent);
        insert.step();
    });
}

std::vector<SentenceBox> LearnerRecord::boxes() const
{
    std::vector<SentenceBox> all;
    if (!hasRecord())
        return all;
    Statement read(m_connection, "SELECT sorszam, doboz, utolso FROM doboz ORDER BY sorszam");
    while (read.step())
        all.push_back(
            {int(read.column(0).toLongLong()), int(read.column(1).toLongLong()), readTime(read.column(2))});
    return all;
}

// A sentence whose last answer lies ahead of the clock (set back) is due at once, so it never
// waits longer than its box's interval from now; dueTime() says the same.
std::vector<int> LearnerRecord::dueSentences(const QDateTime& now) const
{
    std::vector<int> due;
    if (!hasRecord())
        return due;
    Statement read(m_connection,
        "SELECT sorszam, CASE WHEN utolso > ?1 THEN ?1 ELSE esedekes END AS ready FROM doboz "
        "WHERE esedekes <= ?1 OR utolso > ?1 ORDER BY ready, sorszam");
    read.bind(1, storedTime(now));
    while (read.step())
        due.push_back(int(read.column(0).toLongLong()));
    return due;
}

int LearnerRecord::dueCount(const QDateTime& now) const
{
    if (!hasRecord())
        return 0;
    Statement count(m_connection,
        "SELECT (SELECT count(*) FROM doboz WHERE esedekes <= ?1) "
        "+ (SELECT count(*) FROM doboz WHERE utolso > ?1 AND esedekes > ?1)");
    count.bind(1, storedTime(now));
    count.step();
    return int(count.column(0).toLongLong());
}

std::vector<TestResult> LearnerRecord::tests() const
{
    std::vector<TestResult> all;
    if (!hasRecord())
        return all;
    Statement read(
        m_connection, "SELECT ido, mod, tetelek, jo, szazalek FROM teszt ORDER BY ido DESC, rowid DESC");
    while (read.step())
        all.push_back({readTime(read.column(0)), read.column(1).toString(), int(read.column(2).toLongLong()),
            int(read.column(3).toLongLong()), int(read.column(4).toLongLong())});
    return all;
}

Progress LearnerRecord::progress(const QDateTime& now) const
{
    Progress progress {};
    countBank(progress);
    const QDate firstDay = firstRecentDay(now);
    for (int day = 0; day < recentDays; ++day)
        progress.lastDays.push_back({firstDay.addDays(day)});
    if (!hasRecord())
        return progress;

    Statement standing(m_connection, "SELECT kulcs1, kulcs2, szint, valaszolt, elsajatitott FROM allas");
    forEachTopicLevel(standing, progress, [](TopicLevelProgress& cell, Statement& row) {
        cell.answered += int(row.column(3).toLongLong());
        cell.mastered += int(row.column(4).toLongLong());
    });

    // Until its first write, a file of an earlier version has its days counted from the answers.
    const QByteArray days = hasTable("napok") ? QByteArray("napok") : "(" + answersByDay + ")";
    Statement recent(m_connection,
        ("SELECT kulcs1, kulcs2, szint, sum(jo), sum(rossz) FROM " + days
            + " WHERE nap >= ?1 GROUP BY 1, 2, 3")
            .constData());
    recent.bind(1, firstDay.toString(Qt::ISODate));
    forEachTopicLevel(recent, progress, [](TopicLevelProgress& cell, Statement& row) {
        cell.recentRight += int(row.column(3).toLongLong());
        cell.recentAnswers += int(row.column(3).toLongLong() + row.column(4).toLongLong());
    });

    Statement byDay(m_connection,
        ("SELECT nap, sum(jo), sum(rossz) FROM " + days + " WHERE nap >= ?1 GROUP BY 1").constData());
    byDay.bind(1, firstDay.toString(Qt::ISODate));
    while (byDay.step()) {
        const qint64 day = firstDay.daysTo(QDate::fromString(byDay.column(0).toString(), Qt::ISODate));
        if (day < 0 || day >= recentDays)
            continue; // an answer given under a clock set ahead
        progress.lastDays[day].right = int(byDay.column(1).toLongLong());
        progress.lastDays[day].wrong = int(byDay.column(2).toLongLong());
    }
    return progress;
}

// From the question table as the windows read it, which is read once while the file is unchanged.
void LearnerRecord::countBank(Progress& progress) const
{
    RecordSet bank = RecordSet::open(m_connection, QStringLiteral("test1"), RecordSet::Type::Snapshot);
    for (bank.moveFirst(); !bank.eof(); bank.moveNext()) {
        const std::optional<int> topic
            = topicOf({bank.text(QStringLiteral("kulcs1")), bank.text(QStringLiteral("kulcs2"))});
        const qint64 level = bank.value(QStringLiteral("szint")).toLongLong();
        if (topic && level >= 1 && level <= levelCount)
            ++progress.byTopic[*topic][level - 1].inBank;
    }
}

void LearnerRecord::recount()
{
    if (!hasRecord())
        return;
    execute(m_connection, recordSchema);
    execute(m_connection,
        ("DELETE FROM allas; INSERT INTO allas (kulcs1, kulcs2, szint, valaszolt, elsajatitott) "
            + standingOfBoxes
            + "; DELETE FROM napok; INSERT INTO napok (nap, kulcs1, kulcs2, szint, jo, rossz) "
            + answersByDay)
            .constData());
    if (hasTable("napi"))
        execute(m_connection, "DROP TABLE napi");
}

bool LearnerRecord::hasAnswers(int sorszam) const
{
    if (!hasRecord())
        return false;
    Statement read(m_connection, readBox);
    read.bind(1, sorszam);
    return read.step();
}

void LearnerRecord::countSentence(int sorszam, int sign)
{
    Statement box(m_connection, readBox);
    box.bind(1, sorszam);
    Statement topic(m_connection, readTopic);
    topic.bind(1, sorszam);
    if (!box.step() || !topic.step())
        return;
    Statement standing(m_connection, countStanding);
    for (int field = 0; field < 3; ++field)
        standing.bind(field + 1, topic.column(field));
    standing.bind(4, sign);
    standing.bind(5, box.column(0).toLongLong() >= firstMasteredBox ? sign : 0);
    standing.step();
    // A file of an earlier version has its days counted anew, by the filings then, at its first answer.
    if (!hasTable("napok"))
        return;
    Statement days(m_connection, countSentenceDays);
    days.bind(1, sorszam);
    for (int field = 0; field < 3; ++field)
        days.bind(field + 2, topic.column(field));
    days.bind(5, sign);
    days.step();
}

RefiledSentence::RefiledSentence(
    const Connection& connection, std::optional<int> before, std::optional<int> after)
    : m_record(connection)
{
    const bool answeredBefore = before && m_record.hasAnswers(*before);
    if (after && m_record.hasAnswers(*after))
        m_answeredAfter = after;
    if (!answeredBefore && !m_answeredAfter)
        return;
    m_transaction.emplace(connection);
    if (answeredBefore)
        m_record.countSentence(*before, -1);
}

void RefiledSentence::commit()
{
    if (!m_transaction)
        return;
    if (m_answeredAfter)
        m_record.countSentence(*m_answeredAfter, 1);
    m_transaction->commit();
}

void LearnerRecord::exportCsv(QIODevice& out) const
{
    out.write("time,sentence,topic,level,mode,letter,right\n");
    if (!hasRecord())
        return;
    Statement read(m_connection,
        "SELECT v.ido, v.sorszam, t.kulcs1 || t.kulcs2, t.szint, v.mod, v.betu, v.jo FROM valasz v "
        "LEFT JOIN (SELECT sorszam, min(kulcs1) AS kulcs1, min(kulcs2) AS kulcs2, min(szint) AS szint "
        "FROM test1 GROUP BY sorszam) t ON t.sorszam = v.sorszam ORDER BY v.rowid");
    while (read.step()) {
        QByteArrayList fields;
        for (int column = 0; column < read.columnCount(); ++column)
            fields.append(csvField(read.column(column).toString()));
        out.write(fields.join(',') + '\n');
    }
}

// The tables go, also ones another program made with fields of its own; the next answer makes them anew.
void LearnerRecord::forget()
{
    const LockWait briefly(m_connection, recordLockWaitMs);
    Transaction transaction(m_connection);
    execute(m_connection,
        "DROP TABLE IF EXISTS valasz; DROP TABLE IF EXISTS doboz; DROP TABLE IF EXISTS napok; "
        "DROP TABLE IF EXISTS napi; DROP TABLE IF EXISTS allas; DROP TABLE IF EXISTS teszt;");
    transaction.commit();
    m_tablesChecked = false;
}

std::optional<QString> LearnerRecord::cannotWriteCause() const
{
    try {
        const LockWait briefly(m_connection, recordLockWaitMs);
        Transaction probe(m_connection);
        // The probe rolls back: it only asks whether the file takes the writes of an answer.
        execute(m_connection, recordSchema);
        for (const char* write : {insertAnswer, readBox, keepBox, readTopic, countDay, countStanding,
                 countSentenceDays, insertTest})
            Statement(m_connection, write);
        execute(m_connection, "DELETE FROM teszt WHERE 0");
    } catch (const StoreError& error) {
        return error.message();
    }
    return std::nullopt;
}

QString practiseDueItemsCaption(int count)
{
    constexpr LocalizedText caption {u"Practise the d&ue items (%1)",
        u"Az esedékes mondatok gyakorlás&a (%1)", u"Practicar las frases &pendientes (%1)",
        u"S'exercer aux phrases à &revoir (%1)"};
    return localized(caption).arg(count);
}

std::optional<int> sentenceNumberOf(
    const Connection& connection, const QString& sentence, const QString& solutionLetter)
{
    Statement read(connection,
        "SELECT sorszam FROM test1 WHERE (mondat = ?1 OR ' ' || mondat = ?1) AND felelet2 = ?2 "
        "AND sorszam IS NOT NULL LIMIT 1");
    read.bind(1, sentence);
    read.bind(2, solutionLetter);
    if (!read.step())
        return std::nullopt;
    return int(read.column(0).toLongLong());
}

} // namespace zv
