/*
 * Checks the mapping between topic rows and the code pair kulcs1/kulcs2 in both directions.
 * fileUnderTopic turns a row into codes, topicOf finds the row again or gives nothing, and
 * topicName gives the row's label in the working language, empty where the codes name no row.
 */
#include "data/runvalues.h"
#include "data/topics.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(Topics, FilingThenNamingGivesBackEveryRow)
{
    for (int position = 0; position < topicCount; ++position) {
        const TopicKey filed = fileUnderTopic(position, {"x", "y"});
        EXPECT_EQ(topicOf(filed), position) << "row " << position;
    }
}

TEST(Topics, FilingKeepsKulcs2WhereTheRowHasNone)
{
    // Row 11 is known by kulcs1 alone, so the old "a" stays; row 18 is a/2 and must overwrite it.
    const TopicKey filed = fileUnderTopic(11, {"1", "a"});
    EXPECT_EQ(filed.kulcs1, "2");
    EXPECT_EQ(filed.kulcs2, "a");
    EXPECT_EQ(topicOf(filed), 11);
    EXPECT_EQ(fileUnderTopic(18, {"1", "a"}).kulcs2, "2");
}

TEST(Topics, NamingRule)
{
    struct Case {
        QString kulcs1, kulcs2;
        std::optional<int> row;
    };
    // Under "1" the second code decides: "0" is row 0 and "a" to "j" are rows 1 to 10, so "k" has
    // none. Under "a" the rows do not follow the codes: 1, 2 and 3 give 21, 18 and 20. A capital
    // "A" is another code.
    const Case cases[] = {
        {"1", "0", 0},
        {"1", "a", 1},
        {"1", "e", 5},
        {"1", "g", 7},
        {"1", "h", 8},
        {"1", "j", 10},
        {"1", "k", std::nullopt},
        {"1", "", std::nullopt},
        {"1", QString(), std::nullopt},
        {"2", "anything", 11},
        {"7", "9", 14},
        {"5", QString(), 16},
        {"9", "0", 19},
        {"a", "1", 21},
        {"a", "2", 18},
        {"a", "3", 20},
        {"a", "4", std::nullopt},
        {"A", "1", std::nullopt},
        {"", "", std::nullopt},
        {QString(), QString(), std::nullopt},
        {"0", "0", std::nullopt},
        {"b", "1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(topicOf({c.kulcs1, c.kulcs2}), c.row)
            << c.kulcs1.toStdString() << "/" << c.kulcs2.toStdString();
}

TEST(Topics, NamesComeFromTheWorkingLanguage)
{
    EXPECT_EQ(topicName({"a", "1"}), "&Vocabulary");
    EXPECT_EQ(topicName({"a", "9"}), "");
    langBase = hungarianBase;
    EXPECT_EQ(topicName({"a", "1"}), "Le&xika");
    EXPECT_EQ(topicName({"1", "f"}), "-&hat/-het, -tat/-tet stb.");
    langBase = englishBase;
}
