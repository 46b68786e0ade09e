#include "editor/editortest.h"

#include "data/learnerrecord.h"

namespace zv::testing {
namespace {

const QDateTime answered(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

// Sentence 1 (level 1, codes 1/c) is mastered after three right answers, 2 (level 2, code 2)
// was answered wrongly once and 3 (level 3, codes a/1) rightly once.
class EditorRecordTest : public EditorTest {
protected:
    EditorRecordTest()
    {
        LearnerRecord record(openConnection(file->path()));
        for (int day = 0; day < 3; ++day)
            record.record({answered.addDays(day - 2), 1, AnswerMode::Practice, QChar('B'), true});
        record.record({answered, 2, AnswerMode::Test, QChar('A'), false});
        record.record({answered, 3, AnswerMode::Review, QChar('B'), true});
    }

    // What the progress window shows of a topic (by its codes) at a level: the sentences answered,
    // mastered, answered in the last 30 days and answered rightly in them.
    static std::vector<int> counts(
        const Progress& progress, const QString& kulcs1, const QString& kulcs2, int level)
    {
        const TopicLevelProgress& cell = progress.byTopic[*topicOf({kulcs1, kulcs2})][level - 1];
        return {cell.answered, cell.mastered, cell.recentAnswers, cell.recentRight};
    }
    Progress progress() const { return LearnerRecord(openConnection(file->path())).progress(answered); }

    // The counts the editor kept are those that counting the whole record anew gives.
    void expectAsCountedAnew() const
    {
        const Progress kept = progress();
        LearnerRecord(openConnection(file->path())).recount();
        const Progress anew = progress();
        for (int topic = 0; topic < topicCount; ++topic)
            for (int level = 0; level < levelCount; ++level) {
                const TopicLevelProgress& a = kept.byTopic[topic][level];
                const TopicLevelProgress& b = anew.byTopic[topic][level];
                EXPECT_EQ((std::vector<int> {a.answered, a.mastered, a.recentAnswers, a.recentRight}),
                    (std::vector<int> {b.answered, b.mastered, b.recentAnswers, b.recentRight}))
                    << "topic " << topic << " level " << level + 1;
            }
    }
};

TEST_F(EditorRecordTest, ASentenceGivenAnotherLevelOrTopicIsCountedThere)
{
    openAndStart(); // sentence 1
    typeInto("Text2", "3");
    clickOn("Command7"); // saved; sentence 2
    choose("mnutopicItem(3)"); // filed under 1/c
    const Progress after = progress();
    EXPECT_EQ(counts(after, "1", "c", 1), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(counts(after, "1", "c", 3), (std::vector<int> {1, 1, 3, 3}));
    EXPECT_EQ(counts(after, "1", "c", 2), (std::vector<int> {1, 0, 1, 0}));
    EXPECT_EQ(counts(after, "2", "x", 2), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(counts(after, "a", "1", 3), (std::vector<int> {1, 0, 1, 1})) << "sentence 3 stays";
    expectAsCountedAnew();
}

// The record keeps the answers under the sentence's number: a sentence deleted or given another
// number takes them out of the counts.
TEST_F(EditorRecordTest, ADeletedOrRenumberedSentenceLeavesTheCounts)
{
    openAndStart();
    typeInto("Text1", "9");
    clickOn("Command7"); // sentence 1 is now 9; sentence 2
    clickOn("Command7"); // sentence 3
    deleteConfirmed();
    const Progress after = progress();
    EXPECT_EQ(counts(after, "1", "c", 1), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(counts(after, "a", "1", 3), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(counts(after, "2", "x", 2), (std::vector<int> {1, 0, 1, 0}));
    expectAsCountedAnew();

    // A new sentence given number 1 again takes up its answers, as counting anew does.
    clickOn("Command1");
    typeInto("Text1", "1");
    typeInto("Text2", "2");
    typeInto("Text3", "New sentence ...");
    typeInto("Text10", "B");
    choose("mnutopicItem(11)"); // saved under code 2, as sentence 2 is
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(counts(progress(), "2", "x", 2), (std::vector<int> {2, 1, 4, 3}));
    expectAsCountedAnew();
}

} // namespace
} // namespace zv::testing
