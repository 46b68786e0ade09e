/*
 * Works the editor window through its buttons and boxes and checks what reaches the table when
 * sentences are added, changed, filed or deleted. An edit or a new sentence lives only in the
 * boxes until a step that acts on the table saves it, so the tests type, click and then read the
 * data back with stored(). A value that breaks a rule stops the step, and the sentence stays on
 * show until it is mended.
 */
#include "editor/editortest.h"

#include "data/reshuffle.h"
#include "data/runvalues.h"
#include "data/texttable.h"

namespace zv::testing {
namespace {

using Numbers = std::vector<int>;

// Command1 is New, Command4 Delete, Command7 Next and Command8 Last. Text1 holds the number, Text2
// the level, Text3 the sentence and Text10 the solution letter.
class EditorChangesTest : public EditorTest { };

TEST_F(EditorChangesTest, NewTakesTheHighestNumberPlusOneWhateverIsOnShow)
{
    // 705 is neither the last record given nor the count of rows, so 706 can come only from the
    // highest number: the last record would lead to 13 and the count to 4.
    useQuestions({sampleQuestion(3, 1, "1", "0", 10), sampleQuestion(705, 1, "1", "0", 20),
        sampleQuestion(12, 1, "1", "0", 30)});
    openAndStart();
    clickOn("Command8");
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "706");
    EXPECT_EQ(sentenceBox()->toPlainText(), "");
    EXPECT_EQ(box("Text2")->text(), "");
    EXPECT_EQ(topicShown(), noTopic());
    EXPECT_EQ(focusName(), "Text2");
    typeInto("Text2", "2");
    typeInto("Text3", QString::fromUtf8("Új mondat ..."));
    clickOn("Command7");
    ASSERT_EQ(stored().size(), 4u);
    const StoredSentence added = stored()[3];
    EXPECT_EQ(added.number, 706);
    EXPECT_EQ(added.mondat, QString::fromUtf8("Új mondat ..."));
    // The order key is drawn at random, so only its range can be checked here.
    EXPECT_GE(added.orderKey, lowestOrderKey);
    EXPECT_LE(added.orderKey, highestOrderKey);
}

// The first New is saved by the second, which must not take its number for one still free.
TEST_F(EditorChangesTest, TwoNewInARowGiveTheHighestNumberPlusOneThenPlusTwo)
{
    useQuestions({sampleQuestion(3, 1, "1", "0", 10), sampleQuestion(705, 1, "1", "0", 20)});
    openAndStart();
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "706");
    typeInto("Text3", "The first new one");
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "707");
    typeInto("Text3", "The second new one");
    clickOn("Command7");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    std::vector<int> numbers;
    for (const StoredSentence& sentence : stored())
        numbers.push_back(sentence.number);
    EXPECT_EQ(numbers, (Numbers {3, 705, 706, 707}));
}

TEST_F(EditorChangesTest, NewOnAnEmptyTableGivesNumberOne)
{
    // With no row there is no highest number to add one to, and the numbering must still start at
    // 1.
    useQuestions({});
    openAndStart();
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "1");
    typeInto("Text3", "The first one");
    clickOn("Command7");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].number, 1);
    EXPECT_EQ(stored()[0].mondat, "The first one");
}

TEST_F(EditorChangesTest, NumbersOfDeletedSentencesComeAgainOnlyWhenTheHighestWasDeleted)
{
    openAndStart();
    clickOn("Command7");
    clickOn("Command7"); // sentence 3
    deleteConfirmed();
    EXPECT_EQ(numberShown(), "2") << "Delete shows the sentence before";
    EXPECT_EQ(storedNumbers(), (Numbers {1, 2, 4, 5}));
    // The gap at 3 is not filled, because the highest number is still 5. Only when 6 itself has
    // been deleted does the highest fall back to 5 and New give 6 a second time.
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "6");
    typeInto("Text3", "Sentence 6 ...");
    clickOn("Command8"); // saves 6, the last one
    EXPECT_EQ(numberShown(), "6");
    deleteConfirmed();
    EXPECT_EQ(numberShown(), "5");
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "6") << "the highest number is free again";
}

TEST_F(EditorChangesTest, DeleteShowsThePreviousSentenceOrTheNextOneAtTheStart)
{
    useQuestions({sampleQuestion(1, 1, "1", "c", 100), sampleQuestion(2, 2, "2", "x", 200)});
    openAndStart();
    deleteConfirmed();
    EXPECT_EQ(numberShown(), "2") << "the first one deleted, the following one is current";
    EXPECT_EQ(topicShown(), topicNamed(50));
    deleteConfirmed();
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(box("Text1")->isReadOnly()) << "no sentence is current";
    // Neither click may ask or report anything: the two questions counted below belong to the two
    // deletions above.
    clickOn("Command4");
    clickOn("Command7");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.questions.size(), 2) << "with no sentence current, Delete has nothing to ask";
}

