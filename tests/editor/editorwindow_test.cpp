/*
 * Follows the editor window from loading, through Start and typing, to every way of leaving it.
 * Before Start only the Start button is visible; afterwards the boxes show a sentence, and edits
 * in them wait for a move or for leaving before they reach the data file. An edit that cannot be
 * saved turns leaving into a question, whose answer the test queues beforehand. Tests that open
 * the editor several times destroy all windows between rounds, so that each round begins with a
 * freshly loaded one.
 */
#include "editor/editortest.h"

#include "data/runvalues.h"
#include "data/texttable.h"

#include <QFile>
#include <QMenu>
#include <QTest>

namespace zv::testing {
namespace {

class EditorWindowTest : public EditorTest {
protected:
    QString menuTitle(const char* name) const { return child<QMenu>(windowUnderTest(), name)->title(); }
};

TEST_F(EditorWindowTest, LoadsWithStartAloneAndItsTextsInTheWorkingLanguage)
{
    struct Language {
        int base;
        QString caption;
        // Start, then after Start: First, Previous, Next, Last, New, Find first, Find next, Delete,
        // Close; without the access keys that a menu title has ("Topi&cs", "&Egyéb", "&Téma").
        QStringList buttons;
        QString tasksMenu;
    };
    const Language languages[] = {
        {englishBase, "Zelvano Hungarian  ----  Database",
            {"&Start", "&First", "&Previous", "Ne&xt", "&Last", "Ne&w", "Fin&d first", "F&ind next",
                "Del&ete", "Close"},
            "Tas&ks"},
        {hungarianBase, QString::fromUtf8("Zelvano Hungarian  ----  Adatbázis"),
            {"St&art", QString::fromUtf8("Első"), QString::fromUtf8("Elő&ző"),
                QString::fromUtf8("&Következő"), QString::fromUtf8("&Utolsó"), QString::fromUtf8("Ú&j"),
                "Kere&s (els\u0151)", QString::fromUtf8("Ke&res (következő)"), QString::fromUtf8("Töröl"),
                QString::fromUtf8("&Bezár")},
            QString::fromUtf8("Üzemmó&d")},
    };
    // Runs parallel to the buttons list of each language: entry i here must show text i there, so
    // a change in one order needs the same change in the other.
    const char* buttons[] = {"Command10", "Command6", "Command3", "Command7", "Command8", "Command1",
        "Command5", "Command11", "Command4", "Command2"};
    for (const Language& language : languages) {
        // The language is chosen before the window opens, because the texts are checked as they
        // stand right after loading. The hidden buttons already carry theirs at that point.
        langBase = language.base;
        Window* editor = open();
        EXPECT_EQ(editor->windowTitle(), language.caption);
        EXPECT_EQ(visibleControls(), QStringList {"Command10"});
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(button(buttons[i])->text(), language.buttons[i]) << buttons[i];
        EXPECT_EQ(menuTitle("mnuTasks"), language.tasksMenu);
        EXPECT_EQ(item("mnuZelvano")->text(), "&Zelvano");
        EXPECT_EQ(menuTitle("mnuOptions"), uiText(39));
        EXPECT_EQ(item("mnuFonts")->text(), uiText(40));
        EXPECT_EQ(menuTitle("mnutopic"), uiText(41));
        EXPECT_EQ(item("mnutopicItem(21)")->text(), uiText(59));
        EXPECT_EQ(item("mnutopicItem(6)")->text(), uiText(90));
        EXPECT_EQ(tickedItems(), QStringList {"mnutopicItem(0)"});
        EXPECT_FALSE(item("mnuDatabase")->isEnabled());
        windowRegistry().destroyAll();
        processEvents();
    }
}

// "&Töröl" (Delete) and "&Első" (First) share their keys with the menus "&Téma" and "&Egyéb": the menu
// titles win, at every press, so that Alt+T and Enter can no longer delete a sentence.
TEST_F(EditorWindowTest, AnAccessKeyThatAMenuTitleHasOpensTheMenuAtEveryPress)
{
    langBase = hungarianBase;
    openAndStart()->activateWindow();
    // Keyboard focus and access keys depend on the window being active, and activation is granted
    // by the window system some time after it is asked for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windowUnderTest()));
    clickOn("Command7");
    // A known focus gives the checks after closing a menu something to compare with: the keyboard
    // must come back to this button.
    button("Command7")->setFocus(Qt::TabFocusReason);
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_T, "mnutopic"}, {Qt::Key_E, "mnuOptions"}};
    for (const auto& [key, menu] : keys) {
        // Qt treats a key shared by several shortcuts as ambiguous and passes it from one to the
        // next at repeated presses. A single press could therefore reach the menu by luck; the
        // second shows that the button never gets its turn.
        for (int press = 1; press <= 2; ++press) {
            EXPECT_EQ(menuOpenedByAccessKey(windowUnderTest(), key), menu) << "press " << press;
            closeMenus(windowUnderTest());
            EXPECT_EQ(focusName(), "Command7");
        }
        // Opens the menu once more and presses Enter. Had the access key moved the focus to Delete
        // or First instead, Enter would press that button, and the stored numbers or the number
        // shown would change.
        menuOpenedByAccessKey(windowUnderTest(), key);
        pressEnterWhereTheKeyboardIs(windowUnderTest());
        closeMenus(windowUnderTest());
        EXPECT_EQ(storedNumbers(), (std::vector<int> {1, 2, 3, 4, 5})) << menu << " and Enter deleted";
        EXPECT_EQ(numberShown(), "2") << menu << " and Enter moved to the first sentence";
    }
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(EditorWindowTest, StartShowsTheFirstSentenceInItsBoxesAndHidesItselfForGood)
{
    openAndStart();
    // Command10 is missing because Start hides itself. The repeated last name is the one Qt gives
    // to the viewport inside a scroll area, so every visible scroll area adds one entry.
    EXPECT_EQ(visibleControls(),
        (QStringList {"Command1", "Command11", "Command2", "Command3", "Command4", "Command5", "Command6",
            "Command7", "Command8", "Label1", "Label10", "Label11", "Label12", "Label13", "Label2", "Label3",
            "Label4", "Label5", "Label6", "Label7", "Text1", "Text10", "Text11", "Text12", "Text2", "Text3",
            "Text4", "Text5", "Text6", "Text7", "Text8", "qt_scrollarea_viewport", "qt_scrollarea_viewport",
            "qt_scrollarea_viewport"}));
    EXPECT_EQ(numberShown(), "1");
    EXPECT_EQ(box("Text2")->text(), "1");
    EXPECT_EQ(sentenceBox()->toPlainText(), "Sentence 1 ...");
    EXPECT_EQ(box("Text4")->text(), "a1");
    EXPECT_EQ(box("Text7")->text(), "d1");
    EXPECT_EQ(box("Text8")->text(), "b1");
    EXPECT_EQ(box("Text10")->text(), "B");
    EXPECT_EQ(topicShown(), topicNamed(45));
    EXPECT_EQ(label("Label6")->text(), "Level:");
    EXPECT_EQ(label("Label5")->text(), "Solution:");
}

TEST_F(EditorWindowTest, StartOnAMissingDataFileNamesItAndStaysReady)
{
    open();
    dialogs.messages.clear(); // the record source's own report at load
    // The file is removed only after the window has loaded, so that it is the Start button that
    // meets the missing file.
    QFile::remove(file->path());
    clickOn("Command10");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(file->path())) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    // Nothing else has appeared and Start is still there, so it can be pressed again once the file
    // is back.
    EXPECT_EQ(visibleControls(), QStringList {"Command10"});
}

