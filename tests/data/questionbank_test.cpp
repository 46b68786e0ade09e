/*
 * Checks the question bank as data: the form of each record, the balance of topics, levels and
 * answer letters, the spread of the order keys and the spelling of the solved sentences. The tests
 * share the records through bank(), which loads the TSV file on its first call and keeps it. The
 * spelling test also needs the hunspell program with a Hungarian dictionary and a list of allowed
 * words.
 */
#include "data/questionbank.h"
#include "data/topics.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

using namespace zv;

namespace {

const QString bankPath = QStringLiteral(ZV_SOURCE_DIR "/data/test1.tsv");

const std::vector<QuestionRecord>& bank()
{
    static const std::vector<QuestionRecord> questions = readQuestionBank(bankPath);
    return questions;
}

// An unknown letter gives a null string, which Qt treats as equal to an empty one; the letter is
// therefore checked on its own in the record test.
QString option(const QuestionRecord& q, const QString& letter)
{
    return letter == "A" ? q.a : letter == "B" ? q.b : letter == "C" ? q.c : letter == "D" ? q.d : QString();
}

QString where(const QuestionRecord& q)
{
    return QStringLiteral("sentence %1").arg(q.sorszam.value_or(-1));
}

TEST(QuestionBank, EveryRecordIsWellFormed)
{
    // An empty bank must stop here, as the loop below would pass without checking anything.
    ASSERT_GE(bank().size(), 550u);
    for (size_t i = 0; i < bank().size(); ++i) {
        const QuestionRecord& q = bank()[i];
        const std::string at = where(q).toStdString();
        // Numbers, levels and order keys are optionals. An empty one is unequal to any number and
        // less than any number, so a missing value fails these checks without being dereferenced.
        EXPECT_EQ(q.sorszam, int(i) + 1) << at << ": numbers run from 1 without gaps";
        EXPECT_TRUE(q.szint >= 1 && q.szint <= 3) << at;
        EXPECT_TRUE(topicOf({q.kulcs1, q.kulcs2}).has_value() || (q.kulcs1 >= "2" && q.kulcs1 <= "9")) << at;
        EXPECT_TRUE(QStringList({"A", "B", "C", "D"}).contains(q.felelet2)) << at;
        EXPECT_EQ(q.felelet1, option(q, q.felelet2)) << at << ": the solution text is the correct option";
        // count also finds overlapping matches, so four dots in a row count as two gaps and fail.
        EXPECT_EQ(q.mondat.count("..."), 1) << at << ": one gap";
        const QSet<QString> options {q.a, q.b, q.c, q.d};
        EXPECT_EQ(options.size(), 4) << at << ": four different options";
        EXPECT_FALSE(options.contains(QString())) << at;
        EXPECT_TRUE(q.sorrend2 >= 1 && q.sorrend2 <= 3000) << at;
    }
}

TEST(QuestionBank, CoversEveryTopicLevelAndLetter)
{
    QMap<int, int> perTopic;
    QMap<int, int> perLevel;
    QMap<QString, int> perLetter;
    int specialSelection = 0;
    for (const QuestionRecord& q : bank()) {
        if (const auto topic = topicOf({q.kulcs1, q.kulcs2}))
            ++perTopic[*topic];
        ++perLevel[*q.szint];
        ++perLetter[q.felelet2];
        specialSelection += q.kulcs2 == "9";
    }
    // A double makes the shares below fractions; whole-number division would give 0.
    const double total = double(bank().size());
    for (int topic = 0; topic < topicCount; ++topic)
        EXPECT_GE(perTopic.value(topic), 15) << "topic " << topic;
    for (int level = 1; level <= 3; ++level)
        EXPECT_GE(perLevel.value(level) / total, 0.25) << "level " << level;
    for (const QString letter : {"A", "B", "C", "D"}) {
        EXPECT_GE(perLetter.value(letter) / total, 0.20) << letter.toStdString();
        EXPECT_LE(perLetter.value(letter) / total, 0.30) << letter.toStdString();
    }
    EXPECT_GE(specialSelection, 10) << "the special selection needs content";
}

TEST(QuestionBank, OrderKeysAreDistinctAndSpreadOverTheRange)
{
    std::vector<int> keys;
    for (const QuestionRecord& q : bank())
        keys.push_back(*q.sorrend2);
    // adjacent_find compares neighbours only, so repeated keys have to be brought together first.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    // Uniform over 1 to 3000: each sixth of the range holds about a sixth of the keys.
    for (int sixth = 0; sixth < 6; ++sixth) {
        // Subtracting 1 puts 1 to 500 in sixth 0 and 501 to 1000 in sixth 1, with 3000 still in
        // sixth 5.
        const auto inSixth
            = std::count_if(keys.begin(), keys.end(), [&](int k) { return (k - 1) / 500 == sixth; });
        EXPECT_NEAR(double(inSixth) / keys.size(), 1.0 / 6, 0.05) << "sixth " << sixth;
    }
}

// The sentences with their gaps filled by the correct option are checked by
// the Hungarian dictionary; proper names it does not know are allowed by list.
TEST(QuestionBank, SolvedSentencesAreSpelledCorrectly)
{
    QStringList solved;
    for (const QuestionRecord& q : bank())
        solved << QString(q.mondat).replace("...", q.felelet1);

    QProcess hunspell;
    hunspell.start("hunspell", {"-d", "hu_HU", "-l"});
    ASSERT_TRUE(hunspell.waitForStarted())
        << "hunspell with the hu_HU dictionary is needed (scripts/setup installs it)";
    hunspell.write(solved.join('\n').toUtf8() + '\n');
    // hunspell reads until its input ends, so without this it would keep waiting and the test
    // would run into the timeout.
    hunspell.closeWriteChannel();
    ASSERT_TRUE(hunspell.waitForFinished(60000));
    // A failed run can also print no words, which would look like a text without mistakes.
    ASSERT_EQ(hunspell.exitCode(), 0) << hunspell.readAllStandardError().toStdString();

    QFile allowFile(ZV_SOURCE_DIR "/data/spelling-allow.txt");
    ASSERT_TRUE(allowFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> allowed;
    for (const QString& line : QString::fromUtf8(allowFile.readAll()).split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            allowed.insert(line.trimmed());

    QStringList unknown;
    for (const QString& word :
        QString::fromUtf8(hunspell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        if (!allowed.contains(word))
            unknown << word;
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
}

} // namespace
