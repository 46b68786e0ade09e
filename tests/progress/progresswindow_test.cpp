/*
 * Opens the progress window over a small prepared learner record and checks what it shows and
 * does: figures, charts, keyboard use, menus, practice of due items, export, forgetting, and data
 * it cannot read or write. The fixture fills the data file and fixes the clock first, and a test
 * then opens the window through the window registry. Settings such as the language, a replaced
 * table or a lock therefore have to be in place before open(). Dialogs are answered from queues,
 * which are filled before the click that raises the dialog.
 */
#include "support/windowtest.h"

#include "data/clock.h"
#include "data/learnerrecord.h"
#include "data/runvalues.h"
#include "progress/progresschart.h"
#include "shell/appearance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QTableWidget>
#include <QTest>

using namespace zv;
using namespace zv::testing;

namespace {

// The moment these tests take as now. It is in UTC, so cells that show local time are compared
// after toLocalTime(), which keeps the expected text right in whatever time zone the tests run.
const QDateTime progressNow(QDate(2026, 9, 10), QTime(12, 0), Qt::UTC);

// The cells of a table, row by row, each row's cells joined by "|".
QStringList cellsOf(const QTableWidget* table)
{
    // Each cell has to hold an item: QTableWidget::item() gives null for a cell without one, and
    // the text is read unchecked.
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join('|');
    }
    return rows;
}

} // namespace

// Sentences 1, 2 and 5 of topic 1 ("Verbs") at level 1, 3 of topic 12 ("Postpositions") at level 2.
// Sentence 1 is mastered (box 4), 2 was answered wrongly yesterday and is due, 3 is in box 2 and not
// due, 5 was never answered; two tests were taken.
class ProgressWindowTest : public WindowTest {
protected:
    ProgressWindowTest()
        : WindowTest(windows::progress)
    {
        useQuestions({sampleQuestion(1, 1, "1", "0", 10), sampleQuestion(2, 1, "1", "0", 20),
            sampleQuestion(3, 2, "2", "", 30), sampleQuestion(5, 1, "1", "0", 50)});
        // The clock is fixed before the record is written. The destructor passes an empty time so
        // that the fixed one does not stay in force for later tests.
        setCurrentTimeForTests(progressNow);
        LearnerRecord record(openConnection(file->path()));
        // Three right answers on three days, oldest first, take sentence 1 to box 4; the single
        // right answer of sentence 3 further down takes that one to box 2.
        for (int day = 3; day >= 1; --day)
            record.record({progressNow.addDays(-day), 1, AnswerMode::Practice, QChar('B'), true});
        // This answer is too old for the share of right answers shown for Verbs: the newer ones
        // give 3 right of 4, 75%, while with this one it would be 4 of 5, 80%. The export still
        // lists it.
        record.record({progressNow.addDays(-40), 2, AnswerMode::Test, QChar('B'), true});
        record.record({progressNow.addDays(-1), 2, AnswerMode::Review, QChar('A'), false});
        record.record({progressNow.addSecs(-60), 3, AnswerMode::Test, QChar('B'), true});
        record.keepTest({progressNow.addDays(-5), "timed", 20, 15, 75});
        record.keepTest({progressNow.addDays(-2), "ordered", 3, 1, 33});
    }
    ~ProgressWindowTest() override { setCurrentTimeForTests({}); }

    Window* open() { return windowRegistry().show(windows::progress); }
    QTableWidget* table(const char* name) const { return child<QTableWidget>(windowUnderTest(), name); }
    ProgressChart* chart(const char* name) const { return child<ProgressChart>(windowUnderTest(), name); }
};

