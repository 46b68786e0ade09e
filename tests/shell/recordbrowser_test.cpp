/*
 * Clicks the four buttons of a RecordBrowser over a data file with three sentences and checks
 * where the rows stand and which signals come. The fixture gives the browser access to its
 * RecordSet through a callback, and a flag makes that callback throw, to play a failing store.
 * Each click is summed up as one Click value, so a test can state a whole walk as a table.
 */
#include "data/database.h"
#include "data/recordset.h"
#include "data/storeerror.h"
#include "shell/recordbrowser.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <optional>

namespace zv::testing {
namespace {

// Where the rows stand after a click, and what the window was told.
struct Click {
    QString button;
    QString standsOn; // a sentence number, "before first" or "after last"
    std::optional<bool> movedFromRecord; // none: the window was told of no move
    bool operator==(const Click&) const = default;
};

void PrintTo(const Click& c, std::ostream* os)
{
    *os << c.button.toStdString() << ": on " << c.standsOn.toStdString() << ", "
        << (c.movedFromRecord ? (*c.movedFromRecord ? "moved from a record" : "moved from an end")
                              : "no move");
}

// A browser over the three sentences of a data file, its buttons shown on a window.
class RecordBrowserTest : public ::testing::Test {
protected:
    RecordBrowserTest()
        : file({sampleQuestion(1, 1, "1", "a", 10), sampleQuestion(2, 1, "1", "a", 20),
            sampleQuestion(3, 1, "1", "a", 30)})
        , database(Database::open(file.path()))
        , rows(database.openSnapshot("test1"))
        , browser(new RecordBrowser(
              &window,
              {.first = {"First", QRect(0, 0, 50, 20)},
                  .previous = {"Previous", QRect(50, 0, 50, 20)},
                  .next = {"Next", QRect(100, 0, 50, 20)},
                  .last = {"Last", QRect(150, 0, 50, 20)}},
              [this]() -> RecordSet& {
                  if (!rowsReadable)
                      throw StoreError(StoreError::Kind::NoCurrentRow, "The rows cannot be read.");
                  return rows;
              },
              stopAtEnds))
    {
        // Every test starts on sentence 1.
        rows.moveFirst();
        QObject::connect(browser, &RecordBrowser::moved, [this](RecordBrowser::Step, bool fromRecord) {
            ++moveCount;
            lastMoveFromRecord = fromRecord;
        });
        QObject::connect(browser, &RecordBrowser::stepEnded, [this] { ++stepsEnded; });
        browser->setVisible(true);
        window.show();
    }

    Click click(const QString& buttonName)
    {
        // Reset for each click, while stepsEnded keeps adding up through the test.
        moveCount = 0;
        QTest::mouseClick(window.findChild<QPushButton*>(buttonName), Qt::LeftButton);
        EXPECT_LE(moveCount, 1);
        // The ends are asked about first, because sorszam can be read only while the rows stand on
        // a record.
        const QString standsOn = rows.bof() ? "before first"
            : rows.eof()                    ? "after last"
                                            : rows.text("sorszam");
        return {buttonName, standsOn, moveCount ? std::optional(lastMoveFromRecord) : std::nullopt};
    }

    // Members are built in this order: the database needs the file, the rows need the database,
    // and the browser needs the window as its parent.
    TestDataFile file;
    Database database;
    RecordSet rows;
    QWidget window;
    RecordBrowser* browser;
    bool rowsReadable = true;
    int moveCount = 0;
    bool lastMoveFromRecord = false;
    int stepsEnded = 0;
};

TEST_F(RecordBrowserTest, StopsAtTheEndsOfTheRowsAndTellsOnlyOfMoves)
{
    // Each line starts where the one before it ended, so the order matters. Next from "before
    // first" gives sentence 1 and reports false, as the move did not start on a record.
    const Click clicks[] = {
        {"Previous", "before first", true}, // one step off the first record
        {"Previous", "before first", std::nullopt}, // a further step, and First, do nothing
        {"First", "before first", std::nullopt},
        {"Next", "1", false}, // from the end back onto the first record
        {"Last", "3", true},
        {"Next", "after last", true},
        {"Last", "after last", std::nullopt},
        {"Next", "after last", std::nullopt},
        {"Previous", "3", false},
        {"First", "1", true},
    };
    for (const Click& expected : clicks)
        EXPECT_EQ(click(expected.button), expected);
    EXPECT_EQ(stepsEnded, int(std::size(clicks))) << "every click ends with stepEnded, moved or not";
}

TEST_F(RecordBrowserTest, AStepRefusedBeforehandOrFailedByTheStoreMovesNothing)
{
    int asked = 0;
    bool ready = false;
    browser->setBeforeStep([&] {
        ++asked;
        return ready;
    });
    EXPECT_EQ(click("Next"), (Click {"Next", "1", std::nullopt}));
    EXPECT_EQ(asked, 1);
    // A refusal gives no stepEnded, while the failing store further down does: there the step had
    // begun.
    EXPECT_EQ(stepsEnded, 0) << "a refusal beforehand ends the click";

    ready = true;
    rowsReadable = false;
    // The position can still be read here, since click() uses the rows directly and not the
    // callback that throws.
    EXPECT_EQ(click("Next"), (Click {"Next", "1", std::nullopt}));
    EXPECT_EQ(stepsEnded, 1);
}

} // namespace
} // namespace zv::testing
