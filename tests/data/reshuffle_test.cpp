/*
 * Checks reshuffleOrder, which gives the sentences of test1 new distinct values of sorrend2. A row
 * draws a number from 1 to 3000; if that is taken, by a new key already given out or by the old
 * key of a row still to come, the search moves on, upwards for draws below 1500 and downwards from
 * 1500. Either the whole new order is written or the old one stays. The tests set the old keys,
 * script the draws where the outcome must be exact, and read the keys back from the file.
 */
#include "data/database.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"
#include "data/sqlite.h"
#include "support/datafile.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <numeric>
#include <set>

namespace zv {
namespace {

using testing::orderKeysIn;
using testing::questionsWithOrderKeys;
using testing::ScriptedRandom;
using testing::TestDataFile;

std::vector<int> consecutiveKeys(int count, int first = 1)
{
    std::vector<int> keys(count);
    std::iota(keys.begin(), keys.end(), first);
    return keys;
}

// Turns the wanted numbers into the random values that lead to them, so a test can be written in
// keys.
std::vector<float> drawsOf(const std::vector<int>& wholes)
{
    std::vector<float> draws;
    for (int whole : wholes)
        draws.push_back(ScriptedRandom::drawing(whole, highestOrderKey));
    return draws;
}

class Reshuffle : public ::testing::Test {
protected:
    // Opens the source on a new file, whose sentences are numbered from 1 in the order of the
    // keys. Calling it again in one test switches the source to the next file.
    void useKeys(const std::vector<int>& keys)
    {
        file = std::make_unique<TestDataFile>(questionsWithOrderKeys(keys));
        source.setDatabaseName(file->path());
        source.open();
    }

    std::unique_ptr<TestDataFile> file;
    RecordSource source {"test1", nullptr};
};

TEST_F(Reshuffle, GivesEverySentenceADistinctKeyInRange)
{
    // 3000 sentences fill the range, so each key has to be used exactly once.
    for (int count : {1, 200, highestOrderKey}) {
        useKeys(consecutiveKeys(count));
        ASSERT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
        const std::vector<int> keys = orderKeysIn(file->path());
        ASSERT_EQ(int(keys.size()), count);
        EXPECT_EQ(int(std::set<int>(keys.begin(), keys.end()).size()), count) << count << " sentences";
        EXPECT_GE(*std::ranges::min_element(keys), lowestOrderKey);
        EXPECT_LE(*std::ranges::max_element(keys), highestOrderKey);
    }
}

TEST_F(Reshuffle, DrawsOnceForEverySentenceAndRunsAgainOnTheNewOrder)
{
    useKeys({10, 20, 30});
    // Not passed to reshuffleOrder: the script takes effect while this object exists.
    ScriptedRandom random(drawsOf({700, 800, 900, 800, 10, 20}));
    ASSERT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {700, 800, 900}));
    // The second run starts from the keys the first one wrote: 800 is sentence 2's until its turn.
    ASSERT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
    // Sentence 1 draws 800, which sentence 2 still holds, and 800 is below 1500, so the search
    // goes up to 801. Sentences 2 and 3 get 10 and 20 as drawn.
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {801, 10, 20}));
}

struct DirectionCase {
    const char* what;
    std::vector<int> oldKeys;
    std::vector<int> draws;
    std::vector<int> newKeys;
};

TEST_F(Reshuffle, ATakenKeyMovesInTheDirectionOfTheDraw)
{
    // In the first case sentence 3 draws 1600, finds it and 1599 taken and gets 1598. In the
    // fifth, sentence 1 draws 20, the old key of sentence 2, and gets 21, even though sentence 2
    // then moves to 5.
    const DirectionCase cases[] = {
        {"1600 taken, 1599 taken", {1, 2, 3}, {1600, 1599, 1600}, {1600, 1599, 1598}},
        {"1400 taken, 1401 taken", {1, 2, 3}, {1400, 1401, 1400}, {1400, 1401, 1402}},
        {"1499 goes up", {1, 2}, {1499, 1499}, {1499, 1500}},
        {"1500 goes down", {1, 2}, {1500, 1500}, {1500, 1499}},
        {"the old key of a later row is taken", {10, 20, 30}, {20, 5, 7}, {21, 5, 7}},
        {"a row may keep its own old key", {10, 20}, {10, 20}, {10, 20}},
    };
    for (const DirectionCase& c : cases) {
        useKeys(c.oldKeys);
        ScriptedRandom random(drawsOf(c.draws));
        ASSERT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed) << c.what;
        EXPECT_EQ(orderKeysIn(file->path()), c.newKeys) << c.what;
    }
}

TEST_F(Reshuffle, TheSearchWrapsAroundInsteadOfLeavingTheRange)
{
    // Keys 1 to 1500 are held by the later rows, so a draw of 1500 searching
    // downwards for the first row runs off the bottom and wraps to 3000.
    std::vector<int> oldKeys = consecutiveKeys(1500);
    // Sentence 1 now holds 2000 and sentences 2 to 1501 hold 1 to 1500.
    oldKeys.insert(oldKeys.begin(), 2000);
    useKeys(oldKeys);
    ScriptedRandom random(drawsOf({1500}));
    ASSERT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
    // The others end up where they were: for a later row searching among 1 to 1500, earlier rows
    // have the keys below its own and later rows those above, so its old key is the one left.
    std::vector<int> expected = oldKeys;
    expected[0] = highestOrderKey;
    EXPECT_EQ(orderKeysIn(file->path()), expected);
}

