/*
 * Tests the learner's record, which is kept in the data file beside the questions. An answer
 * written through LearnerRecord is logged, moves its sentence between the boxes that decide when
 * it is due, and enters the counts that progress() returns. AnswerRecorder writes to the same
 * record but swallows a refusal by the file. The tests also cover files without the record's
 * tables, with foreign or older ones, locked files, and a program killed while writing.
 * LearnerRecord is given its times by the caller, so most expectations are exact dates counted
 * from recordStart.
 */
#include "bank/questionbank.h"
#include "data/answerrecorder.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/learnerrecord.h"
#include "data/recordset.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"

#include "support/datafile.h"
#include "support/localzone.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::testing;

namespace {

// In UTC, where no change to summer time can shift the days added to it.
const QDateTime recordStart(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

// Whether the answer is right is passed in, not worked out from the letter; an empty letter stands
// for a question left unanswered.
Answer answerAt(const QDateTime& time, int sorszam, bool right, std::optional<QChar> letter = QChar('B'))
{
    return {time, sorszam, AnswerMode::Practice, letter, right};
}

TEST(Leitner, BoxesAndDueDatesFollowTheAnswers)
{
    // One answer, then the box it leads to and the days until the sentence is due again.
    struct Step {
        bool right;
        std::optional<QChar> letter;
        int box;
        int daysUntilDue;
    };
    // Right, right, wrong, unanswered: up one box each time it is right, back to box 1 otherwise.
    const std::vector<Step> steps {
        {true, QChar('B'), 2, 2}, {true, QChar('B'), 3, 4}, {false, QChar('A'), 1, 1}, {false, {}, 1, 1}};
    const TestDataFile file({sampleQuestion(7, 1, "1", "0", 10)});
    LearnerRecord record(openConnection(file.path()));
    QDateTime time = recordStart;
    // Each answer is given at the very moment the sentence falls due, so the four come on days 0,
    // 2, 6 and 7, and the last leaves it due on day 8.
    for (const Step& step : steps) {
        record.record(answerAt(time, 7, step.right, step.letter));
        const std::vector<SentenceBox> boxes = record.boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].box, step.box);
        EXPECT_EQ(dueTime(boxes[0], time), time.addDays(step.daysUntilDue));
        // The due time itself belongs to the due period: one second earlier nothing is due, at
        // that second the sentence is. dueCount has to agree with the list.
        EXPECT_TRUE(record.dueSentences(time.addDays(step.daysUntilDue).addSecs(-1)).empty());
        EXPECT_EQ(record.dueSentences(time.addDays(step.daysUntilDue)), std::vector<int> {7});
        EXPECT_EQ(record.dueCount(time.addDays(step.daysUntilDue)), 1);
        time = time.addDays(step.daysUntilDue);
    }
}

TEST(Leitner, TheTopBoxHoldsAndTheIntervalsDouble)
{
    // Going up one box each time, eight right answers would lead from box 1 to box 9 if the top
    // did not hold them.
    int box = 1;
    for (int answer = 0; answer < 8; ++answer)
        box = boxAfterAnswer(box, true);
    EXPECT_EQ(box, topBox);
    // The interval of box n is 2 to the power n - 1 days, so box 4 waits 8 days.
    EXPECT_EQ((std::vector<int> {boxIntervalDays(1), boxIntervalDays(2), boxIntervalDays(3),
                  boxIntervalDays(4), boxIntervalDays(5)}),
        (std::vector<int> {1, 2, 4, 8, 16}));
}

TEST(Leitner, AClockSetBackNeverWaitsLongerThanTheBoxInterval)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    LearnerRecord record(openConnection(file.path()));
    record.record(answerAt(recordStart, 1, true)); // box 2
    // Also box 2, so this sentence is due on day 3, one day after sentence 1.
    record.record(answerAt(recordStart.addDays(1), 2, true));
    // Both last answers now lie in the future. Going by their stored times alone, the sentences
    // would wait over a hundred days, though box 2 waits only two.
    const QDateTime backwards = recordStart.addDays(-100);
    EXPECT_EQ(dueTime({1, 2, recordStart}, backwards), backwards) << "due at once";
    EXPECT_EQ(record.dueSentences(backwards), (std::vector<int> {1, 2}));
    EXPECT_EQ(record.dueCount(backwards), 2);
    EXPECT_EQ(record.dueCount(recordStart.addDays(2)), 1) << "the clock right again: sentence 1 is due";
}

