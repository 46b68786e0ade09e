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

std::vector<float> drawsOf(const std::vector<int>& wholes)
{
    std::vector<float> draws;
    for (int whole : wholes)
        draws.push_back(ScriptedRandom::drawing(whole, highestOrderKey));
    return draws;
}

class Reshuffle : public ::testing::Test {
protected:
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
    for (int count : {1, 200, highestOrderKey}) {
        useKeys(consecutiveKeys(count));
        ASSERT_EQ(reshuffleOrder(source), ReshuffleResult::Changed);
        const std::vector<int> keys = orderKeysIn(file->path());
        ASSERT_EQ(int(keys.size()), count);
        EXPECT_EQ(int(std::set<int>(keys.begin(), keys.end()).size()), count) << count << " sentences";
        EXPECT_GE(*std::ranges::min_element(keys), lowestOrderKey);
        EXPECT_LE(*std::ranges::max_element(keys), highestOrderKey);
    }
}

TEST_F(Reshuffle, DrawsOnceForEverySentenceAndRereadsTheSource)
{
    useKeys({10, 20, 30});
    ScriptedRandom random(drawsOf({700, 800, 900}));
    ASSERT_EQ(reshuffleOrder(source), ReshuffleResult::Changed);
    EXPECT_EQ(random.draws, 3);
    ASSERT_TRUE(source.isOpen());
    EXPECT_EQ(source.recordset().absolutePosition(), 0);
    EXPECT_EQ(source.recordset().value("sorrend2").toInt(), 700);
}

struct DirectionCase {
    const char* what;
    std::vector<int> oldKeys;
    std::vector<int> draws;
    std::vector<int> newKeys;
};

TEST_F(Reshuffle, ATakenKeyMovesInTheDirectionOfTheDraw)
{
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
        ASSERT_EQ(reshuffleOrder(source), ReshuffleResult::Changed) << c.what;
        EXPECT_EQ(orderKeysIn(file->path()), c.newKeys) << c.what;
    }
}

TEST_F(Reshuffle, TheSearchWrapsAroundInsteadOfLeavingTheRange)
{
    // Keys 1 to 1500 are held by the later rows, so a draw of 1500 searching
    // downwards for the first row runs off the bottom and wraps to 3000.
    std::vector<int> oldKeys = consecutiveKeys(1500);
    oldKeys.insert(oldKeys.begin(), 2000);
    useKeys(oldKeys);
    ScriptedRandom random(drawsOf({1500}));
    ASSERT_EQ(reshuffleOrder(source), ReshuffleResult::Changed);
    std::vector<int> expected = oldKeys;
    expected[0] = highestOrderKey;
    EXPECT_EQ(orderKeysIn(file->path()), expected);
}

TEST_F(Reshuffle, AFailedWriteLeavesTheOldOrderWhole)
{
    useKeys({10, 20, 30, 40, 50});
    execute(openConnection(file->path()),
        "CREATE TRIGGER refuse BEFORE UPDATE ON test1 WHEN NEW.sorszam = 4 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(reshuffleOrder(source), ReshuffleResult::CannotWrite);
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {10, 20, 30, 40, 50}));
    // The source shows what the file holds, not the rows written before the failure.
    ASSERT_TRUE(source.isOpen());
    EXPECT_EQ(source.recordset().value("sorrend2").toInt(), 10);
}

TEST_F(Reshuffle, ALockedFileIsReportedAndKeepsItsOrder)
{
    useKeys({10, 20});
    const Connection other = openConnection(file->path());
    execute(other, "BEGIN IMMEDIATE");
    EXPECT_EQ(reshuffleOrder(source), ReshuffleResult::CannotWrite);
    execute(other, "ROLLBACK");
    EXPECT_EQ(orderKeysIn(file->path()), (std::vector<int> {10, 20}));
}

TEST_F(Reshuffle, ChangesNothingWhenThereIsNothingToDoOrTooMuch)
{
    ScriptedRandom random(drawsOf({1}));

    useKeys({});
    EXPECT_EQ(reshuffleOrder(source), ReshuffleResult::NoSentences);

    const std::vector<int> tooMany = consecutiveKeys(highestOrderKey + 1, -100);
    useKeys(tooMany);
    EXPECT_EQ(reshuffleOrder(source), ReshuffleResult::TooManySentences);
    EXPECT_EQ(orderKeysIn(file->path()), tooMany);

    EXPECT_EQ(random.draws, 0);
}

TEST_F(Reshuffle, OpensTheSourceItselfAndReportsAMissingFile)
{
    file = std::make_unique<TestDataFile>(questionsWithOrderKeys({10, 20}));
    source.setDatabaseName(file->path());
    EXPECT_EQ(reshuffleOrder(source), ReshuffleResult::Changed);

    RecordSource unopened("test1", nullptr);
    unopened.setDatabaseName(QDir(file->directory()).filePath("missing.mdb"));
    EXPECT_EQ(reshuffleOrder(unopened), ReshuffleResult::CannotOpen);
}

} // namespace
} // namespace zv
