#include "editor/editortest.h"

#include "data/records.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace zv::testing {
namespace {

using SentenceNumbers = std::vector<int>;

class EditorSaveTest : public EditorTest {
protected:
    // Another program adds a sentence to the data file while the editor is open.
    void addedElsewhere(const QuestionRecord& sentence)
    {
        insertQuestions(openConnection(file->path()), {sentence});
    }

    // Pastes the text into a box, as a maintainer brings text from elsewhere.
    void pasteInto(const char* boxName, const QString& text)
    {
        auto* target = child<QWidget>(windowUnderTest(), boxName);
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
};

// A new sentence that nothing was typed into would be an empty question that
// no learner can answer right: every step away from it drops it.
TEST_F(EditorSaveTest, AnUntouchedNewSentenceIsDroppedNotSaved)
{
    const std::pair<const char*, std::function<void()>> stepsAway[] = {
        {"Next", [this] { clickOn("Command7"); }},
        {"Last", [this] { clickOn("Command8"); }},
        {"New", [this] { clickOn("Command1"); }},
        {"Find first",
            [this] {
                dialogs.inputAnswers = {"sorszam = 2"};
                clickOn("Command5");
            }},
        {"Delete", [this] { clickOn("Command4"); }},
        {"Close", [this] { clickOn("Command2"); }},
        {"Tasks menu", [this] { choose("mnuPractice"); }},
    };
    for (const auto& [stepName, step] : stepsAway) {
        useQuestions(fiveSentences());
        openAndStart();
        clickOn("Command1");
        step();
        EXPECT_EQ(storedNumbers(), (SentenceNumbers {1, 2, 3, 4, 5})) << stepName;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << stepName;
        EXPECT_TRUE(dialogs.questions.isEmpty()) << stepName;
        windowRegistry().destroyAll();
        processEvents();
    }
}

// A TAB, a line break or a NUL in a field cannot be carried by the bank's text,
// so `zvbank export` would refuse the data file: the save refuses it first.
TEST_F(EditorSaveTest, ATabALineBreakOrANulInABoxIsNamedAndNotSaved)
{
    struct Typed {
        const char* box;
        QString text;
        QString field;
    };
    const Typed cases[] = {{"Text3", "Two\nlines ...", "mondat"}, {"Text4", "a\t1", "a"},
        {"Text7", QString("d") + QChar(0) + "1", "d"}, {"Text8", "b\r1", "felelet1"}};
    for (const Typed& typed : cases) {
        useQuestions(fiveSentences());
        openAndStart();
        pasteInto(typed.box, typed.text);
        clickOn("Command7");
        EXPECT_EQ(takeMessages(),
            QStringList {"The field " + typed.field
                + " may not hold a TAB, a line break or a NUL character.\nThe sentence has not been saved: "
                  "correct the box and go on."})
            << typed.box;
        EXPECT_EQ(numberShown(), "1") << typed.box << ": the cursor stays";
        EXPECT_EQ(focusName(), typed.box);
        EXPECT_EQ(stored()[0].mondat, "Sentence 1 ...") << typed.box;
        windowRegistry().destroyAll();
        processEvents();
    }
}

TEST_F(EditorSaveTest, ALineBreakTypedIntoTheSentenceIsRefused)
{
    openAndStart();
    typeInto("Text3", "Two");
    QTest::keyClick(sentenceBox(), Qt::Key_Return);
    clickOn("Command7");
    ASSERT_EQ(takeMessages().size(), 1);
    EXPECT_EQ(stored()[0].mondat, "Sentence 1 ...");
}

TEST_F(EditorSaveTest, NewTakesTheHighestNumberInTheFileWhenItIsPressed)
{
    openAndStart();
    clickOn("Command1");
    typeInto("Text3", "Six ...");
    clickOn("Command1"); // saves 6 and begins the next one
    EXPECT_EQ(numberShown(), "7");
    typeInto("Text3", "Seven ...");
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "8");
    typeInto("Text3", "Eight ...");
    addedElsewhere(sampleQuestion(20, 1, "1", "0", 2000));
    clickOn("Command6"); // saves 8
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "21");
    typeInto("Text3", "Twenty-one ...");
    clickOn("Command8");
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(storedNumbers(), (SentenceNumbers {1, 2, 3, 4, 5, 6, 7, 20, 8, 21}));
}

