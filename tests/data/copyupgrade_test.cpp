/*
 * Checks how a learner's copy of the data file is brought up to a newer shipped bank. The fixture
 * builds two files, a shipped bank of version 2 and a copy of version 1 that holds reshuffled
 * order keys, a failed item and a recorded answer. The tests call upgradeUserCopy with both paths
 * and then reopen the files to see what changed. They cover a successful upgrade, a copy that
 * needs none, a failure that must leave the copy unchanged, and the advice given for a damaged
 * copy.
 */
#include "data/copyupgrade.h"
#include "data/database.h"
#include "data/explanations.h"
#include "data/learnerrecord.h"

#include "support/datafile.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::testing;

namespace {

// Sentence number and order key of each sentence in the file, by number, as "number:key".
QStringList numbersAndKeys(const QString& path)
{
    Statement read(openConnection(path), "SELECT sorszam, sorrend2 FROM test1 ORDER BY sorszam");
    QStringList rows;
    while (read.step())
        rows << read.column(0).toString() + ":" + read.column(1).toString();
    return rows;
}

QString sentenceText(const QString& path, int sorszam)
{
    Statement read(openConnection(path), "SELECT mondat FROM test1 WHERE sorszam = ?");
    read.bind(1, sorszam);
    // Gives a null string if the sentence is not in the file.
    return read.step() ? read.column(0).toString() : QString();
}

// The learner's copy of bank 1 (sentences 1, 2, 3, reshuffled to the keys 700, 500, 900),
// with a failed item and a record; the shipped bank 2 changes sentence 1, drops 3 and
// adds 4, whose shipped key 500 the copy already uses, and 5.
class CopyUpgradeTest : public ::testing::Test {
protected:
    CopyUpgradeTest()
        : shipped({changedFirst(), sampleQuestion(2, 1, "1", "0", 200), sampleQuestion(4, 2, "2", "", 500),
            sampleQuestion(5, 3, "3", "", 600)})
        , copy({sampleQuestion(1, 1, "1", "0", 700), sampleQuestion(2, 1, "1", "0", 500),
                   sampleQuestion(3, 1, "1", "0", 900)},
              {failedItem()})
    {
        const Connection shippedFile = openConnection(shipped.path());
        // The upgrade depends on these two numbers: shipped version 2 against version 1 in the
        // copy.
        setBankVersion(shippedFile, 2);
        // Only the shipped file gets an explanation, so finding it in the copy later proves that
        // it was carried over.
        writeExplanation(shippedFile, 4, {"New.", "Új."});
        const Connection copyFile = openConnection(copy.path());
        setBankVersion(copyFile, 1);
        LearnerRecord(copyFile).record(
            {QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC), 2, AnswerMode::Practice, QChar('B'), true});
    }

    static QuestionRecord changedFirst()
    {
        // Level, kulcs2 and order key differ from the copy's sentence 1 as well. The key 100 is
        // the one value that must not reach the copy, where the learner's 700 stays.
        QuestionRecord first = sampleQuestion(1, 2, "1", "a", 100);
        first.mondat = "Sentence 1, corrected ...";
        return first;
    }
    static FailedItemRecord failedItem()
    {
        FailedItemRecord item;
        item.hiba = "A";
        item.mondat = " Sentence 2 ...";
        item.felelet2 = "B";
        return item;
    }
    DataFilePlace place() const { return {shipped.path(), copy.path()}; }

    TestDataFile shipped;
    TestDataFile copy;
};

