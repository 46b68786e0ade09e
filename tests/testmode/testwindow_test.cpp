/*
 * Checks the test window as a whole: its texts in both languages, the ways out of it, where the
 * keyboard rests, what it says about an unusable data file and how it hands over to the review. A
 * probe takes the place of the review window and sets a flag in the fixture when its unload
 * handling runs, which shows whether leaving the test took the review along. Messages are read
 * back from dialogs.messages. The working language and any damage to the file have to be in place
 * before the window opens.
 */
#include "testmode/testmodetest.h"

#include "data/runvalues.h"
#include "data/sqlite.h"
#include "shell/appearance.h"

#include <QFileInfo>
#include <QTest>

#include <functional>

using namespace zv;
using namespace zv::testing;

namespace {

// A review window that records whether its unload handling ran.
class ReviewProbe : public Window {
public:
    // The caller keeps ownership of the flag, which must outlive the window because the window
    // writes to it while unloading.
    explicit ReviewProbe(bool* unloaded)
        : Window(windows::hibatst)
        , m_unloaded(unloaded)
    {
    }

protected:
    // Takes the place of the base handling and does not call it; the flag is the sole effect.
    void unloadHandling() override { *m_unloaded = true; }

private:
    bool* m_unloaded;
};

} // namespace

// Registers the probe under the review's name, so that whatever opens the review through the
// registry gets a window whose unloading can be observed.
class TestWindowTest : public TestModeTest {
protected:
    TestWindowTest()
    {
        // Each call creates a new probe, and all of them write to the one flag of this fixture.
        // The lambda holds this, so it must not be called once the fixture is gone.
        windowRegistry().registerWindow(
            windows::hibatst, [this] { return new ReviewProbe(&reviewUnloaded); });
    }

    // An ordered run of one sentence answered wrongly, evaluated, and the link clicked.
    void openReviewFromTheScore()
    {
        choose("beg(0)");
        clickOn("Command3");
        type('a');
        clickOn("Command5");
        // A failed ASSERT leaves just this helper, not the test that called it; the test then goes
        // on without a review.
        ASSERT_TRUE(visible("Label17"));
        QTest::mouseClick(label("Label17"), Qt::LeftButton);
    }

    // Nothing sets it back to false by itself, so a test that opens a second review or window
    // resets it first.
    bool reviewUnloaded = false;
};