TEST(LearnerRecord, DueSentencesComeInTheOrderTheyFellDueNewOnesNever)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20),
        sampleQuestion(3, 1, "1", "0", 30), sampleQuestion(4, 1, "1", "0", 40)});
    LearnerRecord record(openConnection(file.path()));
    record.record(answerAt(recordStart, 2, true)); // box 2: due on day 2
    record.record(answerAt(recordStart.addSecs(60), 3, false)); // box 1: due on day 1
    record.record(answerAt(recordStart.addSecs(120), 1, false)); // box 1, a minute later
    // Due times are day 1 at 9:01 for sentence 3, day 1 at 9:02 for sentence 1 and day 2 at 9:00
    // for sentence 2. Sentence 4 was never answered, so it has no box and is not listed.
    EXPECT_EQ(record.dueSentences(recordStart.addDays(3)), (std::vector<int> {3, 1, 2}));
    // At 9:01:30 on day 1 only sentence 3 has reached its time.
    EXPECT_EQ(record.dueSentences(recordStart.addDays(1).addSecs(90)), (std::vector<int> {3}));
}

TEST(LearnerRecord, AnOldFileWithoutItsTablesHoldsNoRecordAndStaysAValidDataFile)
{
    const TestDataFile file({sampleQuestion(1, 2, "2", "", 10)});
    {
        // The block ends this record before the file is checked again below.
        LearnerRecord record(openConnection(file.path()));
        EXPECT_TRUE(record.boxes().empty());
        EXPECT_TRUE(record.tests().empty());
        // The first index is the topic, the second the level minus one, so level 2 is at 1. The
        // sentences in the bank are counted even when there is no record.
        EXPECT_EQ(record.progress(recordStart).byTopic[11][1].inBank, 1);
        // Forgetting must also work when there are no tables to forget, and must not hinder the
        // first answer after it.
        record.forget();
        record.record(answerAt(recordStart, 1, true));
    }
    EXPECT_NO_THROW(Database::open(file.path())) << "a file with the record is still a data file";
}

TEST(LearnerRecord, ProgressCountsByTopicAndLevel)
{
    // Topic 0 (kulcs1 1, kulcs2 0) at level 1: three sentences; topic 11 (kulcs1 2) at level 3: one.
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20),
        sampleQuestion(3, 1, "1", "0", 30), sampleQuestion(4, 3, "2", "x", 40)});
    LearnerRecord record(openConnection(file.path()));
    // Day 40 puts the first answer below outside the 30 recent days, while it still counts for the
    // box and as answered.
    const QDateTime now = recordStart.addDays(40);
    record.record(answerAt(recordStart, 1, true)); // older than 30 days
    // Together with the old answer these are four right ones, from box 1 up to 5. They are written
    // newest first: the box follows the order of writing.
    for (int day = 0; day < 3; ++day)
        record.record(answerAt(now.addDays(-day), 1, true)); // sentence 1 in box 5
    record.record(answerAt(now.addDays(-1), 2, false));
    record.record(answerAt(now, 4, true));

    const Progress progress = record.progress(now);
    const TopicLevelProgress& first = progress.byTopic[0][0];
    EXPECT_EQ(first.inBank, 3);
    EXPECT_EQ(first.answered, 2);
    // Only sentence 1 is mastered; sentence 2 was answered wrong and sentence 3 not at all.
    EXPECT_EQ(first.mastered, 1);
    // Three answers to sentence 1 and one to sentence 2; the answer of day 0 is too old.
    EXPECT_EQ(first.recentAnswers, 4);
    EXPECT_EQ(first.recentRight, 3);
    EXPECT_EQ(progress.byTopic[11][2].inBank, 1);
    EXPECT_EQ(progress.byTopic[11][2].recentRight, 1);
    EXPECT_EQ(progress.byTopic[0][1].inBank, 0);

    // There is an entry for every recent day, also for days without answers, the oldest first and
    // today last.
    ASSERT_EQ(progress.lastDays.size(), std::size_t(recentDays));
    EXPECT_EQ(progress.lastDays.back().day, now.date());
    // The days are counted over all topics: today sentences 1 and 4 were right, yesterday sentence
    // 1 was right and sentence 2 wrong.
    EXPECT_EQ(progress.lastDays.back().right, 2);
    EXPECT_EQ(progress.lastDays[recentDays - 2].right, 1);
    EXPECT_EQ(progress.lastDays[recentDays - 2].wrong, 1);
}

