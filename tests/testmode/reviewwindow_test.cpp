/*
 * Drives the review of failed items through its buttons and keys and compares what it shows, says
 * and leaves in the table hiba1. The fixture writes the data file before a window opens; a test
 * then shows the review, alone or over the test window, and presses Command1 to begin a pass.
 * Command4 counts on to the next item and ends the pass after the last one, while Command2,
 * Command3, Command5 and Command7 browse without counting. Closing or unloading the window deletes
 * failed items, so the closing tests read the table again afterwards.
 */
#include "support/windowtest.h"

#include "data/database.h"
#include "data/records.h"
#include "data/runvalues.h"
#include "data/sqlite.h"
#include "shell/geometry.h"
#include "support/accessibletext.h"
#include "support/recordingspeech.h"

#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace zv;
using namespace zv::testing;

namespace {

// A failed item n: the sentence "Failed n ...", options "an" to "dn", the learner's letter and the solution.
FailedItemRecord failedItem(int n, const QString& guess, const QString& solution)
{
    const QString number = QString::number(n);
    FailedItemRecord item;
    item.hiba = guess;
    // The three dots mark the gap: announcements read them as "blank", and Listen says the
    // solution's option in their place.
    item.mondat = "Failed " + number + " ...";
    item.a = "a" + number;
    item.b = "b" + number;
    item.c = "c" + number;
    item.d = "d" + number;
    // felelet1 takes the solution's wording and felelet2 its letter, which is what the `solution`
    // argument holds.
    item.felelet1 = "solution " + number;
    item.felelet2 = solution;
    return item;
}

} // namespace

// The review over hiba1 holding its placeholder and three failed items:
//
//   position  sentence    guess  solution
//      1      Failed 1      A       B
//      2      Failed 2      0       C      (skipped in the test)
//      3      Failed 3      D       A
class ReviewWindowTest : public WindowTest {
protected:
    ReviewWindowTest()
        : WindowTest(windows::hibatst)
    {
        // Replaces the file that the base constructor wrote. That works here because no window has
        // opened it yet.
        useQuestions({sampleQuestion(1, 1, "1", "0", 100)},
            {failedItem(1, "A", "B"), failedItem(2, "0", "C"), failedItem(3, "D", "A")});
    }

    // Opens the review as the test window's link does: the review on top, the test window no longer.
    Window* openFromTestWindow()
    {
        // Both windows must exist before the layers change hands; the test window gives up the top
        // layer first, then the review takes it.
        Window* test = windowRegistry().show(windows::sptest);
        Window* review = windowRegistry().show(windows::hibatst);
        makeNotTopmost(test);
        makeTopmost(review);
        return review;
    }

    // The sentences of hiba1's rows, in the table's order ("" for the placeholder).
    QStringList rowsOfHiba1() const
    {
        // Reads through a connection of its own, so the result is what the file holds and not what
        // the review still has in memory.
        RecordSet rows = Database::open(file->path()).openSnapshot("hiba1");
        QStringList sentences;
        for (; !rows.eof(); rows.moveNext())
            sentences << rows.text("mondat");
        return sentences;
    }

    // The row's place and the number of failed items, as in "2/3". Label22 is a separate count of
    // the items reached with Next, and the two differ after browsing.
    QString position() const { return label("Label30")->text() + "/" + label("Label31")->text(); }

    QRadioButton* option(const char* name) const { return child<QRadioButton>(windowUnderTest(), name); }

    // The empty string in front is the placeholder row, which the review neither shows nor counts.
    const QStringList allRows {"", "Failed 1 ...", "Failed 2 ...", "Failed 3 ..."};
    // Start and Close, the controls left outside a pass. The names are in sorted order, because
    // visibleControls() returns them so.
    const QStringList readyState {"Command1", "Command6"};
};

TEST_F(ReviewWindowTest, LoadsCentredOutsideTheTopLayerWithStartAndCloseOnly)
{
    // Shown directly, without openFromTestWindow(), so nothing has put it in the top layer.
    Window* review = windowRegistry().show(windows::hibatst);

    EXPECT_EQ(review->windowTitle(), "Zelvano Hungarian  ----  Failed items");
    EXPECT_FALSE(isTopmost(review)) << "only the test window's link puts the review on top";
    EXPECT_EQ(visibleControls(), readyState);
    EXPECT_EQ(button("Command1")->text(), "&Start");
    EXPECT_EQ(button("Command6")->text(), "&Close");
}