TEST_F(TestWindowTest, LoadsReadyWithItsTextsInTheWorkingLanguage)
{
    struct Case {
        int base;
        QString caption, start, next, evaluation, close, tasks, settings, number, delay, startingPoint;
    };
    const Case cases[] = {
        {englishBase, "Zelvano Hungarian  ----  Test", "&Start", "&Next", "E&valuation", "&Close", "Tas&ks",
            "Settin&gs", "&Number of sentences...", "&Delay...", "&Starting point..."},
        // "&Bezár" gives its key to the menu "&Beállítások".
        {hungarianBase, "Zelvano Hungarian  ----  Teszt", "St&art", "Kö&vetkező", "Értéke&lés", "Bezár",
            "Üzemmó&d", "&Beállítások", "&Mondatszám...", "Vá&rakozás...", "&Kezdőpont..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        windowRegistry().destroyAll();
        processEvents();
        // Set while no window exists, so that the new window takes its texts from this language
        // from the beginning.
        langBase = c.base;
        Window* window = open();

        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_TRUE(isTopmost(window));
        EXPECT_EQ(window->palette().color(QPalette::Window), bgrColor(0x00004080));
        EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"}));
        EXPECT_EQ(button("Command3")->text(), c.start);
        // Both Next buttons are hidden at this point, but each needs its text: the kind of run
        // decides which of them appears.
        EXPECT_EQ(button("Command2")->text(), c.next);
        EXPECT_EQ(button("Command4")->text(), c.next);
        EXPECT_EQ(button("Command5")->text(), c.evaluation);
        EXPECT_EQ(button("Command6")->text(), c.close);
        EXPECT_EQ(child<QMenu>(window, "mnuTasks")->title(), c.tasks);
        EXPECT_EQ(child<QMenu>(window, "mnuSettings")->title(), c.settings);
        EXPECT_EQ(child<QMenu>(window, "mnuNumber")->title(), c.number);
        EXPECT_EQ(child<QMenu>(window, "mnuDelay")->title(), c.delay);
        EXPECT_EQ(child<QMenu>(window, "mnuStart")->title(), c.startingPoint);
        EXPECT_EQ(label("Label17")->text(),
            langBase == englishBase
                ? "If you want to see the items you failed to answer correctly, click here."
                : "Ha látni akarja azokat a mondatokat, melyekre rossz megoldást adott, kattintson ide!");
        EXPECT_EQ(item("mnuZelvano")->text(), "&Zelvano");
        EXPECT_FALSE(item("mnuTest")->isEnabled());
        EXPECT_FALSE(item("mnuDatabase")->isEnabled());
        EXPECT_TRUE(item("mnuPractice")->isEnabled());
        EXPECT_EQ(item("beg(1)")->text(), "&51");
        EXPECT_EQ(item("mnuTiempoItem(2)")->text(), "30sec");
        // The first items carry the check marks, but nothing is set yet.
        EXPECT_EQ(tickedItems(), QStringList({"beg(0)", "mnuNúmeroItem(0)", "mnuTiempoItem(0)"}));
        EXPECT_EQ(run().sentenceCount, 0);
        EXPECT_EQ(run().delayMs, 0);
        // Data1 stands on the table's first record.
        EXPECT_EQ(sentenceShown(), 1);
    }
}

TEST_F(TestWindowTest, CloseReturnsToTheMainWindowAndUnloadsTheReview)
{
    open();
    openReviewFromTheScore();
    clickOn("Command6");
    // The windows are looked up only after pending events have run, so that the closing is
    // complete.
    processEvents();

    EXPECT_TRUE(reviewUnloaded);
    EXPECT_EQ(window(windows::hibatst), nullptr);
    EXPECT_EQ(window(windows::sptest), nullptr);
    ASSERT_NE(window(windows::mainform), nullptr);
    EXPECT_TRUE(window(windows::mainform)->isVisible());

    // With no review open, Close has nothing to unload.
    reviewUnloaded = false;
    // The flag was cleared above; otherwise the true left by the first Close would hide a wrong
    // result here.
    open();
    clickOn("Command6");
    processEvents();
    EXPECT_FALSE(reviewUnloaded);
    EXPECT_EQ(window(windows::sptest), nullptr);
}

TEST_F(TestWindowTest, TheTasksMenuTakesTheReviewWithIt)
{
    // Each menu entry is paired with the window it must lead to.
    const std::pair<const char*, const char*> ways[]
        = {{"mnuZelvano", windows::mainform}, {"mnuPractice", windows::spgyak}};
    for (const auto& [entry, next] : ways) {
        SCOPED_TRACE(entry);
        windowRegistry().destroyAll();
        processEvents();
        reviewUnloaded = false;
        open();
        openReviewFromTheScore();
        choose(entry);
        processEvents();

        EXPECT_EQ(window(windows::sptest), nullptr);
        ASSERT_NE(window(next), nullptr);
        EXPECT_TRUE(window(next)->isVisible());
        EXPECT_EQ(window(windows::hibatst), nullptr) << "the review stays behind without its test window";
        EXPECT_TRUE(reviewUnloaded) << "its unload handling decides what happens to the failed items";
    }
}

// Enter after each action goes on with the test, never out of it: to the next item during a run,
// to a new run after the score; a timed run moves on by its timer alone.
TEST_F(TestWindowTest, EnterAfterEachActionGoesOnWithTheTest)
{
    // What is done, the control that must then have the focus, and the item number on show after
    // Enter is pressed there.
    struct Case {
        const char* action;
        std::function<void()> run;
        const char* focus;
        const char* itemAfterEnter;
    };
    // Enter on either Next leads to item 2. After Evaluation the focus is on Command3, so Enter
    // begins a new run at item 1. In a timed run it falls on an answer and the run stays on item
    // 1.
    const Case cases[] = {
        {"ordered Start",
            [this] {
                choose("beg(0)");
                clickOn("Command3");
            },
            "Command2", "2"},
        {"random Start", [this] { clickOn("Command3"); }, "Command4", "2"},
        {"an answer",
            [this] {
                choose("beg(0)");
                clickOn("Command3");
                clickOn("Option3D2");
            },
            "Command2", "2"},
        {"Evaluation",
            [this] {
                clickOn("Command3");
                clickOn("Command5");
            },
            "Command3", "1"},
        {"timed Start",
            [this] {
                choose("mnuTiempoItem(0)");
                clickOn("Command3");
            },
            "Option3D1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Put in place before the window opens and renewed for every round, so that one case
        // cannot use up the draws of the next.
        ScriptedRandom random({ScriptedRandom::drawing(7, 25)});
        windowRegistry().destroyAll();
        processEvents();
        open();
        c.run();
        EXPECT_EQ(focusName(), c.focus);
        pressKey(test(), Qt::Key_Return);
        EXPECT_EQ(window(windows::sptest), test()) << "Enter left the test";
        // A hidden label keeps its text, so the number compared below means something only while
        // the label is visible.
        EXPECT_TRUE(visible("Label22")) << "no run on show";
        EXPECT_EQ(label("Label22")->text(), c.itemAfterEnter);
    }
}

// A timed run has no Next: the keyboard rests on the answer, with its frame, and comes back to A
// with each new item.
TEST_F(TestWindowTest, InATimedRunTheKeyboardRestsOnTheAnswer)
{
    open();
    choose("mnuTiempoItem(0)");
    clickOn("Command3");
    // The steps build on each other in one run: the start rests on A, 'c' and 'b' move the focus
    // to the third and second option, and the timer brings item 2 with the focus back on A.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Option3D1", [] {}},
        {"Option3D3", [this] { type('c'); }},
        {"Option3D2", [this] { type('b'); }},
        {"Option3D1", [this] { fireTimer(test(), "Timer1"); }},
    };
    for (const auto& [focus, step] : steps) {
        step();
        EXPECT_EQ(focusName(), focus);
        // Qt sets this attribute on a window when the focus moves by keyboard, and styles go by it
        // when they draw the focus frame. Here it must hold even though the run was started by a
        // click.
        EXPECT_TRUE(test()->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus is not shown";
    }
    EXPECT_EQ(label("Label22")->text(), "2");
}

// "&Bezár" (Close) and "Újra kez&d" (Restart) share their keys with the menus "&Beállítások" and
// "Üzemmó&d": the menu titles win, at every press.
TEST_F(TestWindowTest, AnAccessKeyThatAMenuTitleHasOpensTheMenuAtEveryPress)
{
    langBase = hungarianBase;
    open()->activateWindow();
    // Access keys reach only the active window, so the test cannot go on before the activation has
    // arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(test()));
    // Start and Evaluation bring up the Restart text, whose key is one of the two in question.
    clickOn("Command3");
    clickOn("Command5");
    ASSERT_EQ(focusName(), "Command3");
    // Neither button text contains an ampersand, which leaves Alt+D and Alt+B to the menu titles.
    EXPECT_EQ(button("Command3")->text(), QString::fromUtf8("Újra kezd"));
    EXPECT_EQ(button("Command6")->text(), QString::fromUtf8("Bezár"));
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_B, "mnuSettings"}, {Qt::Key_D, "mnuTasks"}};
    // Qt serves widgets that share a shortcut in turn, so a single press could find the menu by
    // luck; the second press shows that the key has one owner.
    for (const auto& [key, menu] : keys)
        for (int press = 1; press <= 2; ++press) {
            EXPECT_EQ(menuOpenedByAccessKey(test(), key), menu) << "press " << press;
            closeMenus(test());
            EXPECT_EQ(focusName(), "Command3");
        }

    // Enter goes to whatever has the keyboard after Alt+B. With the menu open it must not reach
    // Close, which would end the test window.
    menuOpenedByAccessKey(test(), Qt::Key_B);
    pressEnterWhereTheKeyboardIs(test());
    ASSERT_NE(window(windows::sptest), nullptr) << "Alt+B and Enter pressed Close";
    closeMenus(test());
}

