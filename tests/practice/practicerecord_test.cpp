#include "practice/practicetest.h"

#include "data/clock.h"
#include "data/learnerrecord.h"
#include "data/runvalues.h"

#include <QElapsedTimer>
#include <QMenu>

using namespace zv;
using namespace zv::testing;

using PracticeRecordTest = PracticeTest;

// The first answer on each sentence counts: choosing again only shows the verdict again.
TEST_F(PracticeRecordTest, TheFirstAnswerOnEachSentenceIsRecorded)
{
    open();
    type('a'); // before Start no sentence is on show: nothing to record
    clickOn("Command3");
    const int first = sentenceShown();
    type('b');
    type('a');
    clickOn("Command10"); // a start without a choice draws at random
    const int second = sentenceShown();
    type('c');
    EXPECT_EQ(recordedAnswers(file->path()),
        (QStringList {QString("%1|practice|B|1").arg(first), QString("%1|practice|C|0").arg(second)}));
}

// Sentence 5 fell due before 2; 8 (answered right) and 1 (never answered) are not due.
TEST_F(PracticeRecordTest, TheDueItemsArePractisedInTheOrderTheyFellDue)
{
    const QDateTime start(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    {
        LearnerRecord record(openConnection(file->path()));
        record.record({start, 5, AnswerMode::Test, QChar('A'), false});
        record.record({start.addSecs(60), 2, AnswerMode::Practice, QChar('C'), false});
        record.record({start, 8, AnswerMode::Practice, QChar('B'), true});
    }
    setCurrentTimeForTests(start.addDays(1).addSecs(300));
    open();
    EXPECT_EQ(item("mnuDue")->text(), "Practise the d&ue items (2)");
    choose("mnuDue");
    clickOn("Command3");
    EXPECT_EQ(sentenceShown(), 5);
    EXPECT_EQ(label("Label21")->text(), "Due items (2)");
    clickOn("Command2");
    EXPECT_EQ(sentenceShown(), 2);
    clickOn("Command2");
    EXPECT_EQ(sentenceShown(), 5) << "the selection begins again after its last sentence";
    setCurrentTimeForTests({});
}

// A wrong answer two days ago makes sentence 5 due now.
const QDateTime dueNow(QDate(2026, 6, 3), QTime(8, 0), Qt::UTC);

void answerSentenceFiveWrongly(const QString& path)
{
    LearnerRecord(openConnection(path)).record({dueNow.addDays(-2), 5, AnswerMode::Test, QChar('A'), false});
}

TEST_F(PracticeRecordTest, TheDueItemIsGreyedWhileNothingIsDueAndCountsAgainWhenTheMenuOpens)
{
    setCurrentTimeForTests(dueNow);
    open();
    EXPECT_EQ(item("mnuDue")->text(), "Practise the d&ue items (0)");
    EXPECT_FALSE(item("mnuDue")->isEnabled());

    answerSentenceFiveWrongly(file->path());
    child<QMenu>(practice(), "mnuSettings")->popup(QPoint());
    EXPECT_EQ(item("mnuDue")->text(), "Practise the d&ue items (1)");
    EXPECT_TRUE(item("mnuDue")->isEnabled());
    closeMenus(practice());
    setCurrentTimeForTests({});
}

// The record may change after the menu counted it (here it is forgotten): the choice then
// finds nothing due, says so in the working language and leaves the window as it was.
TEST_F(PracticeRecordTest, AChoiceThatFindsNothingDueSaysSoAndChangesNothing)
{
    setCurrentTimeForTests(dueNow);
    const struct {
        int base;
        const char16_t* message;
    } languages[] {{englishBase, u"No sentence is due yet."}, {hungarianBase, u"Még nincs esedékes mondat."}};
    for (const auto& [base, message] : languages) {
        SCOPED_TRACE(base);
        langBase = base;
        answerSentenceFiveWrongly(file->path());
        reopen();
        ASSERT_TRUE(item("mnuDue")->isEnabled());
        choose("mnuNivelItem(1)");
        clickOn("Command3");
        clickOn("Command2");
        const QStringList controls = visibleControls();
        const int shown = sentenceShown();

        LearnerRecord(openConnection(file->path())).forget();
        dialogs.messages.clear();
        choose("mnuDue");
        EXPECT_EQ(messageTexts(), QStringList {QString::fromUtf16(message)});
        EXPECT_EQ(visibleControls(), controls);
        EXPECT_EQ(sentenceShown(), shown);
        EXPECT_EQ(label("Label27")->text(), "2");
        EXPECT_EQ(tickedItems("mnuLevel"), QStringList {"mnuNivelItem(1)"});
    }
    setCurrentTimeForTests({});
}

// Another program holds the data file locked: the answer is judged at once and the run goes on,
// with no message; answers are not kept in this window, also once the lock is gone.
TEST_F(PracticeRecordTest, ALockedFileDoesNotHoldUpTheAnswer)
{
    open();
    clickOn("Command3");
    const Connection lock = openConnection(file->path());
    execute(lock, "BEGIN EXCLUSIVE");
    QElapsedTimer answering;
    answering.start();
    type('b');
    type('a');
    EXPECT_LT(answering.elapsed(), 500) << "the answer gave up on the lock at once";
    EXPECT_TRUE(visible("Label20")) << "the second choice judged";
    execute(lock, "ROLLBACK");

    clickOn("Command10");
    EXPECT_FALSE(visible("Label20")) << "the next sentence is on show, not yet answered";
    type('b');
    EXPECT_TRUE(visible("Label19"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(LearnerRecord(openConnection(file->path())).boxes().empty());
}