TEST_F(ReviewWindowTest, TakesItsTextsFromTheWorkingLanguage)
{
    // Has to be set before the window is shown, since the caption is checked without any further
    // change of language.
    langBase = hungarianBase;
    Window* review = windowRegistry().show(windows::hibatst);
    clickOn("Command1");

    EXPECT_EQ(review->windowTitle(), "Zelvano Hungarian  ----  Hibás feleletek");
    // Command4 and Command5 share a Hungarian word and differ in the access key: V for the Next
    // that counts, K for the one that browses.
    const std::pair<const char*, QString> texts[] = {{"Command2", "&Első"}, {"Command3", "Elő&ző"},
        {"Command4", "Kö&vetkező"}, {"Command5", "&Következő"}, {"Command6", "&Bezár"},
        {"Command7", "&Utolsó"}, {"Command8", "&Megoldás"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(button(name)->text(), text) << name;
    EXPECT_EQ(label("Label21")->text(), "Az ön válasza:");

    // From item 1 the first two clicks reach items 2 and 3; the third goes past the end and brings
    // the message.
    for (int i = 0; i < 3; ++i)
        clickOn("Command4");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "Ez volt az utolsó mondat.");
    EXPECT_EQ(dialogs.messages[0].title, "Hibás válaszok") << "the message title is not the caption's word";
    EXPECT_EQ(button("Command1")->text(), "Újra kez&d");
}

TEST_F(ReviewWindowTest, APassShowsEachFailedItemWithItsPositionAndEndsWithAMessage)
{
    openFromTestWindow();
    clickOn("Command1");

    EXPECT_EQ(label("Label22")->text(), "1");
    EXPECT_EQ(position(), "1/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 1 ...");
    EXPECT_EQ(label("Label14")->text(), "a1");
    EXPECT_EQ(label("Label16")->text(), "d1");
    EXPECT_EQ(label("Label21")->text(), "Your guess was:");
    EXPECT_EQ(label("Label23")->text(), "A");
    // Next holds both the focus and the default role during a pass, so Enter moves on from the
    // button itself and from the answer panel.
    EXPECT_EQ(focusName(), "Command4");
    EXPECT_TRUE(button("Command4")->isDefault());
    // Sorted as text, hence Label11 before Label2. Label17 to Label20, the verdicts and the
    // solution, are absent until the learner answers or asks for them.
    EXPECT_EQ(visibleControls(),
        QStringList({"Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
            "Frame3D1", "Label1", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label2",
            "Label21", "Label22", "Label23", "Label3", "Label30", "Label31", "Label32", "Label4", "Label5",
            "Label6", "Label7", "Label8", "Option3D1", "Option3D2", "Option3D3", "Option3D4"}));

    clickOn("Command4");
    EXPECT_EQ(label("Label22")->text(), "2");
    EXPECT_EQ(position(), "2/3");
    EXPECT_EQ(label("Label23")->text(), "0") << "an item skipped in the test";
    clickOn("Command4");
    EXPECT_EQ(label("Label22")->text(), "3");
    EXPECT_EQ(position(), "3/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 3 ...");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The third item was the last, so this click ends the pass instead of showing a position such
    // as "4/3".
    clickOn("Command4");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "You have reached the last item.");
    EXPECT_EQ(dialogs.messages[0].title, "Failed items");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(button("Command1")->text(), "Re&start");
    EXPECT_EQ(visibleControls(), readyState) << "no position of a row past the last one";
    EXPECT_FALSE(button("Command4")->isDefault());
    EXPECT_EQ(focusName(), "Command1") << "Enter begins the next pass";
    EXPECT_EQ(rowsOfHiba1(), allRows) << "a pass deletes nothing";

    // The second pass starts its count at 1 again and still finds three items, because the first
    // one deleted nothing.
    clickOn("Command1");
    EXPECT_EQ(label("Label22")->text(), "1");
    EXPECT_EQ(position(), "1/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 1 ...");
}

TEST_F(ReviewWindowTest, EachFailedItemIsAnnouncedWithItsPlaceInThePass)
{
    Window* review = openFromTestWindow();
    clickOn("Command1");
    // The place in the pass, the sentence, the position and the stored guess are expected as one
    // announcement for the focused control.
    EXPECT_EQ(spokenOnFocus(review), "Item 1 of 3: Failed 1 blank. Position 1 of 3. Your guess was: A");
    EXPECT_EQ(accessibleText(option("Option3D1")), "A: a1");
    clickOn("Command4");
    EXPECT_EQ(spokenOnFocus(review), "Item 2 of 3: Failed 2 blank. Position 2 of 3. Your guess was: 0");
    EXPECT_EQ(accessibleText(option("Option3D4")), "D: d2");
}