// The number box is there to correct a number that another program gave out after New.
TEST_F(EditorSaveTest, ANumberTakenElsewhereAfterNewIsRefusedInTheNumberBox)
{
    openAndStart();
    clickOn("Command1");
    typeInto("Text3", "Six ...");
    addedElsewhere(sampleQuestion(6, 1, "1", "0", 2000));
    clickOn("Command7");
    EXPECT_EQ(takeMessages(),
        QStringList {
            "Another sentence already has the number 6.\nThe sentence has not been saved: correct the "
            "box and go on."});
    EXPECT_EQ(focusName(), "Text1");
    typeInto("Text1", "7");
    clickOn("Command7");
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(storedNumbers(), (SentenceNumbers {1, 2, 3, 4, 5, 6, 7}));
}

// There is no box for the order key: a key that another program took after New
// drew it is drawn again, and the save goes on.
TEST_F(EditorSaveTest, AnOrderKeyTakenElsewhereAfterNewIsDrawnAgain)
{
    ScriptedRandom random(
        {ScriptedRandom::drawing(777, highestOrderKey), ScriptedRandom::drawing(1234, highestOrderKey)});
    openAndStart();
    clickOn("Command1");
    typeInto("Text3", "Pending ...");
    addedElsewhere(sampleQuestion(40, 1, "1", "0", 777));
    clickOn("Command7");
    EXPECT_TRUE(takeMessages().isEmpty());
    ASSERT_EQ(stored().size(), 7u);
    EXPECT_EQ(stored()[6].number, 6);
    EXPECT_EQ(stored()[6].mondat, "Pending ...");
    EXPECT_EQ(stored()[6].orderKey, 1234);
}

// With the drawn order key and every other taken since New, the save cannot go on; there is
// no box to correct, and the new sentence stays pending.
TEST_F(EditorSaveTest, ASaveWithoutAFreeOrderKeySaysSoAndAsksForNoCorrection)
{
    ScriptedRandom random({ScriptedRandom::drawing(777, highestOrderKey)});
    openAndStart();
    clickOn("Command1");
    typeInto("Text3", "Pending ...");
    std::vector<QuestionRecord> everyKey;
    for (int key = lowestOrderKey; key <= highestOrderKey; ++key)
        if (key > 500 || key % 100 != 0) // 100 to 500 are the five sentences' own
            everyKey.push_back(sampleQuestion(1000 + key, 1, "1", "0", key));
    insertQuestions(openConnection(file->path()), everyKey);
    clickOn("Command7");
    EXPECT_EQ(takeMessages(),
        QStringList {"Every order key from 1 to 3000 is taken, so no new sentence can be added. Delete a "
                     "sentence first."});
    EXPECT_EQ(sentenceBox()->toPlainText(), "Pending ...");
    EXPECT_EQ(stored().size(), 5u + everyKey.size());
}

// A save the file cannot take is no fault of a box: the message says what happened to the
// file, in the working language, and asks for no correction.
TEST_F(EditorSaveTest, ASaveTheDiskCannotHoldSaysSoAndKeepsWhatWasTyped)
{
    openAndStart();
    const Connection editorFile = child<RecordSource>(windowUnderTest(), "Data1")->database().connection();
    Statement pages(editorFile, "SELECT page_count FROM pragma_page_count");
    pages.step();
    execute(editorFile, QStringLiteral("PRAGMA max_page_count = %1").arg(pages.column(0).toInt()).toUtf8());
    const QString longSentence = QString("Egy nagyon hosszú mondat ... ").repeated(400);
    pasteInto("Text3", longSentence);
    clickOn("Command7");
    EXPECT_EQ(takeMessages(),
        QStringList {"The sentence could not be saved.\nThe data file " + file->path()
            + " could not be written: the disk is full. Make room on the disk and try again.\n"
              "database or disk is full"});
    EXPECT_EQ(sentenceBox()->toPlainText(), longSentence);
    EXPECT_EQ(numberShown(), "1") << "the cursor stays";
}

} // namespace
} // namespace zv::testing
