/*
 * Checks the practice window as a whole: what it shows when it opens, its texts in both languages,
 * the ways out of it, and its behaviour when the data file is missing, empty or damaged. Tests
 * that need another language or data file set langBase, dbPath or the questions before open(),
 * because the window reads them while loading. Failures are expected as recorded messages, with
 * the window left in its opening state, where only Start and Close are visible.
 */
#include "practice/practicetest.h"

#include "data/runvalues.h"
#include "data/texttable.h"
#include "data/topics.h"
#include "shell/explanationdisplay.h"
#include "shell/geometry.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

using namespace zv;
using namespace zv::testing;

using PracticeWindowTest = PracticeTest;

TEST_F(PracticeWindowTest, LoadsWithOnlyStartCloseAndTheMenus)
{
    Window* window = open();

    EXPECT_EQ(window->windowTitle(), "Zelvano Hungarian  ----  Practice");
    QWidget* client = window->findChild<QWidget*>("clientArea");
    // The design's 9630 x 6015 twips, with the strip of the explanation below it.
    EXPECT_EQ(client->size(), twipsSize(9630, 6015 + ExplanationDisplay::stripHeight));
    // Guards against the menu bar taking its height out of the client area, which would cut off
    // the lower edge.
    EXPECT_EQ(window->height(), client->height() + window->findChild<QMenuBar*>()->sizeHint().height())
        << "the menu bar sits above the whole client area";
    EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"}));
    EXPECT_EQ(button("Command3")->text(), "&Start");
    EXPECT_EQ(button("Command6")->text(), "&Close");
    // A new window ticks the first entry of each of these menus, although nothing has been chosen
    // yet.
    EXPECT_EQ(tickedItems(),
        QStringList({"beg(0)", "mnuNivelItem(0)", QString::fromUtf8("mnuNúmeroItem(0)"), "mnuTiempoItem(0)",
            "mnuTopicItem(0)"}));
    EXPECT_FALSE(item("mnuDatabase")->isEnabled());
    EXPECT_FALSE(item("mnuPractice")->isEnabled());
    EXPECT_TRUE(item("mnuTest")->isEnabled());
    EXPECT_FALSE(child<QMenu>(window, "mnuParameters")->menuAction()->isEnabled());
    EXPECT_TRUE(child<QMenu>(window, "mnustart")->menuAction()->isEnabled());
    EXPECT_EQ(child<QMenu>(window, "mnuLevel")->title(), "&Level...");
    EXPECT_EQ(item("beg(2)")->text(), "1&01");
    // Compares each menu entry with the catalogue it should come from, so a changed caption or
    // order in the catalogue needs no change here.
    for (int i = 0; i < topicCount; ++i)
        EXPECT_EQ(item(qPrintable(QString("mnuTopicItem(%1)").arg(i)))->text(),
            uiText(topicCatalogue()[i].captionOffset));
    // One literal caption ties the loop above to a real text; otherwise an error in the catalogue
    // would pass on both sides.
    EXPECT_EQ(item("mnuTopicItem(21)")->text(), "&Vocabulary");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PracticeWindowTest, LabelsAlignTheirTextAsDesigned)
{
    open();
    const std::pair<const char*, Qt::Alignment> labels[] = {{"Label22", Qt::AlignHCenter},
        {"Label1", Qt::AlignLeft}, {"Label4", Qt::AlignLeft}, {"Label13", Qt::AlignLeft},
        {"Label17", Qt::AlignHCenter}, {"Label18", Qt::AlignHCenter}, {"Label24", Qt::AlignHCenter},
        {"Label25", Qt::AlignRight}, {"Label26", Qt::AlignLeft}, {"Label23", Qt::AlignRight},
        {"Label27", Qt::AlignHCenter}, {"Label21", Qt::AlignHCenter}, {"Label31", Qt::AlignHCenter}};
    // The mask drops the vertical flags, which alignment() returns together with the horizontal
    // ones; the casts let a failure print plain numbers.
    for (const auto& [name, horizontal] : labels)
        EXPECT_EQ(int(label(name)->alignment() & Qt::AlignHorizontal_Mask), int(horizontal)) << name;
}

TEST_F(PracticeWindowTest, SpeaksHungarianWithTheEnglishTitleFirst)
{
    // Must come before open(), since the texts are expected in Hungarian from the moment the
    // window appears.
    langBase = hungarianBase;
    Window* window = open();

    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Zelvano Hungarian  ----  Gyakorlás"));
    EXPECT_EQ(button("Command3")->text(), "St&art");
    EXPECT_EQ(child<QMenu>(window, "mnuTasks")->title(), QString::fromUtf8("Üzemmó&d"));
    EXPECT_EQ(item("mnuTopicItem(0)")->text(), "&Ige");
    EXPECT_EQ(item("mnuZelvano")->text(), "&Zelvano");
    EXPECT_EQ(item("mnuNivelItem(3)")->text(), "&1-3");

    choose("mnuTopicItem(1)");
    clickOn("Command3");
    // The first sentence of topic 1 is on screen, so the step back brings the first-record
    // message, whose text and title must both be Hungarian.
    clickOn("Command7");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Ez az első rekord."));
    EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8("Gyakorlás"));
    EXPECT_EQ(label("Label23")->text(), "Rekord:");
}