// A deleted sentence cannot be brought back: Delete asks, and No (Enter's and Esc's answer) keeps it.
TEST_F(EditorChangesTest, DeleteAsksFirstAndNoKeepsTheSentence)
{
    struct Question {
        int base;
        const char16_t* text;
        const char16_t* safeAnswer;
    };
    const Question questions[] = {{englishBase, u"Delete sentence 2?", u"&No"},
        {hungarianBase, u"Törli a mondatot (sorszám: 2)?", u"&Nem"}};
    for (const auto& [base, question, safeAnswer] : questions) {
        langBase = base;
        openAndStart();
        clickOn("Command7");
        clickOn("Command4");
        // ASSERT and not EXPECT, since the next lines take element 0 of the lists and must not run
        // on empty ones.
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_EQ(dialogs.questions[0].text, QString::fromUtf16(question));
        EXPECT_EQ(dialogs.firstAnswers[0], QString::fromUtf16(safeAnswer));
        EXPECT_EQ(
            dialogs.questions[0].title, base == englishBase ? "Database" : QString::fromUtf8("Adatbázis"));
        EXPECT_EQ(storedNumbers(), (Numbers {1, 2, 3, 4, 5}));
        EXPECT_EQ(numberShown(), "2");
        // Emptied so that the next language finds its own question at index 0 and the count of one
        // holds again. The table needs no reset, as the answer No has left it unchanged.
        dialogs.questions.clear();
        dialogs.firstAnswers.clear();
        windowRegistry().destroyAll();
        processEvents();
    }
}

TEST_F(EditorChangesTest, DeleteRightAfterNewSavesTheNewSentenceAndRemovesIt)
{
    openAndStart();
    clickOn("Command7");
    clickOn("Command1");
    typeInto("Text3", "Short-lived");
    deleteConfirmed();
    EXPECT_EQ(storedNumbers(), (Numbers {1, 2, 3, 4, 5}));
    EXPECT_EQ(numberShown(), "5") << "the sentence before the saved one, the last of the table";
    // Delete first saved the sentence as 6 and then removed it, so the highest number is 5 again.
    clickOn("Command1");
    EXPECT_EQ(numberShown(), "6");
}

// Each step that acts on the table saves a pending new sentence first.
TEST_F(EditorChangesTest, APendingNewSentenceIsSavedByAMoveAFindAndAFiling)
{
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Next", [this] { clickOn("Command7"); }},
        {"First", [this] { clickOn("Command6"); }},
        {"Find first",
            [this] {
                // Find first takes its condition from an input dialog, so the answer must be
                // waiting before the click.
                dialogs.inputAnswers = {"sorszam = 2"};
                clickOn("Command5");
            }},
        {"Find next", [this] { clickOn("Command11"); }},
        {"Topic filing", [this] { choose("mnutopicItem(12)"); }},
    };
    for (const auto& [stepName, step] : steps) {
        // Each step leaves a sixth sentence in the table, so the next one starts from five again;
        // otherwise the count of 6 and the index 5 below would not hold.
        useQuestions(fiveSentences());
        openAndStart();
        clickOn("Command1");
        typeInto("Text3", "Pending");
        step();
        ASSERT_EQ(stored().size(), 6u) << stepName;
        EXPECT_EQ(stored()[5].number, 6) << stepName;
        EXPECT_EQ(stored()[5].mondat, "Pending") << stepName;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << stepName;
        windowRegistry().destroyAll();
        processEvents();
    }
}

TEST_F(EditorChangesTest, FilingRightAfterNewFilesTheNewSentence)
{
    openAndStart();
    clickOn("Command1");
    // Choosing the topic both saves the pending sentence and files it, so the file can be read
    // without a move in between. Row 19 is the one with kulcs1 "9".
    choose("mnutopicItem(19)");
    EXPECT_EQ(numberShown(), "6");
    EXPECT_EQ(topicShown(), topicNamed(58));
    EXPECT_EQ(stored()[5].kulcs1, "9");
}

TEST_F(EditorChangesTest, NewDrawsAgainWhileTheOrderKeyIsTaken)
{
    // The first two draws, 300 and 100, hit keys that sentences already have, so New goes on to
    // 777. Exactly three draws show that it stops at the first free key.
    ScriptedRandom random({ScriptedRandom::drawing(300, highestOrderKey),
        ScriptedRandom::drawing(100, highestOrderKey), ScriptedRandom::drawing(777, highestOrderKey)});
    openAndStart();
    clickOn("Command1");
    typeInto("Text3", "Sentence 6 ...");
    clickOn("Command7");
    EXPECT_EQ(stored()[5].orderKey, 777);
    EXPECT_EQ(random.draws, 3);
}

