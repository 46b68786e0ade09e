#include "bank/questionbank.h"
#include "data/answerrecorder.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/learnerrecord.h"
#include "data/recordset.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"

#include "support/datafile.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::testing;

namespace {

const QDateTime recordStart(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

Answer answerAt(const QDateTime& time, int sorszam, bool right, std::optional<QChar> letter = QChar('B'))
{
    return {time, sorszam, AnswerMode::Practice, letter, right};
}

TEST(Leitner, BoxesAndDueDatesFollowTheAnswers)
{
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
    for (const Step& step : steps) {
        record.record(answerAt(time, 7, step.right, step.letter));
        const std::vector<SentenceBox> boxes = record.boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].box, step.box);
        EXPECT_EQ(dueTime(boxes[0], time), time.addDays(step.daysUntilDue));
        EXPECT_TRUE(record.dueSentences(time.addDays(step.daysUntilDue).addSecs(-1)).empty());
        EXPECT_EQ(record.dueSentences(time.addDays(step.daysUntilDue)), std::vector<int> {7});
        EXPECT_EQ(record.dueCount(time.addDays(step.daysUntilDue)), 1);
        time = time.addDays(step.daysUntilDue);
    }
}

TEST(Leitner, TheTopBoxHoldsAndTheIntervalsDouble)
{
    int box = 1;
    for (int answer = 0; answer < 8; ++answer)
        box = boxAfterAnswer(box, true);
    EXPECT_EQ(box, topBox);
    EXPECT_EQ((std::vector<int> {boxIntervalDays(1), boxIntervalDays(2), boxIntervalDays(3),
                  boxIntervalDays(4), boxIntervalDays(5)}),
        (std::vector<int> {1, 2, 4, 8, 16}));
}

TEST(Leitner, AClockSetBackNeverWaitsLongerThanTheBoxInterval)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    LearnerRecord record(openConnection(file.path()));
    record.record(answerAt(recordStart, 1, true)); // box 2
    record.record(answerAt(recordStart.addDays(1), 2, true));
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
    EXPECT_EQ(record.dueSentences(recordStart.addDays(3)), (std::vector<int> {3, 1, 2}));
    EXPECT_EQ(record.dueSentences(recordStart.addDays(1).addSecs(90)), (std::vector<int> {3}));
}

TEST(LearnerRecord, AnOldFileWithoutItsTablesHoldsNoRecordAndStaysAValidDataFile)
{
    const TestDataFile file({sampleQuestion(1, 2, "2", "", 10)});
    {
        LearnerRecord record(openConnection(file.path()));
        EXPECT_TRUE(record.boxes().empty());
        EXPECT_TRUE(record.tests().empty());
        EXPECT_EQ(record.progress(recordStart).byTopic[11][1].inBank, 1);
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
    const QDateTime now = recordStart.addDays(40);
    record.record(answerAt(recordStart, 1, true)); // older than 30 days
    for (int day = 0; day < 3; ++day)
        record.record(answerAt(now.addDays(-day), 1, true)); // sentence 1 in box 5
    record.record(answerAt(now.addDays(-1), 2, false));
    record.record(answerAt(now, 4, true));

    const Progress progress = record.progress(now);
    const TopicLevelProgress& first = progress.byTopic[0][0];
    EXPECT_EQ(first.inBank, 3);
    EXPECT_EQ(first.answered, 2);
    EXPECT_EQ(first.mastered, 1);
    EXPECT_EQ(first.recentAnswers, 4);
    EXPECT_EQ(first.recentRight, 3);
    EXPECT_EQ(progress.byTopic[11][2].inBank, 1);
    EXPECT_EQ(progress.byTopic[11][2].recentRight, 1);
    EXPECT_EQ(progress.byTopic[0][1].inBank, 0);

    ASSERT_EQ(progress.lastDays.size(), std::size_t(recentDays));
    EXPECT_EQ(progress.lastDays.back().day, now.date());
    EXPECT_EQ(progress.lastDays.back().right, 2);
    EXPECT_EQ(progress.lastDays[recentDays - 2].right, 1);
    EXPECT_EQ(progress.lastDays[recentDays - 2].wrong, 1);
}

TEST(LearnerRecord, TestsComeNewestFirstAndForgetTakesEverything)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    LearnerRecord record(openConnection(file.path()));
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
    EXPECT_EQ(csv.data(), "time,sentence,topic,level,mode,letter,right\n");
}

TEST(LearnerRecord, ExportsEveryAnswerAsCsv)
{
    const TestDataFile file({sampleQuestion(5, 2, "1", "a", 10)});
    LearnerRecord record(openConnection(file.path()));
    record.record({recordStart, 5, AnswerMode::Test, QChar('C'), false});
    record.record({recordStart.addSecs(30), 5, AnswerMode::Review, std::nullopt, false});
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
    execute(connection, "CREATE TABLE valasz (ido TEXT, sorszam INTEGER); CREATE TABLE allas (kulcs1 TEXT)");
    LearnerRecord record(connection);
    EXPECT_THROW(record.record(answerAt(recordStart, 1, true)), StoreError);
    EXPECT_THROW(record.progress(recordStart), StoreError);
    EXPECT_TRUE(record.cannotWriteCause()) << "the progress window names the cause";
    EXPECT_EQ(Database::open(file.path()).path(), file.path()) << "the data file itself stays usable";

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
    recorder.record(connection, 1, AnswerMode::Test, QChar('A'), false);
    recorder.keepTest(connection, {recordStart, "ordered", 1, 0, 0});
    LearnerRecord record(connection);
    EXPECT_TRUE(record.boxes().empty());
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
    recorder.record(connection, 1, AnswerMode::Practice, QChar('B'), true);
    EXPECT_TRUE(LearnerRecord(connection).boxes().empty()) << "a refusing file is not asked again";
}

TEST(Clock, ATestClockStandsUntilReleased)
{
    setCurrentTimeForTests(recordStart);
    EXPECT_EQ(currentTime(), recordStart);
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
    const RecordSet read = RecordSet::open(connection, "test1", RecordSet::Type::Snapshot);
    record.record(answerAt(recordStart.addSecs(10), 1, false));
    EXPECT_EQ(&RecordSet::open(connection, "test1", RecordSet::Type::Snapshot).table(), &read.table());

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
    killInside(ZV_RECORD_HELPER, {file.path(), "3"});

    EXPECT_EQ(recordedAnswers(file.path()), (QStringList {"1|test|B|1", "1|test|B|1", "1|test|B|1"}));
    LearnerRecord record(openConnection(file.path()));
    ASSERT_EQ(record.boxes().size(), 1u);
    EXPECT_EQ(record.boxes()[0].box, 4);
    EXPECT_EQ(record.progress(QDateTime::currentDateTimeUtc()).byTopic[0][0].recentAnswers, 3);
    EXPECT_TRUE(isIntact(file.path()));
}

} // namespace

namespace {

// The record is the learner's: the bank's export and the reshuffle see only the sentences.
TEST(LearnerRecord, TheBankExportAndTheReshuffleLeaveItAlone)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    const QByteArray before = questionBankText(readDataFileBank(file.path()));
    LearnerRecord(openConnection(file.path())).record(answerAt(recordStart, 2, true));
    EXPECT_EQ(questionBankText(readDataFileBank(file.path())), before);

    RecordSource source {"test1", nullptr};
    source.setDatabaseName(file.path());
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
    EXPECT_EQ(recordedAnswers(file.path()), QStringList {"2|practice|B|1"});
}

} // namespace