TEST_F(ReviewWindowTest, AnsweringAgainShowsTheVerdictAndStoresNothing)
{
    windowRegistry().show(windows::hibatst);
    clickOn("Command1");

    // Option3D2 is the letter B, the solution of item 1: Label17 is the verdict for a right
    // answer, Label18 the one for a wrong answer.
    clickOn("Option3D2");
    EXPECT_EQ(label("Label9")->text(), "B");
    EXPECT_TRUE(visible("Label17"));
    EXPECT_FALSE(visible("Label18"));
    type('a');
    EXPECT_TRUE(option("Option3D1")->isChecked());
    EXPECT_FALSE(visible("Label17"));
    EXPECT_TRUE(visible("Label18"));
    type('b');
    EXPECT_TRUE(visible("Label17"));

    EXPECT_EQ(label("Label22")->text(), "1");
    EXPECT_EQ(label("Label23")->text(), "A") << "the test's letter stays";
    EXPECT_EQ(rowsOfHiba1(), allRows);
    RecordSet first = Database::open(file->path()).openSnapshot("hiba1");
    // Steps over the placeholder, which comes first in the table, to the row of item 1.
    first.moveNext();
    EXPECT_EQ(first.text("hiba"), "A");

    // Next clears the choice and hides the verdict again.
    clickOn("Command4");
    EXPECT_FALSE(visible("Label17"));
    EXPECT_FALSE(visible("Label18"));
    // Option3D5 is not among the controls a learner sees; its being checked means that none of the
    // four answers is chosen.
    EXPECT_TRUE(option("Option3D5")->isChecked());
}

TEST_F(ReviewWindowTest, BrowsingKeepsTheSolutionAndStopsAtBothEnds)
{
    windowRegistry().show(windows::hibatst);
    clickOn("Command1");
    clickOn("Command8");
    EXPECT_TRUE(visible("Label19"));
    EXPECT_TRUE(visible("Label20"));
    EXPECT_EQ(label("Label19")->text(), "B");
    EXPECT_EQ(label("Label20")->text(), "solution 1");
    EXPECT_EQ(focusName(), "Command4");

    // Previous on the first failed item does nothing at all: the verdict stays too.
    clickOn("Option3D1");
    clickOn("Command3");
    // A reload of the same row would also give "1/3". The wrong-answer verdict that is still
    // visible below tells that nothing was reloaded.
    EXPECT_EQ(position(), "1/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 1 ...");
    EXPECT_TRUE(visible("Label18"));

    clickOn("Command7");
    EXPECT_EQ(position(), "3/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 3 ...");
    // The solution stays open while browsing but has to follow the row: item 3 has A where item 1
    // had B.
    EXPECT_EQ(label("Label19")->text(), "A");
    EXPECT_EQ(label("Label20")->text(), "solution 3");
    EXPECT_TRUE(visible("Label19"));
    EXPECT_FALSE(visible("Label18"));
    EXPECT_TRUE(option("Option3D5")->isChecked());
    EXPECT_EQ(label("Label22")->text(), "1") << "browsing does not count items";

    // D is wrong for item 3. Command5 on the last row then leaves position and verdict alone,
    // where Command4 would end the pass.
    clickOn("Option3D4");
    clickOn("Command5");
    EXPECT_EQ(position(), "3/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 3 ...");
    EXPECT_TRUE(visible("Label18"));

    clickOn("Command3");
    EXPECT_EQ(position(), "2/3");
    EXPECT_EQ(label("Label20")->text(), "solution 2");
    clickOn("Command2");
    EXPECT_EQ(position(), "1/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 1 ...");
    clickOn("Command5");
    EXPECT_EQ(position(), "2/3");

    // Enter from the answer panel presses the default button, Next: it counts on from the row
    // browsed to and hides the solution.
    option("Option3D3")->setFocus();
    pressKey(windowUnderTest(), Qt::Key_Return);
    EXPECT_EQ(position(), "3/3");
    // Browsing left the count at 1, so this first Next makes it 2 although the position is already
    // 3.
    EXPECT_EQ(label("Label22")->text(), "2");
    EXPECT_FALSE(visible("Label19"));
    EXPECT_FALSE(visible("Label20"));
}

