/*
 * Checks that the two explanation boxes follow the current sentence, and that the stored
 * explanation follows its number through edits, renumbering and deletion. Text11 holds the English
 * text and Text12 the Hungarian one. Both are saved with the sentence when the cursor moves, and
 * the tests read them back from the data file through a connection of their own.
 */
#include "editor/editortest.h"

#include "data/explanations.h"
#include "data/runvalues.h"
#include "data/sqlite.h"

namespace zv::testing {
namespace {

// Sentences 1 and 2 are explained; the others are not.
class EditorExplanationTest : public EditorTest {
protected:
    // The base class is constructed first, so its data file exists here, and the explanations are
    // in it before openAndStart shows sentence 1.
    EditorExplanationTest()
    {
        const Connection connection = openConnection(file->path());
        writeExplanation(connection, 1, {"One.", "Egy."});
        writeExplanation(connection, 2, {"Two.", "Kettő."});
    }

    QPlainTextEdit* explanationBox(const char* name) const
    {
        return child<QPlainTextEdit>(windowUnderTest(), name);
    }
    QString englishShown() const { return explanationBox("Text11")->toPlainText(); }
    QString hungarianShown() const { return explanationBox("Text12")->toPlainText(); }
    // Empty when the sentence has no explanation. This overload hides the stored() of EditorTest,
    // which lists the sentences.
    std::optional<Explanation> stored(int number) const
    {
        return readExplanation(openConnection(file->path()), number);
    }
};

TEST_F(EditorExplanationTest, ShowsTheSentencesExplanationAndSavesAnEditAtTheNextMove)
{
    openAndStart();
    EXPECT_EQ(englishShown(), "One.");
    EXPECT_EQ(hungarianShown(), "Egy.");
    EXPECT_EQ(label("Label12")->text(), "Explanation in English:");

    typeInto("Text12", "Egyes szám.");
    clickOn("Command7");
    EXPECT_EQ(englishShown(), "Two.") << "the next sentence's";
    EXPECT_EQ(stored(1), (Explanation {"One.", "Egyes szám."}));
    EXPECT_TRUE(takeMessages().isEmpty());

    clickOn("Command7");
    EXPECT_EQ(englishShown(), "") << "sentence 3 has none";
    typeInto("Text11", "Three.");
    // Command2 saves a pending edit as a move does; the box left empty is stored as an empty text.
    clickOn("Command2");
    EXPECT_EQ(stored(3), (Explanation {"Three.", ""}));
}

TEST_F(EditorExplanationTest, AnExplanationThatBreaksItsRulesIsNamedAndNotSaved)
{
    // 301 characters are one more than the limit, and the second text is short enough but has a
    // TAB.
    const std::pair<QString, QString> cases[] = {
        {QString(301, u'x'), "The explanation magyarazat_hu may hold at most 300 characters."},
        {"Egy.\tKettő.", "The field magyarazat_hu may not hold a TAB, a line break or a NUL character."},
    };
    for (const auto& [typed, message] : cases) {
        // This also replaces the explanations written by the constructor, so stored(1) below is
        // empty unless the refused text was saved after all.
        useQuestions(fiveSentences());
        openAndStart();
        explanationBox("Text12")->setPlainText(typed);
        clickOn("Command7");
        EXPECT_EQ(numberShown(), "1") << "the cursor stays";
        EXPECT_EQ(focusName(), "Text12");
        const QStringList messages = takeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(message)) << messages[0].toStdString();
        EXPECT_FALSE(stored(1));
        windowRegistry().destroyAll();
        processEvents();
    }
}

TEST_F(EditorExplanationTest, GoesWithItsSentenceWhenTheNumberChangesOrTheSentenceIsDeleted)
{
    openAndStart();
    typeInto("Text1", "9");
    clickOn("Command7");
    // The explanation must move from 1 to 9, not be copied, or a later sentence numbered 1 would
    // show it.
    EXPECT_FALSE(stored(1));
    EXPECT_EQ(stored(9), (Explanation {"One.", "Egy."})) << "renumbered with its sentence";

    deleteConfirmed(); // sentence 2, now current
    EXPECT_FALSE(stored(2));
    clickOn("Command1"); // the highest number, 9, plus one
    EXPECT_EQ(englishShown(), "");
}

TEST_F(EditorExplanationTest, AFileWithoutTheTableGetsItWithTheFirstExplanationSaved)
{
    // The new data has no explanation table: opening must show empty boxes without a message, and
    // the save at the next move has to create the table before it can write.
    useQuestions(fiveSentences());
    openAndStart();
    EXPECT_EQ(englishShown(), "");
    EXPECT_TRUE(takeMessages().isEmpty());
    typeInto("Text11", "One.");
    clickOn("Command7");
    EXPECT_EQ(stored(1), (Explanation {"One.", ""}));
}

} // namespace
} // namespace zv::testing