TEST_F(ProgressWindowTest, ShowsTheFiguresOfEachTopicAndLevelAndTheTestsNewestFirst)
{
    Window* progress = open();
    EXPECT_EQ(progress->windowTitle(), "Zelvano Hungarian  ----  Progress");
    // After topic and level come the sentences, those answered, those mastered and the share of
    // right answers. Verbs has sentences 1, 2 and 5, of which 1 and 2 were answered and only 1 is
    // mastered. Sentence 3 was right once, so its topic has 100% but none mastered.
    EXPECT_EQ(
        cellsOf(table("topicTable")), (QStringList {"Verbs|1|3|2|1|75%", "Postpositions|2|1|1|0|100%"}));
    EXPECT_EQ(cellsOf(table("testTable")),
        (QStringList {
            progressNow.addDays(-2).toLocalTime().toString("yyyy-MM-dd HH:mm") + "|in order|3|1|33%",
            progressNow.addDays(-5).toLocalTime().toString("yyyy-MM-dd HH:mm") + "|timed|20|15|75%"}));
    EXPECT_EQ(button("dueButton")->text(), "Practise the d&ue items (1)");
    EXPECT_FALSE(visible("recordNote"));

    // The bars run from the oldest day to today, so the last is today and the one at recentDays -
    // 2 is yesterday. The lower part counts right answers and the upper part wrong ones; yesterday
    // has sentence 1 right and sentence 2 wrong.
    const std::vector<ProgressChart::Bar>& days = chart("dayChart")->bars();
    ASSERT_EQ(days.size(), std::size_t(recentDays));
    EXPECT_EQ(days.back().lower, 1) << "today: sentence 3 right";
    EXPECT_EQ(days[recentDays - 2].lower, 1);
    EXPECT_EQ(days[recentDays - 2].upper, 1) << "yesterday: one right, one wrong";
    EXPECT_TRUE(chart("dayChart")->accessibleDescription().contains("10: 1 right, 0 wrong"));
    EXPECT_EQ(chart("masteryChart")->bars()[0].lower, 33) << "one of three sentences of Verbs";
    EXPECT_TRUE(chart("masteryChart")->accessibleDescription().startsWith("Verbs: 33% mastered"));
}

TEST_F(ProgressWindowTest, SpeaksHungarian)
{
    langBase = hungarianBase;
    Window* progress = open();
    EXPECT_EQ(progress->windowTitle(), QString::fromUtf8("Zelvano Hungarian  ----  Haladás"));
    EXPECT_EQ(table("testTable")->item(0, 1)->text(), "sorrendben");
}

TEST_F(ProgressWindowTest, ItsCaptionsAreReadableOnItsBackground)
{
    Window* progress = open();
    for (const char* name : {"topicsCaption", "testsCaption"}) {
        const QPalette colours = child<QLabel>(progress, name)->palette();
        EXPECT_GE(
            contrastRatio(colours.color(QPalette::WindowText), progress->palette().color(QPalette::Window)),
            4.5)
            << name;
    }
}

// Alt and a letter reach each control, the menu bar's included, once in each language.
TEST_F(ProgressWindowTest, EachAccessKeyLeadsToOneControl)
{
    for (int base : {englishBase, hungarianBase}) {
        langBase = base;
        Window* progress = open();
        // The order matters: the menu title comes first and the caption of the topic table second,
        // so keys[1] below is that table's key.
        QStringList captions {progress->findChild<QMenu*>("mnuTasks")->title()};
        for (const char* name : {"topicsCaption", "testsCaption"})
            captions << child<QLabel>(progress, name)->text();
        for (const char* name : {"dueButton", "exportButton", "forgetButton", "closeButton"})
            captions << button(name)->text();
        QString keys;
        for (const QString& caption : captions) {
            // The letter after the first marker is the key, as the u in "Practise the d&ue items".
            // It is lowered because Alt with U and Alt with u are the same key, and such a clash
            // has to show up.
            const qsizetype marker = caption.indexOf('&');
            ASSERT_GE(marker, 0) << caption.toStdString();
            keys += caption[marker + 1].toLower();
        }
        // A set drops repeats, so it is as large as the string only when no letter occurs twice.
        EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size()) << keys.toStdString();
        progress->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
        QTest::keyClick(progress->focusWidget(), keys[1].toLatin1(), Qt::AltModifier);
        EXPECT_EQ(progress->focusWidget(), table("topicTable")) << "the caption's key leads to its table";
        windowRegistry().destroyAll();
        processEvents();
    }
}

