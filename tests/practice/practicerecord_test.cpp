#include "practice/practicetest.h"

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