TEST_F(EditorChangesTest, NewWithEveryOrderKeyTakenSaysSoAndAddsNothing)
{
    // One sentence for each key, with the key as its number too, so the range 1 to 3000 has no
    // free place left.
    std::vector<QuestionRecord> full;
    for (int key = lowestOrderKey; key <= highestOrderKey; ++key)
        full.push_back(sampleQuestion(key, 1, "1", "0", key));
    useQuestions(full);
    openAndStart();
    // New finds out at the click itself that no key is free and leaves sentence 1 on show, so the
    // later Next has no pending sentence to save.
    clickOn("Command1");
    EXPECT_EQ(takeMessages(),
        QStringList {"Every order key from 1 to 3000 is taken, so no new sentence can be added. Delete a "
                     "sentence first."});
    EXPECT_EQ(numberShown(), "1") << "no new sentence was started";
    clickOn("Command7");
    EXPECT_EQ(stored().size(), 3000u);
}

// A value the table would reject: the message names the field, the edit stays,
// the cursor stays and nothing is saved; once mended, the move goes ahead.
TEST_F(EditorChangesTest, ATypedValueThatCannotBeStoredIsNamedAndKept)
{
    struct Fault {
        const char* box;
        QString typed;
        QString message;
    };
    const QString number = "The sentence number must be a whole number from 1 to 32767.";
    const QString level = "The level must be 1, 2 or 3.";
    const QString letter = "The solution letter must be one of A, B, C and D.";
    // The values probe each rule at several points: 0 and 4 lie just outside the levels, 40000 is
    // above 32767, 2 is a valid number but taken by another sentence, and "b" shows that a small
    // letter is not accepted for its capital.
    const Fault faults[] = {{"Text2", "x", level}, {"Text2", "4", level}, {"Text2", "0", level},
        {"Text1", "abc", number}, {"Text1", "0", number}, {"Text1", "40000", number}, {"Text1", "-3", number},
        {"Text1", "2", "Another sentence already has the number 2."}, {"Text10", "AB", letter},
        {"Text10", "b", letter}, {"Text10", "E", letter}};
    const QString hint = "\nThe sentence has not been saved: correct the box and go on.";
    for (const Fault& fault : faults) {
        // A round ends with sentence 1 changed and saved, so each fault needs the five original
        // sentences.
        useQuestions(fiveSentences());
        openAndStart();
        // A valid edit beside the faulty one: it may reach the table only together with the mended
        // value, never on its own.
        typeInto("Text3", "Changed too");
        typeInto(fault.box, fault.typed);
        clickOn("Command7");
        EXPECT_EQ(takeMessages(), QStringList {fault.message + hint})
            << fault.box << " " << fault.typed.toStdString();
        EXPECT_EQ(box(fault.box)->text(), fault.typed);
        EXPECT_EQ(sentenceBox()->toPlainText(), "Changed too");
        EXPECT_EQ(focusName(), fault.box);
        EXPECT_EQ(stored()[0].mondat, "Sentence 1 ...") << "nothing saved in part";

        // QLatin1String makes these comparisons go by content; two plain char pointers would be
        // compared by address. The mended values each satisfy their rule, and 9 is a number no
        // other sentence has.
        const QString mended
            = fault.box == QLatin1String("Text1") ? "9" : (fault.box == QLatin1String("Text2") ? "3" : "C");
        typeInto(fault.box, mended);
        clickOn("Command7");
        EXPECT_TRUE(takeMessages().isEmpty());
        EXPECT_EQ(numberShown(), "2") << "the mended sentence is saved and the move goes ahead";
        EXPECT_EQ(stored()[0].mondat, "Changed too");
        windowRegistry().destroyAll();
        processEvents();
    }
}

TEST_F(EditorChangesTest, AnInvalidNewSentenceStaysPendingUntilMended)
{
    openAndStart();
    clickOn("Command1");
    typeInto("Text2", "9");
    // Next, Delete and New each try to save the pending sentence first and are refused over level
    // 9, which gives one message per click. Delete must not drop the sentence, nor New start
    // another.
    for (const char* step : {"Command7", "Command4", "Command1"})
        clickOn(step);
    EXPECT_EQ(takeMessages().size(), 3);
    EXPECT_EQ(numberShown(), "6");
    EXPECT_EQ(stored().size(), 5u);
    // With a valid level the sentence is saved as 6, although nothing was ever typed into its
    // sentence box.
    typeInto("Text2", "1");
    clickOn("Command8");
    EXPECT_EQ(storedNumbers(), (Numbers {1, 2, 3, 4, 5, 6}));
}

TEST_F(EditorChangesTest, TheMessagesSpeakTheWorkingLanguage)
{
    langBase = hungarianBase;
    openAndStart();
    // 5 breaks the level rule; the message joins the rule and the advice with a line break, both
    // in Hungarian.
    typeInto("Text2", "5");
    clickOn("Command7");
    EXPECT_EQ(takeMessages(),
        QStringList {QString::fromUtf8(
            "A szint csak 1, 2 vagy 3 lehet.\nA mondat nincs elmentve: javítsa ki a mezőt, és folytassa.")});
}

} // namespace
} // namespace zv::testing