// A learner on the keyboard alone gets round the window: a table is one Tab stop whose cells
// the arrow keys go through, and Esc leaves as Close does, wherever the focus is.
TEST_F(ProgressWindowTest, TabPassesEachTableInOnePressAndEscLeavesAsCloseDoes)
{
    Window* progress = open();
    progress->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
    ASSERT_EQ(focusName(), "closeButton");
    EXPECT_EQ(tabCycle(progress),
        (QStringList {
            "closeButton", "topicTable", "testTable", "dueButton", "exportButton", "forgetButton"}));

    QTableWidget* topics = table("topicTable");
    // The full cycle ended where it began, on the close button, so one Tab leads to the first
    // table.
    pressKey(progress, Qt::Key_Tab);
    ASSERT_EQ(focusName(), "topicTable");
    EXPECT_EQ(topics->currentRow(), 0);
    pressKey(progress, Qt::Key_Down);
    EXPECT_EQ(topics->currentRow(), 1) << "the arrow keys move inside";
    pressKey(progress, Qt::Key_Right);
    EXPECT_EQ(topics->currentColumn(), 1);
    EXPECT_EQ(focusName(), "topicTable");
    // The current cell is in column 1 now, and a table with Qt's default Tab navigation would go
    // on to the next cell instead of leaving.
    pressKey(progress, Qt::Key_Tab);
    EXPECT_EQ(focusName(), "testTable");
    pressKey(progress, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "topicTable") << "Shift+Tab leaves in one press too";

    for (const char* focused : {"topicTable", "closeButton"}) {
        SCOPED_TRACE(focused);
        // Esc closes the window in each pass, so it is opened again and the pointer renewed.
        progress = open();
        child<QWidget>(progress, focused)->setFocus(Qt::TabFocusReason);
        pressKey(progress, Qt::Key_Escape);
        processEvents();
        EXPECT_EQ(window(windows::progress), nullptr);
        ASSERT_NE(window(windows::mainform), nullptr);
        EXPECT_TRUE(window(windows::mainform)->isVisible());
    }
}

TEST_F(ProgressWindowTest, IsReachedFromTheMainWindowAndTheTasksMenus)
{
    Window* main = windowRegistry().show(windows::mainform);
    triggerMenu(main, "mnuprogress");
    ASSERT_NE(window(windows::progress), nullptr);
    EXPECT_TRUE(window(windows::progress)->isVisible());
    EXPECT_FALSE(item("mnuProgress")->isEnabled()) << "the window's own task";
    triggerMenu(window(windows::progress), "mnuPractice");
    Window* practice = window(windows::spgyak);
    ASSERT_NE(practice, nullptr);
    triggerMenu(practice, "mnuProgress");
    EXPECT_NE(window(windows::progress), nullptr);
    processEvents();
    EXPECT_EQ(window(windows::spgyak), nullptr);
}

TEST_F(ProgressWindowTest, PractisingTheDueItemsOpensThePracticeOnThem)
{
    open();
    clickOn("dueButton");
    processEvents();
    Window* practice = window(windows::spgyak);
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(window(windows::progress), nullptr);
    EXPECT_EQ(child<QLabel>(practice, "Label21")->text(), "Due items (1)");
    click(practice, "Command3");
    EXPECT_EQ(child<QLabel>(practice, "Label13")->text(), " Sentence 2 ...");
    EXPECT_FALSE(child<QLabel>(practice, "Label20")->isVisible()) << "no verdict before an answer";
    EXPECT_FALSE(child<QLabel>(practice, "Label19")->isVisible());
}