// Whatever the learner did last, the keyboard is on Next, and Enter moves on to the next item.
TEST_F(ReviewWindowTest, EnterAfterEachActionMovesOnToTheNextItem)
{
    struct Case {
        const char* action;
        std::function<void()> run;
        const char* positionAfterEnter;
    };
    // The inner lambda runs after this call has returned, so it keeps its own copy of the name
    // pointer.
    const auto clicking = [this](const char* name) { return [this, name] { clickOn(name); }; };
    // The expected position is the one after the action and one Enter: Last then Previous goes 1,
    // 3, 2, and Enter gives 3. The last case has to finish at "3/3", because the steps after the
    // loop go on from its window.
    const Case cases[] = {
        {"Start", [] {}, "2/3"},
        {"a right answer", [this] { type('b'); }, "2/3"},
        {"a wrong answer", [this] { clickOn("Option3D1"); }, "2/3"},
        {"Solution", clicking("Command8"), "2/3"},
        {"Ne&xt", clicking("Command5"), "3/3"},
        {"Last then First",
            [this] {
                clickOn("Command7");
                clickOn("Command2");
            },
            "2/3"},
        {"Last then Previous",
            [this] {
                clickOn("Command7");
                clickOn("Command3");
            },
            "3/3"},
        {"Next", clicking("Command4"), "3/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Gives each case a new window. The expected totals of 3 count on destroyAll() leaving the
        // rows in hiba1, unlike Close or an unload.
        windowRegistry().destroyAll();
        processEvents();
        openFromTestWindow();
        clickOn("Command1");
        c.run();
        EXPECT_EQ(focusName(), "Command4");
        // Qt styles use this window attribute to decide whether to draw the focus frame. It has to
        // be set even when the last action was a mouse click.
        EXPECT_TRUE(windowUnderTest()->testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus frame";
        pressKey(windowUnderTest(), Qt::Key_Return);
        EXPECT_EQ(position(), c.positionAfterEnter);
    }

    // After the last item Enter ends the pass, and the next Enter begins a new one.
    pressKey(windowUnderTest(), Qt::Key_Return);
    EXPECT_EQ(messageTexts().last(), "You have reached the last item.");
    EXPECT_EQ(focusName(), "Command1");
    pressKey(windowUnderTest(), Qt::Key_Return);
    EXPECT_EQ(position(), "1/3");
}

TEST_F(ReviewWindowTest, TabReachesTheAnswerBeforeClose)
{
    windowRegistry().show(windows::hibatst)->activateWindow();
    // Tab order is tried in a truly active window here; the test stops if the window system does
    // not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windowUnderTest()));
    clickOn("Command1");
    button("Command7")->setFocus(Qt::TabFocusReason);
    QStringList order {focusName()};
    for (int i = 0; i < 4; ++i) {
        pressKey(windowUnderTest(), Qt::Key_Tab);
        order << focusName();
    }
    // The four answers take a single Tab stop, so the next Tab after Option3D1 leads to Command4
    // and not to Option3D2.
    EXPECT_EQ(order.join(' '), "Command7 Option3D1 Command4 Command8 Command6");
}

TEST_F(ReviewWindowTest, StartCountsTheItemsRecordedSinceTheWindowOpened)
{
    windowRegistry().show(windows::hibatst);
    // Added after the window opened but before Start. The total of 4 shows that the pass reads the
    // table when it starts.
    insertFailedItems(Database::open(file->path()).connection(), {failedItem(4, "B", "C")});

    clickOn("Command1");
    EXPECT_EQ(position(), "1/4");
}

TEST_F(ReviewWindowTest, StartWithoutFailedItemsSaysSoAndStaysReady)
{
    // Swaps the fixture's file for one without failed items, before the review opens it.
    useQuestions({sampleQuestion(1, 1, "1", "0", 100)});
    windowRegistry().show(windows::hibatst);

    clickOn("Command1");
    EXPECT_EQ(messageTexts(), QStringList {"There are no failed items to review."});
    EXPECT_EQ(visibleControls(), readyState);
    EXPECT_EQ(button("Command1")->text(), "&Start");
}

TEST_F(ReviewWindowTest, CloseDeletesEveryRowButThePlaceholderAndPutsTheTestWindowBackOnTop)
{
    // Keeps the pointer to compare later: openFromTestWindow() shows the same window again, and
    // the check after it makes sure this one lost the top layer.
    Window* test = windowRegistry().show(windows::sptest);
    openFromTestWindow();
    ASSERT_FALSE(isTopmost(test));
    clickOn("Command1");
    // Jumps from item 1 to item 3, so item 2 is never displayed. Close has to delete it all the
    // same, since the pass had read it.
    clickOn("Command7");

    clickOn("Command6");
    // Lets a deferred deletion of the closed window finish before the registry is asked for it.
    processEvents();
    EXPECT_EQ(window(windows::hibatst), nullptr);
    EXPECT_EQ(window(windows::sptest), test);
    EXPECT_TRUE(isTopmost(test));
    EXPECT_EQ(rowsOfHiba1(), QStringList {""});
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The next review shows only what was recorded after the close, with "&Start" again.
    insertFailedItems(Database::open(file->path()).connection(), {failedItem(5, "C", "D")});
    openFromTestWindow();
    EXPECT_EQ(button("Command1")->text(), "&Start");
    clickOn("Command1");
    // The three old items are gone and one was added, so the new pass counts a single row.
    EXPECT_EQ(position(), "1/1");
    EXPECT_EQ(label("Label13")->text(), "Failed 5 ...");
}

// Without its placeholder, hiba1 holds failed items only: none is taken for the placeholder,
// and Close gives the table its placeholder back.
TEST_F(ReviewWindowTest, WithoutThePlaceholderEveryRowIsAFailedItemAndCloseRestoresIt)
{
    // Runs before the review opens, so the window never sees a placeholder in this table.
    execute(openConnection(file->path()), "DELETE FROM hiba1 WHERE mondat = ''");
    windowRegistry().show(windows::hibatst);
    clickOn("Command1");
    // Three rows and three items: skipping the first row blindly would give "1/2" and begin with
    // the second sentence.
    EXPECT_EQ(position(), "1/3");
    EXPECT_EQ(label("Label13")->text(), "Failed 1 ...");
    clickOn("Command3");
    EXPECT_EQ(position(), "1/3") << "Previous stops at the first failed item";
    clickOn("Command7");
    EXPECT_EQ(position(), "3/3");
    clickOn("Command2");
    EXPECT_EQ(label("Label13")->text(), "Failed 1 ...");

    clickOn("Command6");
    processEvents();
    // The three items are gone and one empty row is back, though none existed when the window
    // opened.
    EXPECT_EQ(rowsOfHiba1(), QStringList {""});
}

// Close deletes the rows the pass read and still holding what it read; what another program
// (or a run in the test window) wrote since waits for the next review.
TEST_F(ReviewWindowTest, CloseDeletesOnlyTheFailedItemsItRead)
{
    windowRegistry().show(windows::hibatst);
    clickOn("Command1");
    insertFailedItems(Database::open(file->path()).connection(), {failedItem(4, "B", "C")});
    clickOn("Command6");
    processEvents();
    // Item 4 came after Start had read the table, so Close leaves it for the next review.
    EXPECT_EQ(rowsOfHiba1(), QStringList({"", "Failed 4 ..."}));

    // Another program's review deleted the item read here and its test wrote a new one into
    // the same row.
    windowRegistry().show(windows::hibatst);
    clickOn("Command1");
    // The case below needs a pass that has read item 4 and nothing else; without that the rest
    // would prove nothing.
    ASSERT_EQ(position(), "1/1");
    // Changes the sentence in place, so the row is the one the pass read but its content is not.
    // Matching by row alone would delete the new item.
    execute(openConnection(file->path()),
        "UPDATE hiba1 SET mondat = 'Failed 5 ...' WHERE mondat = 'Failed 4 ...'");
    clickOn("Command6");
    processEvents();
    EXPECT_EQ(rowsOfHiba1(), QStringList({"", "Failed 5 ..."}));
}

// Without Start the review has read nothing: it deletes every failed item the table holds,
// also one that another program added after the window opened.
TEST_F(ReviewWindowTest, AnUnloadByAnotherWindowDeletesTheFailedItemsEvenWithoutStart)
{
    windowRegistry().show(windows::hibatst);
    insertFailedItems(Database::open(file->path()).connection(), {failedItem(4, "B", "C")});
    windowRegistry().unload(windows::hibatst);
    // Read without processing events first: the rows have to be gone by the time unload() returns.
    EXPECT_EQ(rowsOfHiba1(), QStringList {""});
}

TEST_F(ReviewWindowTest, FailedItemsThatCannotBeDeletedAreReportedOnceAndKept)
{
    openFromTestWindow();
    clickOn("Command1");
    // Another program holds the data file locked.
    const Database other = Database::open(file->path());
    // SQLite takes this lock at once, not at the first write. It comes after Start, so the pass
    // could still read its items and only the deletion at Close meets the lock.
    execute(other.connection(), "BEGIN EXCLUSIVE");

    clickOn("Command6");
    processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1) << "reported once";
    EXPECT_TRUE(dialogs.messages[0].text.contains(file->path()));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    // A failed deletion does not keep the window open, and the test window still returns to the
    // top layer.
    EXPECT_EQ(window(windows::hibatst), nullptr);
    EXPECT_TRUE(isTopmost(window(windows::sptest)));

    // Releases the lock before the table is read again, as an exclusive lock can refuse readers
    // too.
    execute(other.connection(), "ROLLBACK");
    EXPECT_EQ(rowsOfHiba1(), allRows);
}

TEST_F(ReviewWindowTest, StartWithADataFileThatCannotBeReadSaysWhyAndStaysReady)
{
    // Damages the table before the window loads, so the same message is expected twice: once on
    // opening and once more when Start tries to read.
    damageTable(dbPath, "hiba1");
    windowRegistry().show(windows::hibatst);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The data file " + dbPath + " is damaged"));
    clickOn("Command1");
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1].text, dialogs.messages[0].text);
    EXPECT_EQ(visibleControls(), readyState);
}