TEST_F(PracticeWindowTest, EveryWayOutLeadsOnAndAReopenedWindowStartsAfresh)
{
    struct Case {
        const char* way;
        // Selects the helper: choose() for a menu item, clickOn() for a button.
        bool menu;
        const char* next;
    };
    const Case cases[] = {
        {"Command6", false, windows::mainform},
        {"mnuZelvano", true, windows::mainform},
        {"mnuTest", true, windows::sptest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        reopen();
        // Leaves a level other than the default behind, so that the reopened window can show that
        // nothing was carried over.
        choose("mnuNivelItem(1)");
        clickOn("Command3");
        if (c.menu)
            choose(c.way);
        else
            clickOn(c.way);
        // The old window is gone only after the pending events have run; practice() is null from
        // then on.
        processEvents();
        EXPECT_EQ(practice(), nullptr);
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(window(c.next), nullptr);
        EXPECT_TRUE(window(c.next)->isVisible());

        open();
        EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"}));
        EXPECT_TRUE(item("mnuNivelItem(0)")->isChecked());
        EXPECT_FALSE(item("mnuNivelItem(1)")->isChecked());
    }
}

TEST_F(PracticeWindowTest, AltF4DoesWhatCloseDoes)
{
    // Alt+F4 reaches a window as a close event, which close() sends as well, without needing a
    // window manager in the test.
    open()->close();
    processEvents();
    EXPECT_EQ(practice(), nullptr);
    EXPECT_NE(window(windows::mainform), nullptr);
}

// A data file that cannot be opened is named at the load; Start tries it again, names it
// again and starts nothing; the choices name it too, and the window can still be left.
TEST_F(PracticeWindowTest, ADataFileThatCannotBeOpenedIsNamedAndNothingStarts)
{
    // The path lies in the directory of the test's own data file but names a file that does not
    // exist.
    dbPath = file->directory() + "/missing.mdb";
    open();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(dbPath)) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages[0].title, "Practice");

    clickOn("Command3");
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1].text, dialogs.messages[0].text);
    EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"})) << "no practice began";
    choose("mnuNivelItem(1)");
    choose("mnuTopicItem(2)");
    // One message each from the load, Start, the level and the topic: every action tries the file
    // again instead of remembering the first failure.
    EXPECT_EQ(dialogs.messages.size(), 4) << messageTexts().join("\n").toStdString();
    for (const RecordingDialogs::Message& message : dialogs.messages)
        EXPECT_TRUE(message.text.contains(dbPath));

    clickOn("Command6");
    processEvents();
    EXPECT_EQ(practice(), nullptr);
    EXPECT_NE(window(windows::mainform), nullptr);
}

// Without sentences there is nothing to practise, in order or at random.
TEST_F(PracticeWindowTest, StartWithoutSentencesSaysSoAndStartsNothing)
{
    useQuestions({});
    open();
    // An empty table is no error at the load; it is reported only when Start finds nothing to
    // show.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    clickOn("Command3");
    EXPECT_EQ(messageTexts(),
        QStringList {
            "There are no sentences in the data file " + dbPath + ", so there is nothing to work on."});
    EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"}));
}

// A damaged page is named as damage, in the working language, with what to do about it,
// when the window opens and again at Start.
TEST_F(PracticeWindowTest, ADamagedPageIsNamedInTheWorkingLanguageWithWhatToDo)
{
    useQuestions(sixSentences());
    // Damaged before open(), so that the load already meets the bad page.
    damageTable(dbPath, "test1");
    langBase = hungarianBase;
    open();
    const QString damaged = damagedFileTextInHungarian(dbPath);
    clickOn("Command3");
    // The same text twice: once from opening the window and once from Start.
    EXPECT_EQ(messageTexts(), QStringList({damaged, damaged}));
    EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"}));
}

TEST_F(PracticeWindowTest, StoredMarkupShowsAsTheCharactersItIsMadeOf)
{
    QuestionRecord markup = sampleQuestion(1, 1, "1", "0", 10);
    markup.mondat = "<b>Bold</b> ...";
    // As rich text this would show as <a>; as plain text the entities stay as they are stored.
    markup.a = "&lt;a&gt;";
    useQuestions({markup});
    open();
    clickOn("Command3");

    // The window puts a space in front of the stored text, so the expected strings begin with one.
    EXPECT_EQ(label("Label13")->text(), " <b>Bold</b> ...");
    EXPECT_EQ(label("Label14")->text(), " &lt;a&gt;");
    // A QLabel guesses the format by default and would render the tags; the format has to be set
    // to plain text.
    for (const char* name : {"Label13", "Label14"})
        EXPECT_EQ(label(name)->textFormat(), Qt::PlainText) << name;
}

TEST_F(PracticeWindowTest, AFileThatIsNoDataFileIsRefusedInTheWorkingLanguage)
{
    // SQLite accepts a file of zero length as an empty database, so opening alone does not reveal
    // it. The refusal comes from the missing tables, which the message names.
    QFile::resize(file->path(), 0);
    langBase = hungarianBase;
    open();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
        QString::fromUtf16(u"A(z) %1 fájl nem Zelvano-adatfájl. Hiányzik belőle: TABLE test1, TABLE hiba1.")
            .arg(dbPath));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);

    // The path changes under the open window. The next choice must use the new path and report a
    // different failure, a file that does not exist.
    dbPath = file->directory() + "/missing.mdb";
    choose("mnuNivelItem(1)");
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1].text,
        QString::fromUtf16(u"A(z) %1 adatfájl nem nyitható meg.\nthe file does not exist").arg(dbPath));
}
