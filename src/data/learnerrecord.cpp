#include "data/learnerrecord.h"

#include "data/texttable.h"

#include <QIODevice>

#include <algorithm>

namespace zv {

namespace {

// valasz: every answer; doboz: the box of each answered sentence; teszt: the evaluated tests.
// Times are UTC in ISO 8601, which sort as text.
const char* const recordSchema = R"sql(
CREATE TABLE IF NOT EXISTS valasz (
    ido     TEXT NOT NULL,
    sorszam INTEGER NOT NULL,
    mod     TEXT NOT NULL,
    betu    TEXT,
    jo      INTEGER NOT NULL
) STRICT;
CREATE INDEX IF NOT EXISTS valasz_ido ON valasz (ido);
CREATE TABLE IF NOT EXISTS doboz (
    sorszam INTEGER PRIMARY KEY,
    doboz   INTEGER NOT NULL,
    utolso  TEXT NOT NULL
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
    = "INSERT INTO doboz (sorszam, doboz, utolso) VALUES (?, ?, ?) "
      "ON CONFLICT (sorszam) DO UPDATE SET doboz = excluded.doboz, utolso = excluded.utolso";
const char* const insertTest = "INSERT INTO teszt (ido, mod, tetelek, jo, szazalek) VALUES (?, ?, ?, ?, ?)";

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

// The first moment of the recentDays days that end with today.
QDateTime recentStart(const QDateTime& now)
{
    return QDateTime(now.toUTC().date().addDays(1 - recentDays), QTime(0, 0), Qt::UTC);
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

bool LearnerRecord::hasRecord() const
{
    Statement find(m_connection, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'valasz'");
    return find.step();
}

void LearnerRecord::createTables()
{
    if (m_tablesChecked)
        return;
    execute(m_connection, recordSchema);
    m_tablesChecked = true;
}

void LearnerRecord::record(const Answer& answer)
{
    createTables();
    Transaction transaction(m_connection);
    Statement insert(m_connection, insertAnswer);
    insert.bind(1, storedTime(answer.time));
    insert.bind(2, answer.sorszam);
    insert.bind(3, QString::fromLatin1(modeCode(answer.mode)));
    insert.bind(4, answer.letter ? QVariant(QString(*answer.letter)) : QVariant());
    insert.bind(5, answer.right ? 1 : 0);
    insert.step();

    Statement read(m_connection, readBox);
    read.bind(1, answer.sorszam);
    const int box = boxAfterAnswer(read.step() ? int(read.column(0).toLongLong()) : 1, answer.right);
    Statement keep(m_connection, keepBox);
    keep.bind(1, answer.sorszam);
    keep.bind(2, box);
    keep.bind(3, storedTime(answer.time));
    keep.step();
    transaction.commit();
}

void LearnerRecord::keepTest(const TestResult& result)
{
    createTables();
    Statement insert(m_connection, insertTest);
    insert.bind(1, storedTime(result.time));
    insert.bind(2, result.mode);
    insert.bind(3, result.items);
    insert.bind(4, result.right);
    insert.bind(5, result.percent);
    insert.step();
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

std::vector<int> LearnerRecord::dueSentences(const QDateTime& now) const
{
    std::vector<std::pair<QDateTime, int>> due;
    for (const SentenceBox& sentence : boxes()) {
        if (isDue(sentence, now))
            due.push_back({dueTime(sentence, now), sentence.sorszam});
    }
    std::sort(due.begin(), due.end());
    std::vector<int> numbers;
    numbers.reserve(due.size());
    for (const auto& [time, sorszam] : due)
        numbers.push_back(sorszam);
    return numbers;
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
    Statement bank(m_connection, "SELECT kulcs1, kulcs2, szint, count(*) FROM test1 GROUP BY 1, 2, 3");
    forEachTopicLevel(bank, progress,
        [](TopicLevelProgress& cell, Statement& row) { cell.inBank += int(row.column(3).toLongLong()); });

    const QDateTime start = recentStart(now);
    for (int day = 0; day < recentDays; ++day)
        progress.lastDays.push_back({start.date().addDays(day)});
    if (!hasRecord())
        return progress;

    Statement answered(m_connection,
        "SELECT t.kulcs1, t.kulcs2, t.szint, count(*), sum(d.doboz >= ?) "
        "FROM doboz d JOIN test1 t ON t.sorszam = d.sorszam GROUP BY 1, 2, 3");
    answered.bind(1, firstMasteredBox);
    forEachTopicLevel(answered, progress, [](TopicLevelProgress& cell, Statement& row) {
        cell.answered += int(row.column(3).toLongLong());
        cell.mastered += int(row.column(4).toLongLong());
    });

    Statement recent(m_connection,
        "SELECT t.kulcs1, t.kulcs2, t.szint, count(*), sum(v.jo) "
        "FROM valasz v JOIN test1 t ON t.sorszam = v.sorszam WHERE v.ido >= ? GROUP BY 1, 2, 3");
    recent.bind(1, storedTime(start));
    forEachTopicLevel(recent, progress, [](TopicLevelProgress& cell, Statement& row) {
        cell.recentAnswers += int(row.column(3).toLongLong());
        cell.recentRight += int(row.column(4).toLongLong());
    });

    Statement days(
        m_connection, "SELECT substr(ido, 1, 10), sum(jo), count(*) FROM valasz WHERE ido >= ? GROUP BY 1");
    days.bind(1, storedTime(start));
    while (days.step()) {
        const qint64 day = start.date().daysTo(QDate::fromString(days.column(0).toString(), Qt::ISODate));
        if (day < 0 || day >= recentDays)
            continue; // an answer given under a clock set ahead
        DayCount& count = progress.lastDays[day];
        count.right = int(days.column(1).toLongLong());
        count.wrong = int(days.column(2).toLongLong()) - count.right;
    }
    return progress;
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

void LearnerRecord::forget()
{
    if (!hasRecord())
        return;
    Transaction transaction(m_connection);
    execute(m_connection, "DELETE FROM valasz; DELETE FROM doboz; DELETE FROM teszt;");
    transaction.commit();
}

std::optional<QString> LearnerRecord::cannotWriteCause() const
{
    try {
        Transaction probe(m_connection);
        // The probe rolls back: it only asks whether the file takes the writes of an answer.
        execute(m_connection, recordSchema);
        for (const char* write : {insertAnswer, readBox, keepBox, insertTest})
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