TEST_F(ReviewWindowTest, AFileThatIsNoDataFileIsNamedInTheWorkingLanguage)
{
    // The table remains and one column is missing; the message has to name it as table and column,
    // hiba1.felelet1.
    execute(openConnection(file->path()), "ALTER TABLE hiba1 DROP COLUMN felelet1");
    langBase = hungarianBase;
    windowRegistry().show(windows::hibatst);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages[0].text,
        QString::fromUtf16(u"A(z) %1 fájl nem Zelvano-adatfájl. Hiányzik belőle: hiba1.felelet1.")
            .arg(dbPath));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
}

TEST_F(ReviewWindowTest, ListenSaysTheSolvedFailedItemUntilTheNextItemOrTheEnd)
{
    // Exists before the review does, so that a Speech object the window makes comes from this
    // recorder's factory.
    RecordingSpeech speech;
    openFromTestWindow();
    clickOn("Command1");
    EXPECT_FALSE(visible("Command10")) << "nothing before an answer";

    clickOn("Command8");
    ASSERT_TRUE(visible("Command10"));
    EXPECT_EQ(button("Command10")->text(), "L&isten");
    clickOn("Command10");
    // The solution of item 1 is B, so its option "b1" takes the place of the dots in "Failed 1
    // ...".
    EXPECT_EQ(speech.said, QStringList {"Failed 1 b1"});
    EXPECT_EQ(focusName(), "Command4") << "Enter still means Next";

    clickOn("Command4");
    EXPECT_FALSE(speech.speaking) << "the next item stopped it";
    EXPECT_FALSE(visible("Command10"));
    // Answering also brings the Listen button, without a press on Solution. C is the right answer
    // to item 2, whose full sentence ends in "c2".
    option("Option3D3")->click();
    clickOn("Command10");
    EXPECT_EQ(speech.said.last(), "Failed 2 c2");

    clickOn("Command6");
    processEvents();
    EXPECT_FALSE(speech.speaking) << "Close stopped it";
}