// An answer counts on the learner's calendar day, whatever day it is in UTC.
TEST(LearnerRecord, AnAnswerCountsOnTheLearnersLocalDay)
{
    // The UTC times of an answer and of the look at the progress, and the local date on which both
    // fall in that zone.
    struct Case {
        const char* zone;
        QDateTime answer;
        QDateTime now;
        QDate today;
    };
    const std::vector<Case> cases {
        // 00:30 in Budapest (UTC+1) is 23:30 UTC of the day before.
        {"Europe/Budapest", QDateTime({2026, 3, 1}, {23, 30}, Qt::UTC),
            QDateTime({2026, 3, 2}, {9, 0}, Qt::UTC), {2026, 3, 2}},
        // 22:00 in New York (UTC-5) is 03:00 UTC of the next day.
        {"America/New_York", QDateTime({2026, 3, 2}, {3, 0}, Qt::UTC),
            QDateTime({2026, 3, 2}, {4, 0}, Qt::UTC), {2026, 3, 1}},
    };
    for (const Case& c : cases) {
        // Lives to the end of the round, so the answers are recorded and counted in the same zone.
        const LocalTimeZone zone(c.zone);
        const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
        LearnerRecord record(openConnection(file.path()));
        record.record(answerAt(c.answer, 1, true));
        // For Budapest today is 2 March, so 29 days earlier is 1 February, the front of the list,
        // and 30 days earlier is 31 January, outside it. That leaves two recent answers.
        record.record(answerAt(c.answer.addDays(-29), 1, false)); // the first of the 30 days
        record.record(answerAt(c.answer.addDays(-30), 1, false)); // before them
        const Progress progress = record.progress(c.now);
        EXPECT_EQ(progress.lastDays.back().day, c.today) << c.zone;
        EXPECT_EQ(progress.lastDays.back().right, 1) << c.zone;
        EXPECT_EQ(progress.lastDays.front().wrong, 1) << c.zone;
        EXPECT_EQ(progress.byTopic[0][0].recentAnswers, 2) << c.zone;
    }
}

