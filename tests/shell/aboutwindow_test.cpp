/*
 * Tests the window that serves both as splash and as about box, and the how-to window, which the
 * main window's menu opens. The flag splashDone decides which role the first one takes: with 1 it
 * stays until its button or a close request, with 0 it is the splash, which a close request does
 * not close. The helpers open the main window and then trigger its menu. Tests that repeat
 * themselves for each language destroy or unload windows between passes, so that the next ones
 * take the new texts.
 */
#include "data/database.h"
#include "data/runvalues.h"
#include "data/startingpoints.h"
#include "data/texttable.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace zv::testing {
namespace {

class AboutWindowTest : public WindowTest {
protected:
    Window* openMainWindow()
    {
        splashDone = 1;
        return windowRegistry().show(windows::mainform);
    }

    Window* openAboutFromTheMenu(Window* main)
    {
        triggerMenu(main, "mnuabout");
        return window(windows::sobre);
    }

    // Two pixmaps have the same cache key only when they refer to the same contents, so frames are
    // told apart without comparing pixels.
    static qint64 frameOf(Window* about, const char* holder)
    {
        return child<QLabel>(about, holder)->pixmap().cacheKey();
    }
};

TEST_F(AboutWindowTest, FromTheHelpMenuItStaysUntilOk)
{
    Window* main = openMainWindow();
    // Cleared again to show that the menu command itself sets the flag, and so gets the about box
    // and not the splash.
    splashDone = 0;
    Window* about = openAboutFromTheMenu(main);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(splashDone, 1);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(child<QPushButton>(about, "Command1")->isVisible());
    EXPECT_FALSE(child<QTimer>(about, "Timer1")->isActive());
    EXPECT_TRUE(child<QTimer>(about, "Timer2")->isActive());
    EXPECT_EQ(about->cursor().shape(), Qt::ArrowCursor);

    QTest::qWait(200);
    ASSERT_EQ(window(windows::sobre), about) << "an about box never closes by itself";

    // A second About brings the open one to the front without reloading it.
    main->activateWindow();
    EXPECT_EQ(openAboutFromTheMenu(main), about);
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    EXPECT_TRUE(child<QPushButton>(about, "Command1")->isVisible());
    EXPECT_FALSE(child<QTimer>(about, "Timer1")->isActive());

    click(about, "Command1");
    EXPECT_EQ(window(windows::sobre), nullptr);
    EXPECT_EQ(window(windows::mainform), main);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(AboutWindowTest, TakesTheWorkingLanguageOfTheMomentItOpens)
{
    Window* main = openMainWindow();
    triggerMenu(main, "worklang(1)");
    Window* about = openAboutFromTheMenu(main);
    EXPECT_EQ(about->windowTitle(), QString::fromUtf16(u"Névjegy"));
    EXPECT_EQ(child<QLabel>(about, "Label1")->text(), "Zelvano Hungarian");
    EXPECT_EQ(child<QLabel>(about, "Label3")->text(), uiText(88));
    EXPECT_EQ(child<QPushButton>(about, "Command1")->text(), "&OK");

    // The language is switched while the box is open. Its texts were taken at opening, so only the
    // box opened after the click on OK is in English.
    triggerMenu(main, "worklang(0)");
    EXPECT_EQ(about->windowTitle(), QString::fromUtf16(u"Névjegy")) << "an open about window keeps its texts";
    click(about, "Command1");
    about = openAboutFromTheMenu(main);
    EXPECT_EQ(about->windowTitle(), "About");
}

TEST_F(AboutWindowTest, ThePictureWalksThroughItsThreeFrames)
{
    Window* about = openAboutFromTheMenu(openMainWindow());
    // Image1 is the picture on show, and Image3, Image4 and Image5 hold the frames. It starts on
    // the first, and each firing of Timer2 moves it on by one, from the last back to the first.
    EXPECT_EQ(frameOf(about, "Image1"), frameOf(about, "Image3"));
    for (const char* next : {"Image4", "Image5", "Image3"}) {
        fireTimer(about, "Timer2");
        EXPECT_EQ(frameOf(about, "Image1"), frameOf(about, next)) << "no step to " << next;
    }
    // Without this check the loop would also pass if the frames were all one picture.
    EXPECT_NE(frameOf(about, "Image3"), frameOf(about, "Image4"));
}

TEST_F(AboutWindowTest, ThePictureBesideTheInvitationShowsTheFixedHungarianInformation)
{
    for (int base : {englishBase, hungarianBase}) {
        langBase = base;
        Window* about = openAboutFromTheMenu(openMainWindow());
        // The list is emptied so that the count of 1 below stands for this click alone, in the
        // second pass too.
        dialogs.messages.clear();
        QTest::mouseClick(child<QLabel>(about, "Image2"), Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1);
        const RecordingDialogs::Message& message = dialogs.messages[0];
        EXPECT_EQ(message.title, "Mi ez?");
        EXPECT_EQ(message.icon, MessageIcon::Information);

        // Carriage return and line feed separate the lines; nothing else breaks them.
        const QStringList lines = message.text.split("\r\n");
        ASSERT_EQ(lines.size(), 4) << "the paragraph and three contact lines";
        // Four lines need three separators. Counting each character by itself as well rules out a
        // lone line feed or carriage return inside a line.
        EXPECT_EQ(message.text.count('\n'), 3);
        EXPECT_EQ(message.text.count('\r'), 3);
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf16(u"Ez a program egy készülő magyar nyelvi")));
        EXPECT_TRUE(lines[0].contains("example.org")) << "where to download it";
        // How this program is installed and where its data file is, not another program's.
        EXPECT_FALSE(lines[0].contains("Windows"));
        EXPECT_FALSE(lines[0].contains("lemez")) << "no disks";
        EXPECT_TRUE(lines[0].contains("Debian"));
        EXPECT_TRUE(lines[0].contains("~/.local/share/zelvano/zv_data.mdb"));
        const std::pair<int, const char*> contacts[]
            = {{6, "Zelvano Hungarian projekt"}, {14, "Budapest"}, {15, "@example.org"}};
        for (int i = 0; i < 3; ++i) {
            const QString& line = lines[i + 1];
            const auto& [blanks, content] = contacts[i];
            EXPECT_EQ(line.indexOf(QRegularExpression("\\S")), blanks) << line.toStdString();
            EXPECT_TRUE(line.contains(content)) << line.toStdString();
        }
        EXPECT_EQ(window(windows::sobre), about) << "the message leaves the about window as it was";
        EXPECT_TRUE(child<QPushButton>(about, "Command1")->isVisible());
        windowRegistry().destroyAll();
        processEvents();
    }
}