TEST_F(ReviewWindowTest, ListensAccessKeyPressesItAtOnceInEitherLanguage)
{
    RecordingSpeech speech;
    for (const auto& [base, key] :
        {std::pair {englishBase, Qt::Key_I}, std::pair {hungarianBase, Qt::Key_H}}) {
        langBase = base;
        // The language has just changed, so the old window is removed and a new one takes its
        // texts from the new base.
        windowRegistry().destroyAll();
        processEvents();
        Window* review = openFromTestWindow();
        clickOn("Command1");
        clickOn("Command8");
        ASSERT_TRUE(visible("Command10")) << base;
        review->activateWindow();
        // Qt matches access keys against the active window, so the key press has to wait for the
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(review));
        // One recorder serves both languages, so the second round starts with the first round's
        // sentence already in the list.
        const qsizetype saidBefore = speech.said.size();
        QTest::keyClick(review->focusWidget(), key, Qt::AltModifier);
        // An access key presses a button with a short animation, and the click follows a moment
        // later; hence the wait. If two controls shared the letter, Qt would move the focus
        // instead of clicking, and nothing would be said.
        EXPECT_TRUE(QTest::qWaitFor([&] { return speech.said.size() == saidBefore + 1; }, 1000)) << base;
        EXPECT_EQ(focusName(), "Command4") << base;
    }
}