// A file kept by an earlier version counts its answers on their UTC days: they are counted on
// their local days instead, from the answers themselves until the file is written, and into the
// file once at its first write.
TEST(LearnerRecord, DayCountsOfAnEarlierVersionAreTakenAnewFromTheAnswers)
{
    const LocalTimeZone zone("Europe/Budapest");
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    const Connection connection = openConnection(file.path());
    // Answers at 00:30 and 12:00 in Budapest on 2 March, as the earlier version kept them.
    execute(connection,
        "CREATE TABLE valasz (ido TEXT NOT NULL, sorszam INTEGER NOT NULL, mod TEXT NOT NULL, betu TEXT, "
        "jo INTEGER NOT NULL) STRICT;"
        "CREATE TABLE doboz (sorszam INTEGER PRIMARY KEY, doboz INTEGER NOT NULL, utolso TEXT NOT NULL, "
        "esedekes TEXT NOT NULL) STRICT;"
        "CREATE TABLE napi (nap TEXT NOT NULL, kulcs1 TEXT NOT NULL, kulcs2 TEXT NOT NULL, szint INTEGER NOT "
        "NULL, jo INTEGER NOT NULL, rossz INTEGER NOT NULL, PRIMARY KEY (nap, kulcs1, kulcs2, szint)) STRICT;"
        "CREATE TABLE allas (kulcs1 TEXT NOT NULL, kulcs2 TEXT NOT NULL, szint INTEGER NOT NULL, valaszolt "
        "INTEGER NOT NULL, elsajatitott INTEGER NOT NULL, PRIMARY KEY (kulcs1, kulcs2, szint)) STRICT;"
        "CREATE TABLE teszt (ido TEXT NOT NULL, mod TEXT NOT NULL, tetelek INTEGER NOT NULL, jo INTEGER NOT "
        "NULL, szazalek INTEGER NOT NULL) STRICT;"
        "INSERT INTO valasz VALUES ('2026-03-01T23:30:00Z', 1, 'practice', 'B', 1), "
        "('2026-03-02T11:00:00Z', 1, 'practice', 'B', 1);"
        "INSERT INTO doboz VALUES (1, 3, '2026-03-02T11:00:00Z', '2026-03-06T11:00:00Z');"
        "INSERT INTO napi VALUES ('2026-03-01', '1', '0', 1, 1, 0), ('2026-03-02', '1', '0', 1, 1, 0);"
        "INSERT INTO allas VALUES ('1', '0', 1, 1, 0);");
    // The old table napi holds one right answer on 1 March and one on 2 March. In Budapest both
    // were given on 2 March, so the right counts are 0 for yesterday and 2 for today.
    const QDateTime now({2026, 3, 2}, {13, 0}, Qt::UTC);
    // Right and wrong yesterday, then today.
    const auto lastTwoDays = [&now](const LearnerRecord& record) {
        const std::vector<DayCount> days = record.progress(now).lastDays;
        return std::vector<int> {
            days[recentDays - 2].right, days[recentDays - 2].wrong, days.back().right, days.back().wrong};
    };
    // Nothing has been written yet, so these counts come from the answers in valasz. A new
    // LearnerRecord is made for each look, so the result rests on the file and not on what an
    // object remembers.
    EXPECT_EQ(lastTwoDays(LearnerRecord(connection)), (std::vector<int> {0, 0, 2, 0}));

    // The first write counts the days anew and adds its own wrong answer. Had the old counts
    // stayed, yesterday would show one right.
    LearnerRecord(connection).record(answerAt(now, 1, false));
    EXPECT_EQ(lastTwoDays(LearnerRecord(connection)), (std::vector<int> {0, 0, 2, 1}));
    // The second write must only add its own answer: counting anew once more on top of the first
    // would double the numbers.
    LearnerRecord(connection).record(answerAt(now.addSecs(60), 1, false));
    EXPECT_EQ(lastTwoDays(LearnerRecord(connection)), (std::vector<int> {0, 0, 2, 2}));
    // Counts sentences, not answers: sentence 1 has four answers by now and still counts once.
    EXPECT_EQ(LearnerRecord(connection).progress(now).byTopic[0][0].answered, 1);
    // The old table of UTC days must be gone, or a later write could take the file for an
    // uncounted one.
    Statement utcDays(connection, "SELECT count(*) FROM sqlite_schema WHERE name = 'napi'");
    ASSERT_TRUE(utcDays.step());
    EXPECT_EQ(utcDays.column(0).toLongLong(), 0) << "the file is marked as counted anew";
}

TEST(LearnerRecord, TestsComeNewestFirstAndForgetTakesEverything)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    LearnerRecord record(openConnection(file.path()));
    // The percentage is handed over ready and kept as given: 17 of 20 is 85, and 3 of 8 is 37.5,
    // rounded to 38.
    const TestResult first {recordStart, "ordered", 20, 17, 85};
    const TestResult second {recordStart.addDays(1), "timed", 8, 3, 38};
    record.keepTest(first);
    record.keepTest(second);
    record.record(answerAt(recordStart, 1, true));
    EXPECT_EQ(record.tests(), (std::vector<TestResult> {second, first}));

    record.forget();
    EXPECT_TRUE(record.tests().empty());
    EXPECT_TRUE(record.boxes().empty());
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    record.exportCsv(csv);
    // With every answer gone the header line is still written.
    EXPECT_EQ(csv.data(), "time,sentence,topic,level,mode,letter,right\n");
}