TEST_F(AboutWindowTest, ACloseRequestClosesTheAboutBoxButNotTheSplash)
{
    Window* main = openMainWindow();
    Window* about = openAboutFromTheMenu(main);
    about->close();
    EXPECT_EQ(window(windows::sobre), nullptr);
    EXPECT_TRUE(main->isVisible());
    // The main window goes and the flag is cleared, so the same window now opens as the splash;
    // its close request is refused and Timer1 goes on running.
    windowRegistry().unload(windows::mainform);

    splashDone = 0;
    Window* splash = windowRegistry().show(windows::sobre);
    splash->close();
    EXPECT_EQ(window(windows::sobre), splash) << "the splash closes by its own timer";
    EXPECT_TRUE(child<QTimer>(splash, "Timer1")->isActive());
}

// Adds nothing to the fixture; the separate name groups these tests, and openMainWindow() is
// reused.
class HowToWindowTest : public AboutWindowTest { };

TEST_F(HowToWindowTest, ShowsTheHungarianHelpTextsBesideAUsableMainWindow)
{
    for (int base : {englishBase, hungarianBase}) {
        langBase = base;
        Window* main = openMainWindow();
        triggerMenu(main, "mnuhow");
        Window* howTo = window(windows::form3);
        ASSERT_NE(howTo, nullptr);
        EXPECT_TRUE(howTo->isVisible());
        EXPECT_EQ(howTo->windowTitle(), "How to ...");

        // Runs of blanks break the word-wrapped texts into paragraphs.
        const QString text1 = child<QLabel>(howTo, "Label1")->text();
        EXPECT_TRUE(text1.startsWith(QString(7, ' ') + QString::fromUtf16(u"A tanuló két gyakorlási forma")));
        // The exact number of blanks is checked, because it decides where the wrapped text starts
        // its next paragraph.
        EXPECT_TRUE(
            text1.contains(QString::fromUtf16(u"történik.") + QString(171, ' ') + "Ha a \"Gyakorlás\""));
        EXPECT_TRUE(text1.endsWith("programot.) "));
        const QString text2 = child<QLabel>(howTo, "Label2")->text();
        EXPECT_TRUE(text2.startsWith(QString(8, ' ') + "Ha kezdetet nem"));
        EXPECT_TRUE(text2.contains(QString::fromUtf16(u"működnek.") + QString(49, ' ') + "\"Teszt\""));
        EXPECT_TRUE(text2.endsWith(QString::fromUtf16(u"tesztfeladathoz.")));

        triggerMenu(main, "worklang(1)");
        EXPECT_EQ(langBase, hungarianBase) << "the main window stays usable";
        click(howTo, "Command1");
        EXPECT_EQ(window(windows::form3), nullptr);
        windowRegistry().unload(windows::mainform);
    }
}

// The blocks are those the starting points begin, with the sentences of the bank the program ships.
TEST_F(HowToWindowTest, CountsTheBlocksOfTheShippedBank)
{
    triggerMenu(openMainWindow(), "mnuhow");
    const QString text = child<QLabel>(window(windows::form3), "Label1")->text();
    const QRegularExpressionMatch blocks
        = QRegularExpression(QString::fromUtf16(u"anyag (\\d+), átlagosan (\\d+) mondatos blokkra"))
              .match(text);
    ASSERT_TRUE(blocks.hasMatch()) << text.toStdString();
    // The sentences are counted in the shipped data file and not in the test's own, because the
    // text speaks of that bank. The average is rounded to the nearest whole number: 100 sentences
    // in 8 blocks, 12.5, would have to read 13.
    const int sentences = Database::open(ZV_SHIPPED_DATA_FILE).openSnapshot("test1").recordCount();
    EXPECT_EQ(blocks.captured(1).toInt(), startingPointCount);
    EXPECT_EQ(blocks.captured(2).toInt(), qRound(double(sentences) / startingPointCount));
}

TEST_F(HowToWindowTest, ACloseRequestDoesWhatItsOkDoes)
{
    triggerMenu(openMainWindow(), "mnuhow");
    window(windows::form3)->close();
    EXPECT_EQ(window(windows::form3), nullptr);
}

} // namespace
} // namespace zv::testing
