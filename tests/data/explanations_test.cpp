/*
 * Writes explanations of sentences into a data file and reads them back, one by sentence number or
 * all at once. The table for them is optional, so reading has to work without it. The last test
 * picks the text by the global langBase.
 */
#include "data/explanations.h"
#include "data/runvalues.h"

#include "support/datafile.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::testing;

namespace {

TEST(Explanations, AFileWithoutTheirTableExplainsNothingAndIsLeftAsItIs)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10)});
    const Connection connection = openConnection(file.path());
    EXPECT_FALSE(readExplanation(connection, 1));
    EXPECT_TRUE(readAllExplanations(connection).empty());
    writeExplanation(connection, 1, {});
    EXPECT_FALSE(hasExplanationTable(connection)) << "removing nothing creates no table";
}

TEST(Explanations, AreKeptPerSentenceChangedAndRemovedWhenEmptied)
{
    const TestDataFile file({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20)});
    const Connection connection = openConnection(file.path());
    // Sentence 2 is written before sentence 1, yet the full list below starts with 1.
    writeExplanation(connection, 2, {"Accusative.", "Tárgyeset."});
    // One empty text does not remove an explanation; only emptying both does.
    writeExplanation(connection, 1, {"Plural.", ""});
    EXPECT_EQ(readExplanation(connection, 2), (Explanation {"Accusative.", "Tárgyeset."}));
    // A second write for the same sentence replaces both texts.
    writeExplanation(connection, 2, {"Accusative -t.", "Tárgyrag."});
    EXPECT_EQ(readExplanation(connection, 2), (Explanation {"Accusative -t.", "Tárgyrag."}));

    const auto all = readAllExplanations(connection);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].first, 1);
    // Qt compares a null string and an empty one as equal, so either passes.
    EXPECT_EQ(all[0].second.hungarian, QString()) << "an empty text stays empty";

    writeExplanation(connection, 1, {});
    EXPECT_FALSE(readExplanation(connection, 1));
    EXPECT_EQ(readAllExplanations(connection).size(), 1u);
}

TEST(Explanations, ReadInTheWorkingLanguageWithEnglishForTheOthers)
{
    const Explanation explanation {"Vowel harmony.", "Hangrend."};
    for (const auto& [base, expected] : {std::pair {englishBase, "Vowel harmony."},
             {hungarianBase, "Hangrend."}, {spanishBase, "Vowel harmony."}, {frenchBase, "Vowel harmony."}}) {
        langBase = base;
        EXPECT_EQ(explanation.inWorkingLanguage(), QString(expected)) << base;
    }
    // langBase outlives the test, so English is put back.
    langBase = englishBase;
}

} // namespace
