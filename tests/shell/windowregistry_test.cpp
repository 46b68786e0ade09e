/*
 * Pins down the life of a window in the registry: created and loaded at first use, shown, hidden,
 * unloaded, or destroyed with the program. Probe windows write what happens to them into the
 * fixture's log, and the tests compare the whole log, so an extra, absent or misplaced step shows.
 * Two further tests look at when a record source opens and at the picture a hidden window gives
 * up. The registry is global, so the fixture registers its probe before a test and destroys the
 * windows after it.
 */
#include "data/recordsource.h"
#include "shell/windowregistry.h"
#include "support/datafile.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWindow>

using namespace zv;

namespace {

// Records what the registry does to it.
class ProbeWindow : public Window {
public:
    // The log belongs to the fixture; the window keeps a bare pointer and must be gone before the
    // fixture is.
    explicit ProbeWindow(QStringList* log)
        : Window("probe")
        , m_log(log)
    {
    }

protected:
    // Notes a different text when the window is already visible, so a load that came too late
    // breaks the comparison of the log.
    void load() override { *m_log << (isVisible() ? "load while visible" : "load"); }
    void unloadHandling() override { *m_log << "unload"; }
    // Only notes the request and unloads nothing, which is why the window is still there after a
    // close.
    void closeRequested() override { *m_log << "close requested"; }

private:
    QStringList* m_log;
};

class Registry : public ::testing::Test {
protected:
    Registry()
    {
        // The creator captures this fixture, so it has to be registered anew for each test to
        // write into that test's log.
        windowRegistry().registerWindow("probe", [this] { return new ProbeWindow(&log); });
    }
    ~Registry() override
    {
        windowRegistry().destroyAll();
        // Deletions asked for with deleteLater() wait for an event loop that does not run here.
        // They are carried out now, while the log still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList log;
};

TEST_F(Registry, ShowLoadsOnceBeforeTheWindowIsVisible)
{
    Window* first = windowRegistry().show("probe");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(windowRegistry().show("probe"), first) << "a window exists at most once";
    EXPECT_EQ(log, QStringList({"load"}));
    EXPECT_EQ(first->objectName(), "probe");
}

TEST_F(Registry, UnloadRunsItsHandlingAndTheNextShowCreatesAnew)
{
    windowRegistry().show("probe");
    windowRegistry().unload("probe");
    EXPECT_EQ(windowRegistry().find("probe"), nullptr);
    windowRegistry().unload("probe"); // nothing left to unload
    windowRegistry().show("probe");
    EXPECT_EQ(log, QStringList({"load", "unload", "load"}));
}

TEST_F(Registry, HideCreatesHiddenAndEndingTheProgramSkipsUnloadHandling)
{
    // Hiding a window that does not exist yet creates and loads it without showing it.
    Window* window = windowRegistry().hide("probe");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(log, QStringList({"load"}));
    windowRegistry().endProgram();
    EXPECT_EQ(windowRegistry().find("probe"), nullptr);
    // Still the one entry: an "unload" here would mean that ending the program had run the
    // handling.
    EXPECT_EQ(log, QStringList({"load"}));
}

TEST_F(Registry, AWindowManagerCloseGoesTheWindowsOwnWay)
{
    Window* window = windowRegistry().show("probe");
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // QWidget::close() returns false when the close event was ignored.
    EXPECT_FALSE(window->close()) << "the window refuses to be closed from outside";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(log, QStringList({"load", "close requested"}));
}

} // namespace

namespace {

// A window whose record source gets its data file only in the load handling, as every window's does.
class SourceProbeWindow : public Window {
public:
    SourceProbeWindow(QString path, QStringList* log)
        : Window("sourceprobe")
        , m_source(new RecordSource("test1", this))
        , m_path(std::move(path))
        , m_log(log)
    {
        // Connected before the source has a file, so not even its first row can be missed.
        connect(m_source, &RecordSource::currentChanged, this, [this] { *m_log << "source on a row"; });
    }

protected:
    void load() override
    {
        *m_log << "load";
        // Given after "load" is noted, so a row reached before the handling would stand ahead of
        // it in the log.
        m_source->setDatabaseName(m_path);
    }

private:
    RecordSource* m_source;
    QString m_path;
    QStringList* m_log;
};

} // namespace

TEST_F(Registry, RecordSourcesOpenAfterTheLoadHandlingHasGivenThemTheirFile)
{
    const zv::testing::TestDataFile file({zv::testing::sampleQuestion(1, 1, "1", "0", 10)});
    windowRegistry().registerWindow("sourceprobe", [&] { return new SourceProbeWindow(file.path(), &log); });

    Window* window = windowRegistry().show("sourceprobe");

    EXPECT_EQ(log, QStringList({"load", "source on a row"}));
    auto* source = window->findChild<RecordSource*>();
    ASSERT_TRUE(source->isOpen());
    EXPECT_EQ(source->recordset().value("sorszam").toInt(), 1);
}

TEST_F(Registry, AHiddenWindowGivesUpItsPictureAndPaintsItAgainWhenShown)
{
    Window* window = windowRegistry().show("probe");
    // A colour of its own, so that a matching pixel proves this window was painted and not just
    // given memory.
    window->setStyleSheet("background: rgb(0, 128, 255)");
    window->resize(200, 100);
    // The raster backing store paints into an image.
    const auto painted = [window] {
        // Runs pending paint events at each try. The device is looked up afresh because hiding
        // drops the old picture, and its type is checked before the cast to QImage.
        QCoreApplication::processEvents();
        QPaintDevice* picture = window->backingStore()->paintDevice();
        return window->backingStore()->size() == window->size() && picture->devType() == QInternal::Image
            && static_cast<QImage*>(picture)->pixelColor(10, 10) == QColor(0, 128, 255);
    };
    ASSERT_TRUE(QTest::qWaitFor(painted, 1000));

    window->hide();
    // Checked with no events run in between: the picture must go during the hide itself.
    EXPECT_TRUE(window->backingStore()->size().isEmpty()) << "no picture is kept while hidden";

    window->show();
    EXPECT_TRUE(QTest::qWaitFor(painted, 1000)) << "a new picture, painted, at the next show";
}
