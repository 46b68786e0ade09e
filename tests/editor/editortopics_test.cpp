/*
 * Files sentences under topics through the topic menu and checks the codes kulcs1 and kulcs2 in
 * the data file together with the name on the topic label. Filing saves at once: the tests read
 * the file straight after the menu choice, with no move in between.
 */
#include "editor/editortest.h"

#include "data/texttable.h"

namespace zv::testing {
namespace {

class EditorTopicsTest : public EditorTest { };

TEST_F(EditorTopicsTest, FilingUnderWordOrderKeepsTheSecondCode)
{
    openAndStart(); // sentence 1, codes 1/c
    choose("mnutopicItem(19)");
    EXPECT_EQ(stored()[0].kulcs1, "9");
    EXPECT_EQ(stored()[0].kulcs2, "c");
    EXPECT_EQ(topicShown(), topicNamed(58));
    EXPECT_EQ(tickedItems(), QStringList {"mnutopicItem(0)"}) << "the check mark never moves";
}

// Every item in turn on the same sentence: its codes, or only kulcs1 (null
// kulcs2: kept from before), and the name the label then shows.
TEST_F(EditorTopicsTest, EveryItemWritesItsCodesAndTheLabelNamesIt)
{
    struct Filing {
        const char* kulcs1;
        const char* kulcs2;
        int offset;
    };
    // The position in this list is the menu item's index, so the order matters; the text offsets
    // do not run in step with it. Item 10 leaves kulcs2 at j, items 11 to 17 keep that j, item 18
    // sets it to 2 and item 19 keeps the 2.
    const Filing filings[] = {{"1", "0", 42}, {"1", "a", 43}, {"1", "b", 44}, {"1", "c", 45}, {"1", "d", 46},
        {"1", "e", 64}, {"1", "f", 90}, {"1", "g", 92}, {"1", "h", 91}, {"1", "i", 47}, {"1", "j", 48},
        {"2", nullptr, 50}, {"3", nullptr, 51}, {"4", nullptr, 52}, {"7", nullptr, 55}, {"8", nullptr, 56},
        {"5", nullptr, 53}, {"6", nullptr, 54}, {"a", "2", 57}, {"9", nullptr, 58}, {"a", "3", 49},
        {"a", "1", 59}};
    openAndStart();
    clickOn("Command7"); // sentence 2, codes 2/x
    QString kulcs2 = "x";
    for (int i = 0; i < 22; ++i) {
        choose(QStringLiteral("mnutopicItem(%1)").arg(i).toLatin1().constData());
        if (filings[i].kulcs2)
            kulcs2 = filings[i].kulcs2;
        EXPECT_EQ(stored()[1].kulcs1, filings[i].kulcs1) << "item " << i;
        EXPECT_EQ(stored()[1].kulcs2, kulcs2) << "item " << i;
        EXPECT_EQ(topicShown(), topicNamed(filings[i].offset)) << "item " << i;
    }
}

TEST_F(EditorTopicsTest, FilingSavesWhatWasTypedIntoTheSentence)
{
    openAndStart();
    typeInto("Text3", "Typed before filing");
    choose("mnutopicItem(0)");
    EXPECT_EQ(stored()[0].mondat, "Typed before filing");
    // The code changes from c to 0 in the same save that stores the typed text.
    EXPECT_EQ(stored()[0].kulcs2, "0");
    EXPECT_EQ(sentenceBox()->toPlainText(), "Typed before filing");
}

TEST_F(EditorTopicsTest, WithNoSentenceCurrentNothingIsFiled)
{
    openAndStart();
    clickOn("Command3"); // before the first sentence
    EXPECT_EQ(takeMessages(), QStringList {uiText(78)});
    // Item 13 would write 4 into kulcs1 if a sentence were current. The first sentence keeps its
    // 1, and the label goes on showing its topic.
    choose("mnutopicItem(13)");
    EXPECT_EQ(stored()[0].kulcs1, "1");
    EXPECT_EQ(topicShown(), topicNamed(45));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
} // namespace zv::testing