TEST(LearnerRecord, ExportsEveryAnswerAsCsv)
{
    const TestDataFile file({sampleQuestion(5, 2, "1", "a", 10)});
    LearnerRecord record(openConnection(file.path()));
    // Topic and level are not part of the answer; the export finds them through the sentence
    // number, and joins kulcs1 and kulcs2 into "1a".
    record.record({recordStart, 5, AnswerMode::Test, QChar('C'), false});
    record.record({recordStart.addSecs(30), 5, AnswerMode::Review, std::nullopt, false});
    // Sentence 99 is not in the bank. Its answer is still exported, with topic and level left
    // empty.
    record.record({recordStart.addSecs(60), 99, AnswerMode::Practice, QChar('B'), true});
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    record.exportCsv(csv);
    EXPECT_EQ(csv.data(),
        "time,sentence,topic,level,mode,letter,right\n"
        "2026-03-01T09:00:00Z,5,1a,2,test,C,0\n"
        "2026-03-01T09:00:30Z,5,1a,2,review,,0\n"
        "2026-03-01T09:01:00Z,99,,,practice,B,1\n");
}

TEST(LearnerRecord, ARecordTableOfAForeignProgramIsAClearErrorNotACrash)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    const Connection connection = openConnection(file.path());
    // The tables have the record's names but lack fields it needs.
    execute(connection, "CREATE TABLE valasz (ido TEXT, sorszam INTEGER); CREATE TABLE allas (kulcs1 TEXT)");
    // Making the record does not throw; the error comes with the first use of the tables.
    LearnerRecord record(connection);
    EXPECT_THROW(record.record(answerAt(recordStart, 1, true)), StoreError);
    EXPECT_THROW(record.progress(recordStart), StoreError);
    EXPECT_TRUE(record.cannotWriteCause()) << "the progress window names the cause";
    EXPECT_EQ(Database::open(file.path()).path(), file.path()) << "the data file itself stays usable";

    // Forgetting has to get rid of the foreign tables themselves. If it only emptied them, the
    // needed fields would still be missing and the next answer would fail again.
    record.forget();
    record.record(answerAt(recordStart, 1, true));
    EXPECT_EQ(record.progress(recordStart).byTopic[0][0].answered, 1) << "forgetting starts the record anew";
}

TEST(AnswerRecorder, AReadOnlyFileLosesTheAnswersQuietlyAndIsNamedAsTheCause)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    const Connection connection = openConnection(file.path());
    // As a write-protected file answers, also where the tests run with every permission.
    execute(connection, "PRAGMA query_only = ON");
    AnswerRecorder recorder;
    // Neither call may throw: the learner goes on with the test even though nothing is kept.
    recorder.record(connection, 1, AnswerMode::Test, QChar('A'), false);
    recorder.keepTest(connection, {recordStart, "ordered", 1, 0, 0});
    LearnerRecord record(connection);
    EXPECT_TRUE(record.boxes().empty());
    // Asked of a new LearnerRecord on the same connection, so the cause comes from the file and
    // not from the recorder. SQLite's own message contains the word "readonly".
    const std::optional<QString> cause = record.cannotWriteCause();
    ASSERT_TRUE(cause);
    EXPECT_TRUE(cause->contains("readonly")) << cause->toStdString();
}

// The window's connection gives the record's writes a brief wait only: its own saves wait as before.
TEST(AnswerRecorder, ALockedFileRefusesTheAnswerAtOnceAndTheConnectionWaitsAsBefore)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    const Connection connection = openConnection(file.path());
    const Connection lock = openConnection(file.path());
    // Holds the file against writes from other connections until the ROLLBACK below.
    execute(lock, "BEGIN EXCLUSIVE");
    AnswerRecorder recorder;
    QElapsedTimer answering;
    answering.start();
    recorder.record(connection, 1, AnswerMode::Practice, QChar('B'), true);
    EXPECT_LT(answering.elapsed(), 500);
    Statement wait(connection, "PRAGMA busy_timeout");
    ASSERT_TRUE(wait.step());
    EXPECT_EQ(wait.column(0).toLongLong(), defaultLockWaitMs);
    execute(lock, "ROLLBACK");
    // The lock is gone and the file would take this answer; only the recorder's memory of the
    // refusal keeps it out.
    recorder.record(connection, 1, AnswerMode::Practice, QChar('B'), true);
    EXPECT_TRUE(LearnerRecord(connection).boxes().empty()) << "a refusing file is not asked again";
}