TEST_F(ProgressWindowTest, ExportsTheRecordAsCsvAndReportsAFolderThatCannotBeWritten)
{
    open();
    const QString path = file->directory() + "/record.csv";
    dialogs.saveAnswers.push_back(path);
    clickOn("exportButton");
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 8) << "a header, six answers and the end of the last line";
    EXPECT_EQ(lines[0], "time,sentence,topic,level,mode,letter,right");
    EXPECT_EQ(lines[5], "2026-09-09T12:00:00Z,2,10,1,review,A,0");
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("record.csv"));

    // A folder that does not exist makes the write fail whatever rights the user running the tests
    // has, which a write-protected one would not do for root.
    const QString unwritable = file->directory() + "/no such folder/record.csv";
    dialogs.saveAnswers.push_back(unwritable);
    clickOn("exportButton");
    ASSERT_EQ(messageTexts().size(), 2);
    EXPECT_TRUE(messageTexts()[1].startsWith("The record could not be written to"))
        << messageTexts()[1].toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(ProgressWindowTest, ForgetsTheRecordOnlyWhenTheLearnerSaysSo)
{
    open();
    dialogs.questionAnswers.push_back(true); // Keep
    clickOn("forgetButton");
    EXPECT_EQ(table("testTable")->rowCount(), 2);

    dialogs.questionAnswers.push_back(false); // Forget
    clickOn("forgetButton");
    EXPECT_EQ(table("testTable")->rowCount(), 0);
    // The sentences of each topic stay counted, while the share becomes a dash, as there is no
    // answer left to divide by.
    EXPECT_EQ(cellsOf(table("topicTable")), (QStringList {"Verbs|1|3|0|0|–", "Postpositions|2|1|0|0|–"}));
    EXPECT_FALSE(button("dueButton")->isEnabled());
    // Read over a connection of its own, which shows that the boxes are gone from the file and not
    // just from the window.
    EXPECT_TRUE(LearnerRecord(openConnection(file->path())).boxes().empty());
}

TEST_F(ProgressWindowTest, SaysWhyARecordOfAForeignProgramCannotBeRead)
{
    execute(
        openConnection(file->path()), "DROP TABLE allas; CREATE TABLE allas (kulcs1 TEXT, szint INTEGER)");
    open();
    ASSERT_TRUE(visible("recordNote"));
    EXPECT_TRUE(label("recordNote")->text().contains(file->path()))
        << label("recordNote")->text().toStdString();
    EXPECT_TRUE(label("recordNote")->text().contains("Forget my record"))
        << label("recordNote")->text().toStdString();
    EXPECT_TRUE(messageTexts().isEmpty()) << "no box interrupts the learner";

    // The answer false is Forget. Forgetting also ends the trouble with the foreign table, and the
    // note goes away in the window that is already open.
    dialogs.questionAnswers.push_back(false);
    clickOn("forgetButton");
    EXPECT_FALSE(visible("recordNote"));
}

// As a locked or write-protected file answers; no box interrupts the learner for it.
TEST_F(ProgressWindowTest, SaysWhenTheAnswersAreNotBeingKept)
{
    // Only the table of answers is replaced, by one with too few columns, so the tests taken can
    // still be listed.
    execute(
        openConnection(file->path()), "DROP TABLE valasz; CREATE TABLE valasz (ido TEXT, sorszam INTEGER)");
    open();
    ASSERT_TRUE(visible("recordNote"));
    EXPECT_TRUE(label("recordNote")->text().startsWith("Your answers are not being kept"));
    EXPECT_TRUE(label("recordNote")->text().contains(file->path()));
    EXPECT_EQ(table("testTable")->rowCount(), 2) << "what is kept is shown all the same";
}

// Another program holds the data file locked, letting readers in or not: the window opens at once
// and says why the answers are not being kept.
TEST_F(ProgressWindowTest, OpensAtOnceOnALockedFile)
{
    // In SQLite, outside WAL mode, the first keeps other writers out and still lets readers in,
    // while the second shuts out both.
    for (const char* lockKind : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        const Connection lock = openConnection(file->path());
        execute(lock, lockKind);
        QElapsedTimer opening;
        opening.start();
        open();
        // A window that waited for the lock to be released would break this limit, since the test
        // holds the lock until after the checks.
        EXPECT_LT(opening.elapsed(), 500) << lockKind;
        ASSERT_TRUE(visible("recordNote")) << lockKind;
        EXPECT_TRUE(label("recordNote")->text().startsWith("Your answers are not being kept"))
            << label("recordNote")->text().toStdString();
        EXPECT_TRUE(label("recordNote")->text().contains("locked"))
            << label("recordNote")->text().toStdString();
        EXPECT_TRUE(messageTexts().isEmpty());
        execute(lock, "ROLLBACK");
        windowRegistry().destroyAll();
        processEvents();
    }
}
