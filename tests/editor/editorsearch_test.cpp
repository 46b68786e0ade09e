/*
 * Runs the editor's Find first and Find next the way a maintainer would and checks where the
 * cursor lands and what is said when it cannot move. The search text reaches the editor as a
 * queued dialog answer, so it has to be in place before the button is clicked. The results are
 * read back from the number box, the topic label and the recorded messages. Those messages pile up
 * during a test, so the loops that expect one message per search empty the list in each round.
 */
#include "editor/editortest.h"

#include "data/runvalues.h"
#include "data/texttable.h"

namespace zv::testing {
namespace {

const QString noMatch = "No such word/number.";

class EditorSearchTest : public EditorTest {
protected:
    // Assigning the list, not appending to it, discards an answer left over from an earlier
    // search. std::nullopt stands for a cancelled box, while an empty string is a box accepted
    // with nothing in it.
    void findFirst(const std::optional<QString>& answer)
    {
        dialogs.inputAnswers = {answer};
        clickOn("Command5");
    }
};

TEST_F(EditorSearchTest, FindFirstAsksWithThePromptAndTheDefaultSearch)
{
    openAndStart();
    // Moving to sentence 5 first makes the later "1" a proof that the search moved the cursor.
    clickOn("Command8");
    findFirst("sorszam = 1"); // the default, accepted
    EXPECT_EQ(dialogs.prompts, QStringList {uiText(86) + " | Database"});
    EXPECT_EQ(dialogs.inputDefaults, QStringList {"sorszam = 1"});
    EXPECT_EQ(numberShown(), "1");
    EXPECT_EQ(topicShown(), topicNamed(45));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(EditorSearchTest, TextsAreFoundBetweenQuotationMarksAndWithLike)
{
    // The searches run in this order on one open editor. The third leaves the cursor on 5, and the
    // fourth matches 2 and 4, both behind it; expecting 2 shows that Find first starts again from
    // the top. 'A4' covers single quotation marks and a capital that still finds a4.
    const std::pair<QString, QString> searches[] = {{"a = \"a3\"", "3"}, {"a = 'A4'", "4"},
        {"mondat Like \"*ence 5*\"", "5"}, {"felelet1 = \"b2\" Or sorszam = 4", "2"}};
    openAndStart();
    for (const auto& [criteria, number] : searches) {
        findFirst(criteria);
        EXPECT_EQ(numberShown(), number) << criteria.toStdString();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(EditorSearchTest, FindNextGoesOnToTheLastMatchThenBeepsAndSaysSo)
{
    openAndStart();
    // Sentences 3, 4 and 5 match. Find first shows 3, two presses of Find next lead to 5, and the
    // third press has nothing left to find.
    findFirst("sorszam >= 3");
    EXPECT_EQ(numberShown(), "3");
    clickOn("Command11");
    clickOn("Command11");
    EXPECT_EQ(numberShown(), "5");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    clickOn("Command11");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, noMatch);
    EXPECT_EQ(dialogs.messages[0].title, "Database");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    // A failed search leaves the cursor where it was: still on 5, whose kulcs1 of 9 gives the name
    // at offset 58.
    EXPECT_EQ(numberShown(), "5");
    EXPECT_EQ(topicShown(), topicNamed(58));
}

TEST_F(EditorSearchTest, ASearchThatFindsNothingSaysSoInTheWorkingLanguage)
{
    langBase = hungarianBase;
    openAndStart();
    // Standing on sentence 2 tells a cursor that stayed put from one that was sent back to the
    // first sentence.
    clickOn("Command7");
    findFirst("sorszam = 99");
    EXPECT_EQ(messageTexts(), QStringList {QString::fromUtf8("Nincs ilyen szó/sorszám.")});
    EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("Adatbázis"));
    EXPECT_EQ(numberShown(), "2");
    EXPECT_EQ(topicShown(), topicNamed(50));
}

// A search text given empty is said to be empty, with every field a search can name.
TEST_F(EditorSearchTest, AnEmptySearchSaysSoAndNamesTheFields)
{
    openAndStart();
    clickOn("Command7");
    for (const QString& empty : {QString(""), QString("   ")}) {
        findFirst(empty);
        EXPECT_EQ(takeMessages(),
            QStringList {
                "The search cannot be read: The criteria text is empty.\nThe fields are sorszam, mondat, "
                "a, b, c, d, felelet1, felelet2, szint, kulcs1, kulcs2, sorrend2; a text goes between "
                "quotation marks, for example: a = \"ház\""});
        EXPECT_EQ(numberShown(), "2");
    }
}

TEST_F(EditorSearchTest, ACancelledBoxLeavesNoSearchAndFindNextThenDoesNothing)
{
    openAndStart();
    clickOn("Command11"); // before any Find first
    findFirst(std::nullopt);
    clickOn("Command11");
    clickOn("Command11");
    EXPECT_EQ(numberShown(), "1");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A text the parser cannot read says what is wrong; nothing moves.
TEST_F(EditorSearchTest, AnUnreadableSearchSaysWhatIsWrong)
{
    // Each search is paired with a part of the message it must produce. An unquoted a3 is read as
    // a field name, not as a text. A semicolon has no meaning in a search, so the last text is
    // refused there and its DELETE never runs.
    const std::pair<QString, QString> searches[] = {{"a = a3", "unknown field 'a3'"},
        {"nev = \"x\"", "unknown field 'nev'"}, {"(sorszam = 1", "missing ')'"}, {"sorszam = ", "expected"},
        {"a = \"a3", "unterminated text"}, {"sorszam = 1; DELETE FROM test1", "unexpected character"}};
    openAndStart();
    clickOn("Command7");
    for (const auto& [criteria, detail] : searches) {
        findFirst(criteria);
        ASSERT_EQ(dialogs.messages.size(), 1) << criteria.toStdString();
        const QString text = dialogs.messages[0].text;
        EXPECT_TRUE(text.startsWith("The search cannot be read: ")) << text.toStdString();
        EXPECT_TRUE(text.contains(detail)) << text.toStdString();
        EXPECT_TRUE(text.contains("a text goes between quotation marks")) << text.toStdString();
        EXPECT_EQ(numberShown(), "2");
        // Without this the next round would count two messages and stop at the size check.
        dialogs.messages.clear();
    }
    EXPECT_EQ(stored().size(), 5u);
}

// In a Hungarian session the parser's detail is Hungarian too; only the words quoted from the search stay as
// typed.
TEST_F(EditorSearchTest, AnUnreadableSearchIsExplainedWhollyInTheWorkingLanguage)
{
    const QString hint
        = QString::fromUtf8("\nA mezők: sorszam, mondat, a, b, c, d, felelet1, felelet2, szint, kulcs1, "
                            "kulcs2, sorrend2; a szöveget idézőjelek közé kell tenni, például: "
                            "a = \"ház\"");
    // Positions count characters from 1. In the first search the seven letters of sorszam and a
    // space put the = at 9; in the second the opening quotation mark is the fifth character; the
    // third is ten characters long, so its end is reported as 11.
    const std::pair<QString, QString> searches[] = {
        {"sorszam = \"1\"", "9. pozíció: 'sorszam' egész típusú mező és '1' szöveg nem hasonlítható össze."},
        {"a = \"a3", "5. pozíció: lezáratlan szöveg, hiányzik a záró \"."},
        {"sorszam = ", "11. pozíció: '=' után mező vagy érték várható, helyette: a szöveg vége."},
    };
    langBase = hungarianBase;
    openAndStart();
    clickOn("Command7");
    for (const auto& [criteria, detail] : searches) {
        findFirst(criteria);
        EXPECT_EQ(takeMessages(),
            QStringList {QString::fromUtf8("A keresőkifejezés nem értelmezhető: ") + detail + hint})
            << criteria.toStdString();
    }
    EXPECT_EQ(numberShown(), "2");
}

} // namespace
} // namespace zv::testing