TEST(Clock, ATestClockStandsUntilReleased)
{
    setCurrentTimeForTests(recordStart);
    EXPECT_EQ(currentTime(), recordStart);
    // An invalid time releases the clock. The set time is not bound to this test, so it would
    // otherwise still stand in later ones.
    setCurrentTimeForTests({});
    EXPECT_GT(currentTime(), recordStart);
}

} // namespace

namespace {

// The windows read the question table once while the file is unchanged; an answer written
// to the record leaves that read standing, a change of the question table does not.
TEST(LearnerRecord, AnAnswerKeepsTheReadOfTheQuestionTable)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    const Connection connection = openConnection(file.path());
    LearnerRecord record(connection);
    record.record(answerAt(recordStart, 1, true)); // the first answer also makes the tables
    // Stays alive to the end of the test, so a table read later cannot turn up at the same address
    // and pass for this one.
    const RecordSet read = RecordSet::open(connection, "test1", RecordSet::Type::Snapshot);
    record.record(answerAt(recordStart.addSecs(10), 1, false));
    // The same address means the table was shared and not read again.
    EXPECT_EQ(&RecordSet::open(connection, "test1", RecordSet::Type::Snapshot).table(), &read.table());

    // The change comes through another connection, so it has to be noticed from the file.
    execute(openConnection(file.path()), "UPDATE test1 SET mondat = 'Changed ...'");
    EXPECT_NE(&RecordSet::open(connection, "test1", RecordSet::Type::Snapshot).table(), &read.table());
}

} // namespace

namespace {

// Killed inside its fourth answer, after the answer's row and before its box, the program
// leaves the three answers before it whole, and nothing of the fourth.
TEST(LearnerRecord, AKilledProgramLosesAtMostTheAnswerBeingRecorded)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    // The 3 is the number of answers the helper program completes before it is killed in the next
    // one.
    killInside(ZV_RECORD_HELPER, {file.path(), "3"});

    // Each entry gives the sentence, the mode, the letter and whether it was right.
    EXPECT_EQ(recordedAnswers(file.path()), (QStringList {"1|test|B|1", "1|test|B|1", "1|test|B|1"}));
    LearnerRecord record(openConnection(file.path()));
    ASSERT_EQ(record.boxes().size(), 1u);
    // Three right answers lead from box 1 to box 4; a box 5 here would mean that part of the
    // fourth answer was kept.
    EXPECT_EQ(record.boxes()[0].box, 4);
    // Looks from the real present, as the helper's answers are counted among the recent ones.
    EXPECT_EQ(record.progress(QDateTime::currentDateTimeUtc()).byTopic[0][0].recentAnswers, 3);
    EXPECT_TRUE(isIntact(file.path()));
}

} // namespace

namespace {

// The record is the learner's: the bank's export and the reshuffle see only the sentences.
TEST(LearnerRecord, TheBankExportAndTheReshuffleLeaveItAlone)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    // Taken before the first answer, so the comparison also covers the tables which that answer
    // adds to the file.
    const QByteArray before = questionBankText(readDataFileBank(file.path()));
    LearnerRecord(openConnection(file.path())).record(answerAt(recordStart, 2, true));
    EXPECT_EQ(questionBankText(readDataFileBank(file.path())), before);

    RecordSource source {"test1", nullptr};
    source.setDatabaseName(file.path());
    // The order must really have changed, or the check of the answer below would show nothing.
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
    // The answer still belongs to sentence 2 after the sentences were put in a new order.
    EXPECT_EQ(recordedAnswers(file.path()), QStringList {"2|practice|B|1"});
}

} // namespace