TEST_F(TestWindowTest, AltF4DoesWhatCloseDoes)
{
    open();
    openReviewFromTheScore();
    // No key is sent: close() is the call by which Qt passes on a close request of the window
    // system.
    test()->close();
    processEvents();
    EXPECT_TRUE(reviewUnloaded);
    EXPECT_EQ(window(windows::sptest), nullptr);
    EXPECT_NE(window(windows::mainform), nullptr);
}

TEST_F(TestWindowTest, AFileThatIsNoDataFileIsNamedInTheWorkingLanguage)
{
    execute(openConnection(dbPath), "DROP TABLE hiba1");
    langBase = hungarianBase;
    open();
    // Both record sources fail on the one file; the learner is told once.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
        QString::fromUtf16(u"A(z) %1 fájl nem Zelvano-adatfájl. Hiányzik belőle: TABLE hiba1.").arg(dbPath));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages[0].title, "Teszt");
}

// A data file that could not be used when the window opened is named then, and Start, which
// tries it again, names it again and starts nothing.
TEST_F(TestWindowTest, StartAfterAFailedOpenSaysWhyAndStartsNothing)
{
    // Each fault comes with the action that causes it, from a missing table to a file that is
    // empty, half as long or damaged inside.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"hiba1 missing", [] { execute(openConnection(dbPath), "DROP TABLE hiba1"); }},
        {"0 bytes", [] { truncateFile(dbPath, 0); }},
        {"cut short", [] { truncateFile(dbPath, QFileInfo(dbPath).size() / 2); }},
        {"a damaged page of test1", [] { damageTable(dbPath, "test1"); }},
    };
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(fault);
        // Fills the data file anew before the fault is caused, so that no round inherits the
        // damage of the one before.
        useQuestions(numberedSentences(25));
        cause();
        open();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].text.contains(dbPath)) << dialogs.messages[0].text.toStdString();
        clickOn("Command3");
        // One message came from opening the window and the second comes from Start, with the same
        // text because the fault is still there.
        ASSERT_EQ(dialogs.messages.size(), 2);
        EXPECT_EQ(dialogs.messages[1].text, dialogs.messages[0].text);
        EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"})) << "no run began";
        windowRegistry().destroyAll();
        processEvents();
        // The messages outlive the windows, and the counts of 1 and 2 above hold only if each
        // round begins with an empty list.
        dialogs.messages.clear();
    }
}

