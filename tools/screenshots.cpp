// Renders the program's windows in English and in Hungarian to PNG files, for a
// look at them without a screen: zv_screenshots OUTPUT_DIR DATA_FILE
// (a copy of DATA_FILE is what the main window's reshuffle works on).

#include "app/application.h"
#include "data/paths.h"
#include "data/runvalues.h"
#include "shell/dialogs.h"
#include "shell/look.h"
#include "shell/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

QString outputDir;
QString language;

void save(QWidget* widget, const QString& name)
{
    // Only the active window shows its focused control.
    if (widget->isWindow() && !widget->windowFlags().testFlag(Qt::Popup)) {
        widget->activateWindow();
        (void)QTest::qWaitForWindowActive(widget, 200);
    }
    QCoreApplication::processEvents();
    const QString path = QDir(outputDir).filePath(language + "-" + name + ".png");
    if (!widget->grab().save(path))
        std::fprintf(stderr, "zv_screenshots: cannot write %s\n", qPrintable(path));
}

zv::Window* show(const char* name)
{
    return zv::windowRegistry().show(name);
}

// Shows each message box without waiting for an answer and keeps its picture
// under the name given before the click that brings it up.
class PictureDialogs : public zv::Dialogs {
public:
    void message(QWidget* parent, const QString& text, const QString& title, zv::MessageIcon icon) override
    {
        QMessageBox box(
            icon == zv::MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning, title,
            text, QMessageBox::Ok, parent);
        box.show();
        save(&box, nextName);
    }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }

    QString nextName = "message";
};

PictureDialogs pictureDialogs;

void saveMenu(QWidget* window, const char* menuName, const QString& name)
{
    auto* menu = window->findChild<QMenu*>(menuName);
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    save(menu, name);
    menu->hide();
}

// The practice window in its main states: loaded, ordered practice by a topic,
// an answer with the solution and the record number, the end-of-selection
// message, the Settings and Topic menus, and random-order practice.
void renderPracticeWindow()
{
    using namespace zv;
    const auto click = [](QWidget* window, const char* name) {
        QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
    };
    Window* practice = show(windows::spgyak);
    save(practice, "Spgyak");
    saveMenu(practice, "mnuSettings", "Spgyak-settings-menu");
    saveMenu(practice, "mnuTopic", "Spgyak-topic-menu");
    practice->findChild<QAction*>("mnuTopicItem(1)")->trigger();
    click(practice, "Command3");
    save(practice, "Spgyak-ordered");
    click(practice, "Command1");
    QTest::keyClick(practice->focusWidget(), 'a');
    click(practice, "Label24");
    save(practice, "Spgyak-answer-solution");
    click(practice, "Command9");
    pictureDialogs.nextName = "Spgyak-last-record";
    click(practice, "Command8");
    windowRegistry().unload(windows::spgyak);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    practice = show(windows::spgyak);
    click(practice, "Command3");
    click(practice, "Command10");
    QTest::keyClick(practice->focusWidget(), 'b');
    save(practice, "Spgyak-random");
}

void renderWindows(int base)
{
    using namespace zv;
    langBase = base;
    splashDone = 0;
    language = base == hungarianBase ? "hu" : "en";

    Window* lang = show(windows::lang);
    save(windowRegistry().find(windows::hatter), "hatter");
    save(lang, "lang");
    // The splash, caught before its timer can close it.
    save(show(windows::sobre), "sobre-splash");
    windowRegistry().unload(windows::sobre);

    Window* main = show(windows::mainform);
    save(main, "Mainform");
    saveMenu(main, "mnuhelp", "Mainform-help-menu");
    saveMenu(main, "mnuworklang", "Mainform-working-language-menu");
    QTest::mouseClick(main->findChild<QWidget*>("change"), Qt::LeftButton);
    save(main, "Mainform-after-reshuffle");

    main->findChild<QAction*>("mnuabout")->trigger();
    Window* about = windowRegistry().find(windows::sobre);
    save(about, "sobre-about");
    pictureDialogs.nextName = "sobre-information";
    QTest::mouseClick(about->findChild<QWidget*>("Image2"), Qt::LeftButton);

    main->findChild<QAction*>("mnuhow")->trigger();
    save(windowRegistry().find(windows::form3), "Form3");
    save(show(windows::sptest), "stand-in");
    windowRegistry().unload(windows::sptest);
    renderPracticeWindow();
    windowRegistry().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zv_screenshots OUTPUT_DIR DATA_FILE\n");
        return 2;
    }
    outputDir = args[1];
    QDir().mkpath(outputDir);
    QTemporaryDir dataDir;
    if (!QFile::copy(args[2], QDir(dataDir.path()).filePath(zv::dataFileName))) {
        std::fprintf(stderr, "zv_screenshots: cannot copy %s\n", qPrintable(args[2]));
        return 1;
    }
    zv::setAppDirForTesting(dataDir.path());
    zv::installFontSubstitutes();
    zv::setDialogs(&pictureDialogs);
    zv::registerProgramWindows();
    for (int base : {zv::englishBase, zv::hungarianBase})
        renderWindows(base);
    zv::setDialogs(nullptr);
    return 0;
}
