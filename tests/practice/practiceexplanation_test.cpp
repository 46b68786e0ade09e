/*
 * Checks when the practice window offers the explanation of a sentence and when it takes it away.
 * The fixture stores explanations for two sentences before a window is opened. Command11 appears
 * after an answer or the solution if the sentence has an explanation, a press on it shows the text
 * in Label33, and a move to another sentence hides both.
 */
#include "practice/practicetest.h"

#include "data/explanations.h"
#include "data/runvalues.h"
#include "data/sqlite.h"

#include <QLabel>
#include <QTest>

using namespace zv;
using namespace zv::testing;

// Sentence 7, the first in order, and sentence 2 have explanations; the others have none.
class PracticeExplanationTest : public PracticeTest {
protected:
    PracticeExplanationTest()
    {
        const Connection connection = openConnection(file->path());
        // The English text comes first and the Hungarian second; the window shows the one that
        // fits langBase.
        writeExplanation(connection, 7, {"Seven takes the accusative.", "A hetes tárgyesetet kér."});
        writeExplanation(connection, 2, {"Two is plural.", "A kettes többes számú."});
    }

    bool explanationOffered() const { return visible("Command11"); }
    bool explanationShown() const { return visible("Label33"); }
};

TEST_F(PracticeExplanationTest, IsOfferedOnlyAfterAnAnswerOrTheSolutionAndShownOnRequest)
{
    open();
    clickOn("Command3");
    EXPECT_FALSE(explanationOffered()) << "nothing before an answer";

    type('a');
    EXPECT_TRUE(explanationOffered());
    EXPECT_FALSE(explanationShown()) << "shown only on request";
    EXPECT_EQ(button("Command11")->text(), "&Why?");
    clickOn("Command11");
    EXPECT_TRUE(explanationShown());
    EXPECT_EQ(label("Label33")->text(), "Seven takes the accusative.");
    EXPECT_EQ(focusName(), "Command10") << "Enter still moves on";

    pressKey(practice(), Qt::Key_Return);
    EXPECT_EQ(label("Label22")->text(), "2") << "the next item";
    EXPECT_FALSE(explanationOffered());
    EXPECT_FALSE(explanationShown());
}

TEST_F(PracticeExplanationTest, FollowsTheSentenceOnShowThroughEveryMove)
{
    open();
    choose("mnuNivelItem(3)"); // every level, in order: 7, 2, 1, 4, 5, 8
    clickOn("Command3");
    clickOn("Command1");
    ASSERT_TRUE(explanationOffered()) << "the solution offers it";

    clickOn("Command2");
    ASSERT_EQ(sentenceShown(), 2);
    EXPECT_FALSE(explanationOffered()) << "a new sentence is not answered yet";
    type('b');
    clickOn("Command11");
    EXPECT_EQ(label("Label33")->text(), "Two is plural.");

    // From sentence 2 these moves lead to 1, back to 2, then to 7 and to 8. Sentences 2 and 7 have
    // explanations and still offer none, because after a move they count as not answered.
    for (const char* move : {"Command8", "Command7", "Command5", "Command9"}) {
        clickOn(move);
        EXPECT_FALSE(explanationShown()) << move;
        EXPECT_FALSE(explanationOffered()) << move;
    }
    ASSERT_EQ(sentenceShown(), 8);
    type('b');
    EXPECT_FALSE(explanationOffered()) << "a sentence without an explanation offers nothing";
}

TEST_F(PracticeExplanationTest, SpeaksTheWorkingLanguageAndOpensByItsAccessKey)
{
    // Set before open, so that the window is made with Hungarian captions.
    langBase = hungarianBase;
    open();
    clickOn("Command3");
    clickOn("Command1");
    EXPECT_EQ(button("Command11")->text(), "M&iért?");
    // Access keys act in the active window.
    practice()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(practice()));
    pressKey(practice(), Qt::Key_I, Qt::AltModifier);
    // An access key presses its button as a click that takes a moment to show.
    EXPECT_TRUE(QTest::qWaitFor([this] { return explanationShown(); }, 1000)) << "its access key shows it";
    EXPECT_EQ(label("Label33")->text(), "A hetes tárgyesetet kér.");
}

TEST_F(PracticeExplanationTest, AFileWithoutExplanationsOffersNoneAndSaysNothing)
{
    // These sentences replace the data the fixture prepared, and its two explanations with it.
    useQuestions(sixSentences());
    open();
    clickOn("Command3");
    type('b');
    // Both ways to an explanation are tried, the answer and the solution; neither may offer one or
    // raise a message.
    clickOn("Command1");
    EXPECT_FALSE(explanationOffered());
    EXPECT_TRUE(messageTexts().isEmpty());
}