TEST_F(EditorWindowTest, TypingEditsTheSentenceOnShowAndTheNextMoveSavesIt)
{
    openAndStart();
    typeInto("Text3", "A new sentence ...");
    typeInto("Text4", QString::fromUtf8("ő"));
    EXPECT_EQ(stored()[0].mondat, "Sentence 1 ...") << "nothing is saved before a move";
    clickOn("Command7");
    EXPECT_EQ(numberShown(), "2");
    EXPECT_EQ(stored()[0].mondat, "A new sentence ...");
    // Going back shows the sentence again after the save, so the boxes must match what was stored,
    // including a letter outside ASCII.
    clickOn("Command3");
    EXPECT_EQ(sentenceBox()->toPlainText(), "A new sentence ...");
    EXPECT_EQ(box("Text4")->text(), QString::fromUtf8("ő"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The Tasks entries before and after Start, and Close.
TEST_F(EditorWindowTest, EveryWayOutShowsItsWindowAndUnloadsTheEditor)
{
    const std::pair<const char*, const char*> waysOut[] = {{"Command2", windows::mainform},
        {"mnuZelvano", windows::mainform}, {"mnuPractice", windows::spgyak}, {"mnuTest", windows::sptest}};
    // Four ways out in two states, less Close before Start, make seven rounds.
    for (bool started : {false, true})
        for (const auto& [control, target] : waysOut) {
            // The names are plain C strings, so qstrcmp compares their characters; == would
            // compare pointers.
            const bool closeButton = qstrcmp(control, "Command2") == 0;
            if (closeButton && !started)
                continue; // Start shows Close
            if (started)
                openAndStart();
            else
                open();
            if (closeButton)
                clickOn(control);
            else
                choose(control);
            // Lets the change of windows finish before the registry is asked which ones exist.
            processEvents();
            EXPECT_EQ(window(windows::form1), nullptr) << control;
            // An assertion and not an expectation, because the next line would dereference a null
            // window.
            ASSERT_NE(window(target), nullptr) << control;
            EXPECT_TRUE(window(target)->isVisible()) << control;
            windowRegistry().destroyAll();
            processEvents();
        }
}

TEST_F(EditorWindowTest, LeavingSavesWhatCanBeSaved)
{
    openAndStart();
    typeInto("Text3", "Kept");
    clickOn("Command2");
    EXPECT_EQ(window(windows::form1), nullptr);
    EXPECT_EQ(stored()[0].mondat, "Kept");

    // The second half works on the same file, which still holds five sentences. New therefore
    // gives number 6, and leaving through the menu stores it as the sixth row.
    openAndStart();
    clickOn("Command1");
    typeInto("Text3", "Pending");
    choose("mnuPractice");
    EXPECT_EQ(window(windows::form1), nullptr);
    ASSERT_EQ(stored().size(), 6u);
    EXPECT_EQ(stored()[5].number, 6);
    EXPECT_EQ(stored()[5].mondat, "Pending");
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(EditorWindowTest, LeavingWithAnEditThatCannotBeSavedAsksWhetherToGoBackOrDropIt)
{
    openAndStart();
    typeInto("Text3", "Changed");
    // A level outside 1 to 3 blocks the save of the whole sentence, including the valid change to
    // its text.
    typeInto("Text2", "7");

    dialogs.questionAnswers = {true}; // go back
    clickOn("Command2");
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].text.contains("The level must be 1, 2 or 3."));
    EXPECT_EQ(dialogs.questions[0].title, "Database");
    ASSERT_NE(window(windows::form1), nullptr) << "going back keeps the editor open";
    EXPECT_EQ(box("Text2")->text(), "7");
    EXPECT_EQ(sentenceBox()->toPlainText(), "Changed");
    // The focus goes to the box that has to be corrected, not to the one typed into first.
    EXPECT_EQ(focusName(), "Text2");

    dialogs.questionAnswers = {false}; // drop
    choose("mnuZelvano");
    // The questions are not cleared between the two attempts, so 2 means exactly one more was
    // asked.
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(window(windows::form1), nullptr);
    // The valid half of the edit is dropped along with the wrong level; no part of it reaches the
    // file.
    EXPECT_EQ(stored()[0].mondat, "Sentence 1 ...");
    EXPECT_EQ(stored().size(), 5u);
}

TEST_F(EditorWindowTest, DroppingAPendingNewSentenceAddsNothing)
{
    openAndStart();
    clickOn("Command1");
    // Something typed makes this more than an untouched new sentence, which would be dropped
    // without any question.
    typeInto("Text10", "AB");
    dialogs.questionAnswers = {false};
    clickOn("Command2");
    EXPECT_EQ(window(windows::form1), nullptr);
    EXPECT_EQ(storedNumbers(), (std::vector<int> {1, 2, 3, 4, 5}));
}

TEST_F(EditorWindowTest, AFontGoesToTheFocusedControlAloneAndACancelledChooserChangesNothing)
{
    open();
    QFont chosen("Arial");
    chosen.setPointSizeF(14);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    dialogs.fontAnswers = {chosen};
    choose("mnuFonts");
    EXPECT_EQ(button("Command10")->font().family(), "Arial") << "before Start, Start has the focus";

    clickOn("Command10");
    // The font goes to whichever control has the focus, and Start, which had it before, is now
    // hidden.
    sentenceBox()->setFocus();
    // Each choice uses up one queued answer, so the font is queued again.
    dialogs.fontAnswers = {chosen};
    choose("mnuFonts");
    const QFont sentence = sentenceBox()->font();
    EXPECT_EQ(sentence.family(), "Arial");
    EXPECT_EQ(sentence.pointSizeF(), 14);
    EXPECT_TRUE(sentence.italic());
    EXPECT_TRUE(sentence.underline());
    EXPECT_FALSE(sentence.bold());
    // These boxes must keep their own 12 point bold font, which shows that the chosen one was not
    // set on the whole window.
    for (const char* other : {"Text4", "Text8"}) {
        EXPECT_EQ(box(other)->font().pointSizeF(), 12) << other;
        EXPECT_TRUE(box(other)->font().bold()) << other;
        EXPECT_FALSE(box(other)->font().italic()) << other;
    }

    box("Text4")->setFocus();
    const QFont before = box("Text4")->font();
    choose("mnuFonts"); // no answer queued: cancelled
    EXPECT_EQ(box("Text4")->font(), before);
}

} // namespace
} // namespace zv::testing