TEST_F(CopyUpgradeTest, BringsTheCopyUpToTheShippedBankKeepingWhatIsTheLearners)
{
    // The upgrade rewrites the copy in place, so its earlier state is kept aside to compare the
    // backup with.
    QFile::copy(copy.path(), copy.path() + ".before");
    const CopyUpgrade upgrade = upgradeUserCopy(place());
    ASSERT_EQ(upgrade.result, CopyUpgrade::Result::Upgraded) << upgrade.cause.toStdString();

    // Sentence 4 would bring key 500, but sentence 2 already holds it in the copy, so it gets
    // -32768, the lowest 16-bit integer. Key 600 of sentence 5 is free and is kept. Sentence 3 is
    // gone because the shipped bank no longer has it.
    EXPECT_EQ(numbersAndKeys(copy.path()), (QStringList {"1:700", "2:500", "4:-32768", "5:600"}))
        << "the learner's keys stay; a new sentence takes its shipped key where it is free";
    EXPECT_EQ(sentenceText(copy.path(), 1), "Sentence 1, corrected ...");
    EXPECT_EQ(readExplanation(openConnection(copy.path()), 4), (Explanation {"New.", "Új."}));
    EXPECT_EQ(bankVersion(openConnection(copy.path())), 2);
    EXPECT_EQ(recordedAnswers(copy.path()), QStringList {"2|practice|B|1"});
    EXPECT_EQ(Database::open(copy.path()).openSnapshot("hiba1").recordCount(), 2) << "the failed item stays";

    // The backup is named after the version the copy had before the upgrade, which is 1. The test
    // stops if the name is wrong, since the next line opens that file.
    ASSERT_EQ(upgrade.backup, copyBackupPath(copy.path(), 1));
    EXPECT_EQ(numbersAndKeys(upgrade.backup), numbersAndKeys(copy.path() + ".before"));

    EXPECT_EQ(upgradeUserCopy(place()).result, CopyUpgrade::Result::UpToDate) << "once is enough";
}

TEST_F(CopyUpgradeTest, LeavesACopyOfTheSameOrANewerBankAsItIs)
{
    // Raising the number alone makes the copy count as current. Its sentences still differ from
    // the shipped ones, and sentence 3 stays, so the version decides and not the content.
    setBankVersion(openConnection(copy.path()), 2);
    EXPECT_EQ(upgradeUserCopy(place()).result, CopyUpgrade::Result::UpToDate);
    EXPECT_EQ(numbersAndKeys(copy.path()), (QStringList {"1:700", "2:500", "3:900"}));
    EXPECT_FALSE(QFile::exists(copyBackupPath(copy.path(), 2)));
    EXPECT_EQ(upgradeUserCopy({copy.path(), copy.path()}).result, CopyUpgrade::Result::UpToDate)
        << "a program working on the shipped file itself has no copy";
}

TEST_F(CopyUpgradeTest, ACopyThatCannotBeUpgradedIsLeftAsItWas)
{
    // A shipped question table without its sentence field cannot be read from: the
    // transaction stops there, and the copy rolls back.
    execute(openConnection(shipped.path()), "ALTER TABLE test1 RENAME COLUMN mondat TO sentence");
    const CopyUpgrade upgrade = upgradeUserCopy(place());
    EXPECT_EQ(upgrade.result, CopyUpgrade::Result::Failed);
    EXPECT_FALSE(upgrade.cause.isEmpty());
    // Keys, text and version are checked separately, so a change that slipped past the rollback
    // shows up in whichever part it touched. With the version still 1, the copy remains older than
    // the shipped bank.
    EXPECT_EQ(numbersAndKeys(copy.path()), (QStringList {"1:700", "2:500", "3:900"}));
    EXPECT_EQ(sentenceText(copy.path(), 1), "Sentence 1 ...");
    EXPECT_EQ(bankVersion(openConnection(copy.path())), 1);
}

TEST_F(CopyUpgradeTest, ADamagedCopyIsReportedWithTheFileToStartAgainFrom)
{
    // With one path for both places there is no separate shipped file to start again from, so no
    // advice is given.
    EXPECT_TRUE(damagedCopyAdvice({copy.path(), copy.path()}, copy.path()).isEmpty());
    const QString advice = damagedCopyAdvice(place(), copy.path());
    EXPECT_TRUE(advice.contains("delete " + copy.path())) << advice.toStdString();
    EXPECT_TRUE(advice.contains(shipped.path()));

    ASSERT_EQ(upgradeUserCopy(place()).result, CopyUpgrade::Result::Upgraded);
    // Once an upgrade has made a backup, the advice names that file too.
    EXPECT_TRUE(damagedCopyAdvice(place(), copy.path()).contains(copyBackupPath(copy.path(), 1)));
}

} // namespace

TEST(ShippedDataFile, HoldsTheVersionOfItsBank)
{
    EXPECT_GE(bankVersion(openConnection(ZV_SHIPPED_DATA_FILE)), 1);
}