TEST_F(Reshuffle, AFailedWriteLeavesTheOldOrderWhole)
{
    useKeys({10, 20, 30, 40, 50});
    // The trigger refuses sentence 4 of 5, so the failure comes in the middle of the run and not
    // at its first write.
    execute(openConnection(file->path()),
        "CREATE TRIGGER refuse BEFORE UPDATE ON test1 WHEN NEW.sorszam = 4 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::CannotWrite);
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {10, 20, 30, 40, 50}));
    // The next run starts from what the file holds, not from the rows written before the failure.
    execute(openConnection(file->path()), "DROP TRIGGER refuse");
    // Sentence 1 draws 20, which is still sentence 2's key in the file, and so gets 21.
    ScriptedRandom random(drawsOf({20, 1, 2, 3, 4}));
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {21, 1, 2, 3, 4}));
}

TEST_F(Reshuffle, ALockedFileIsReportedAndKeepsItsOrder)
{
    useKeys({10, 20});
    const Connection other = openConnection(file->path());
    // BEGIN IMMEDIATE takes the write lock without changing anything. The connection is kept in a
    // variable so that the lock lasts through the reshuffle.
    execute(other, "BEGIN IMMEDIATE");
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::CannotWrite);
    execute(other, "ROLLBACK");
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {10, 20}));
}

// Another program (or a second instance) changes the file after the source was read.
TEST_F(Reshuffle, ReadsTheRowsAfreshAndWritesOnlyTheOrder)
{
    useKeys({10, 20, 30});
    const Connection other = openConnection(file->path());
    // Leaves sentences 1, 2 and 9 with the keys 10, 700 and 40, while the source still holds what
    // it read before.
    execute(other,
        "UPDATE test1 SET mondat = 'changed elsewhere', sorrend2 = 700 WHERE sorszam = 2;"
        "DELETE FROM test1 WHERE sorszam = 3;"
        "INSERT INTO test1 (sorszam, mondat, sorrend2) VALUES (9, 'added elsewhere', 40)");
    ScriptedRandom random(drawsOf({700, 800, 900}));
    ASSERT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);
    EXPECT_EQ(random.draws, 3) << "one draw per row the file holds now";
    // 700 is held by sentence 2 until its turn, so sentence 1 gets 701.
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {701, 800, 900}));
    RecordSet rows = Database::open(file->path()).openSnapshot("test1");
    rows.moveNext();
    EXPECT_EQ(rows.text("mondat"), "changed elsewhere");
    rows.moveNext();
    EXPECT_EQ(rows.text("mondat"), "added elsewhere");
}

TEST_F(Reshuffle, AFileThatStoppedBeingADataFileIsNamedAndKeepsItsOrder)
{
    useKeys({10, 20});
    // The rows stay as they are; the loss of the unique index alone must be enough to refuse the
    // file.
    execute(openConnection(file->path()), "DROP INDEX sorrend");
    const ReshuffleOutcome outcome = reshuffleOrder(source);
    EXPECT_EQ(outcome.result, ReshuffleResult::NotADataFile);
    EXPECT_EQ(reshuffleFailureText(outcome),
        QStringLiteral("The file %1 is not a Zelvano data file. It lacks: UNIQUE INDEX sorrend ON test1 "
                       "(sorrend2).")
            .arg(file->path()));
    Statement keys(openConnection(file->path()), "SELECT group_concat(sorrend2) FROM test1");
    ASSERT_TRUE(keys.step());
    EXPECT_EQ(keys.column(0).toString(), "10,20");
}

TEST_F(Reshuffle, ChangesNothingWhenThereIsNothingToDoOrTooMuch)
{
    ScriptedRandom random(drawsOf({1}));

    useKeys({});
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::NoSentences);

    // 3001 keys from -100 to 2900: one sentence more than the range has numbers, so distinct keys
    // are impossible.
    const std::vector<int> tooMany = consecutiveKeys(highestOrderKey + 1, -100);
    useKeys(tooMany);
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::TooManySentences);
    EXPECT_EQ(orderKeysIn(file->path()), tooMany);

    EXPECT_EQ(random.draws, 0);
}

TEST_F(Reshuffle, OpensTheSourceItselfAndReportsAMissingFile)
{
    file = std::make_unique<TestDataFile>(questionsWithOrderKeys({10, 20}));
    // open() is not called on the source, so reshuffleOrder has to do it.
    source.setDatabaseName(file->path());
    EXPECT_EQ(reshuffleOrder(source).result, ReshuffleResult::Changed);

    RecordSource unopened("test1", nullptr);
    unopened.setDatabaseName(QDir(file->directory()).filePath("missing.mdb"));
    EXPECT_EQ(reshuffleOrder(unopened).result, ReshuffleResult::CannotOpen);
}

// A run in another process that dies by SIGKILL inside its transaction leaves the
// order as it was and the file sound.
TEST(ReshuffleKilled, LeavesTheOrderWholeAndTheFileSound)
{
    constexpr int rows = 2900;
    // Keys 101 to 3000, which leaves 1 to 100 free for rows to move to.
    const std::vector<int> oldKeys = consecutiveKeys(rows, 101);
    TestDataFile file(questionsWithOrderKeys(oldKeys));
    // The helper stops once half of the rows have their new keys.
    testing::killInside(ZV_RESHUFFLE_HELPER, {file.path(), QString::number(rows / 2)});

    // Killed before its commit, the run leaves the old order whole: not one key changed.
    EXPECT_EQ(orderKeysIn(file.path()), oldKeys);
    EXPECT_TRUE(testing::isIntact(file.path()));
}

} // namespace
} // namespace zv