TEST_F(TestWindowTest, StartWithoutSentencesSaysSoAndStartsNothing)
{
    useQuestions({});
    open();
    clickOn("Command3");
    // Comparing the whole list also checks that opening and Start together give exactly one
    // message.
    EXPECT_EQ(messageTexts(),
        QStringList {
            "There are no sentences in the data file " + dbPath + ", so there is nothing to work on."});
    EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"}));
}

// A damaged page is named as damage, in the working language, with what to do about it.
TEST_F(TestWindowTest, ADamagedPageIsNamedInTheWorkingLanguageWithWhatToDo)
{
    damageTable(dbPath, "test1");
    langBase = hungarianBase;
    open();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, damagedFileTextInHungarian(dbPath));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
}

TEST_F(TestWindowTest, TheLinkShowsTheReviewOnTopOfTheTestWindow)
{
    open();
    openReviewFromTheScore();

    Window* review = window(windows::hibatst);
    // The window is used through this pointer below, so the test must stop here if the link opened
    // none.
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    // The test window opens topmost, so it has to give that up or it could cover the review.
    EXPECT_TRUE(isTopmost(review));
    EXPECT_FALSE(isTopmost(test()));
    EXPECT_TRUE(test()->isVisible());
    // Reviewing: the score and the link are gone until the next evaluation.
    EXPECT_EQ(visibleControls(), QStringList({"Command3", "Command6"}));
    EXPECT_EQ(button("Command3")->text(), "Re&start");
}
