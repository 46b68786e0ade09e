#pragma once

#include "data/leitner.h"
#include "data/sqlite.h"
#include "data/topics.h"

#include <QChar>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QIODevice;

namespace zv {

enum class AnswerMode { Practice, Test, Review };

// One answer as the learner gave it; no letter when the item was left unanswered.
struct Answer {
    QDateTime time;
    int sorszam = 0;
    AnswerMode mode = AnswerMode::Practice;
    std::optional<QChar> letter;
    bool right = false;
};

// An evaluated test. `mode` says how the run moved on: "ordered", "random" or "timed".
struct TestResult {
    QDateTime time;
    QString mode;
    int items = 0;
    int right = 0;
    int percent = 0;
    bool operator==(const TestResult&) const = default;
};

// How far the learner is with the sentences of one topic at one level.
struct TopicLevelProgress {
    int inBank = 0;
    int answered = 0; // at least once
    int mastered = 0;
    int recentAnswers = 0; // in the last 30 days
    int recentRight = 0;
};

// The answers of one day, oldest day first.
struct DayCount {
    QDate day;
    int right = 0;
    int wrong = 0;
};

inline constexpr int levelCount = 3;
// How long the record waits for another program's lock: an answer is never held up by one.
inline constexpr int recordLockWaitMs = 50;
inline constexpr int recentDays = 30;

struct Progress {
    std::array<std::array<TopicLevelProgress, levelCount>, topicCount> byTopic; // [topic][level - 1]
    std::vector<DayCount> lastDays; // recentDays days, today last
};

// The learner's record in the data file: every answer, the Leitner box of each answered
// sentence and the evaluated tests, in tables of their own that are created on the first
// write, so that a file without them works as before and simply holds no record yet.
// Each write is one transaction: a killed program loses at most the answer being written.
// The writes give up on another program's lock after recordLockWaitMs.
// Throws StoreError where the file cannot be read or written, or its record tables lack a field.
class LearnerRecord {
public:
    explicit LearnerRecord(Connection connection);

    void record(const Answer& answer);
    void keepTest(const TestResult& result);

    // Nothing when the file holds no record yet.
    std::vector<SentenceBox> boxes() const;
    // The sentences due at `now`, the one that fell due first first.
    std::vector<int> dueSentences(const QDateTime& now) const;
    int dueCount(const QDateTime& now) const;
    std::vector<TestResult> tests() const; // newest first
    Progress progress(const QDateTime& now) const;

    // Every answer as CSV in UTF-8 with a header row, oldest first.
    void exportCsv(QIODevice& out) const;
    // The answers, the boxes and the tests, all or nothing.
    void forget();

    // Whether the record can be written now; the cause when not.
    std::optional<QString> cannotWriteCause() const;

    // Counts the answers of each day and the sentences answered and mastered anew by the
    // topics and levels the question table now gives them, after the bank changed under the
    // record; inside the caller's transaction.
    void recount();

private:
    friend class RefiledSentence;
    // Whether the record holds answers to the sentence with this number.
    bool hasAnswers(int sorszam) const;
    // Adds the answers to the sentence with this number to the counts under the topic codes
    // and level that test1 now gives it (`sign` -1 takes them out); inside the caller's
    // transaction.
    void countSentence(int sorszam, int sign);

    bool hasTable(const char* name) const;
    bool hasRecord() const;
    void countBank(Progress& progress) const;
    void createTables();
    template<class Write> void writeRecord(Write write);
    void keepAnswer(const Answer& answer);

    Connection m_connection;
    bool m_tablesChecked = false;
};

// One change of test1 that may move a sentence's answers in the counts by topic and level: a
// changed number, topic code or level, a sentence added or deleted. Made before the change with
// the sentence's number before it and after it (none where there is no sentence), it begins the
// change's transaction and takes the answers under the number before out of the counts; commit()
// counts the answers under the number after by the filing test1 then gives it, and commits.
// Where neither number has answers it begins nothing and the change commits as it is written.
class RefiledSentence {
public:
    RefiledSentence(const Connection& connection, std::optional<int> before, std::optional<int> after);
    void commit();

private:
    LearnerRecord m_record;
    std::optional<int> m_answeredAfter;
    std::optional<Transaction> m_transaction;
};

// "Practise the due items (N)": the progress window's button and the practice window's
// Settings item, with their access keys.
QString practiseDueItemsCaption(int count);

// The sentence of test1 with this text (as stored, or as shown after one blank) and
// solution letter: the failed items of hiba1 carry no sentence number.
std::optional<int> sentenceNumberOf(
    const Connection& connection, const QString& sentence, const QString& solutionLetter);

} // namespace zv
