// Renders the program's windows in English and in Hungarian to PNG files, for a
// look at them without a screen: zv_screenshots OUTPUT_DIR DATA_FILE
// (a copy of DATA_FILE is what the main window's reshuffle works on).

#include "app/application.h"
#include "data/database.h"
#include "data/learnerrecord.h"
#include "data/paths.h"
#include "data/records.h"
#include "data/runvalues.h"
#include "shell/appearance.h"
#include "shell/dialogs.h"
#include "shell/geometry.h"
#include "shell/speech.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "shell/workinglanguage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cstdio>
#include <utility>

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

void click(QWidget* window, const char* name)
{
    QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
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
    // The input box with its default answer, then the answer given in nextInput.
    std::optional<QString> input(
        QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) override
    {
        QInputDialog box(parent);
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setTextValue(defaultText);
        zv::wrapPrompt(box);
        box.show();
        save(&box, nextName);
        return std::exchange(nextInput, std::nullopt);
    }
    bool ask(QWidget* parent, const QString& text, const QString& title, const QString& firstAnswer,
        const QString& secondAnswer) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        box.addButton(firstAnswer, QMessageBox::AcceptRole);
        box.addButton(secondAnswer, QMessageBox::DestructiveRole);
        box.show();
        save(&box, nextName);
        return nextAnswer;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

    QString nextName = "message";
    std::optional<QString> nextInput;
    bool nextAnswer = true;
};

PictureDialogs pictureDialogs;

// The voice for the pictures: silent, ready or, as on a computer without sound, not.
class PictureSpeech : public zv::Speech {
public:
    Availability availability() override { return nextAvailability; }
    void say(const QString&) override { }
    void stop() override { }

    static inline Availability nextAvailability = Availability::Ready;
};

// The tooltip of a control, as a pointer resting on it brings it up.
void saveToolTip(QWidget* control, const QString& name)
{
    QToolTip::showText(
        control->mapToGlobal(QPoint(control->width() / 2, control->height())), control->toolTip(), control);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            save(widget, name);
    QToolTip::hideText();
}

void saveMenu(QWidget* window, const char* menuName, const QString& name)
{
    auto* menu = window->findChild<QMenu*>(menuName);
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    save(menu, name);
    menu->hide();
}

// The practice window in its main states: loaded, ordered practice by a topic,
// an answer with the solution and the record number, its explanation and Listen pressed, the
// end-of-selection message, the Settings and Topic menus, and random-order practice, where
// Listen's first press finds no sound device and leaves it disabled, with its tooltip.
void renderPracticeWindow()
{
    using namespace zv;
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
    click(practice, "Command11");
    save(practice, "Spgyak-explanation");
    click(practice, "Command12");
    save(practice, "Spgyak-listen");
    click(practice, "Command9");
    pictureDialogs.nextName = "Spgyak-last-record";
    click(practice, "Command8");
    windowRegistry().unload(windows::spgyak);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    practice = show(windows::spgyak);
    click(practice, "Command3");
    click(practice, "Command10");
    PictureSpeech::nextAvailability = Speech::Availability::NoSoundDevice;
    QTest::keyClick(practice->focusWidget(), 'b');
    click(practice, "Command12");
    save(practice, "Spgyak-random");
    saveToolTip(practice->findChild<QWidget*>("Command12"), "Spgyak-listen-no-sound-device");
    PictureSpeech::nextAvailability = Speech::Availability::Ready;
}

// The test window in its main states: ready, a timed run with the time left, an ordered run
// with its settings shown, and the score with the link to the failed items.
void renderTestWindow()
{
    using namespace zv;
    const auto click = [](QWidget* window, const char* name) {
        QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
    };
    const auto choose
        = [](QWidget* window, const char* name) { window->findChild<QAction*>(name)->trigger(); };
    Window* test = show(windows::sptest);
    save(test, "Sptest");
    saveMenu(test, "mnuSettings", "Sptest-settings-menu");
    choose(test, "mnuTiempoItem(0)");
    click(test, "Command3");
    save(test, "Sptest-timed");
    click(test, "Command5");
    windowRegistry().unload(windows::sptest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    test = show(windows::sptest);
    choose(test, "mnuNúmeroItem(0)");
    choose(test, "beg(1)");
    save(test, "Sptest-ready-with-settings");
    click(test, "Command3");
    QTest::keyClick(test->focusWidget(), 'c');
    save(test, "Sptest-ordered");
    for (int item = 1; item <= 20; ++item) {
        QTest::keyClick(test->focusWidget(), 'a');
        click(test, "Command2");
    }
    save(test, "Sptest-evaluated");
    windowRegistry().unload(windows::sptest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first sentences of the bank as a test run records them when they are answered
// wrongly: a wrong letter, and "0" for the second, which was skipped.
void recordFailedItems(int count)
{
    using namespace zv;
    const Database database = Database::open(dbPath);
    RecordSet sentences = database.openSnapshot("test1");
    std::vector<FailedItemRecord> items;
    for (int i = 0; i < count && !sentences.eof(); ++i, sentences.moveNext()) {
        const QString solution = sentences.text("felelet2");
        const QString guess = i == 1 ? "0" : solution == "A" ? "B" : "A";
        items.push_back({guess, sentences.text("mondat"), sentences.text("a"), sentences.text("b"),
            sentences.text("c"), sentences.text("d"), sentences.text("felelet1"), solution});
    }
    insertFailedItems(database.connection(), items);
}

// Chooses the solution's letter, or (right false) another one, by its option button.
void answer(QWidget* review, bool right)
{
    const QString solution = review->findChild<QLabel*>("Label10")->text();
    int option = solution.isEmpty() ? 0 : solution[0].unicode() - 'A';
    if (!right)
        option = option == 0 ? 1 : 0;
    click(review, qPrintable(QString("Option3D%1").arg(option + 1)));
}

// The review in its main states, opened as the test window's link opens it: ready,
// the first failed item answered wrongly again with the solution, the last one
// answered rightly, the end of the pass and the ready state after it, and Start
// once Close has deleted the failed items.
void renderReviewWindow()
{
    using namespace zv;
    recordFailedItems(3);
    Window* test = show(windows::sptest);
    Window* review = show(windows::hibatst);
    makeNotTopmost(test);
    makeTopmost(review);
    save(review, "Hibatst");
    click(review, "Command1");
    save(review, "Hibatst-item");
    answer(review, false);
    click(review, "Command8");
    save(review, "Hibatst-wrong-solution");
    click(review, "Command9");
    click(review, "Command10");
    save(review, "Hibatst-explanation");
    click(review, "Command7");
    answer(review, true);
    save(review, "Hibatst-last-right");
    click(review, "Command4");
    click(review, "Command4");
    pictureDialogs.nextName = "Hibatst-last-item";
    click(review, "Command4");
    save(review, "Hibatst-restart");
    click(review, "Command6");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    review = show(windows::hibatst);
    pictureDialogs.nextName = "Hibatst-no-failed-items";
    click(review, "Command1");
    windowRegistry().unload(windows::hibatst);
    windowRegistry().unload(windows::sptest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The database editor as a maintainer reaches it: the main window's Database
// option, the editor loaded and started, its Topic menu, the question of Delete, a new sentence, the
// search prompt and its no-match message, a rejected level and the question
// when leaving with it.
void renderEditorWindow()
{
    using namespace zv;
    const auto click = [](QWidget* window, const char* name) {
        QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
    };
    maintainerMode = true;
    windowRegistry().unload(windows::mainform);
    save(show(windows::mainform), "Mainform-maintainer");
    Window* editor = show(windows::form1);
    windowRegistry().unload(windows::mainform);
    save(editor, "Form1");
    click(editor, "Command10");
    save(editor, "Form1-started");
    saveMenu(editor, "mnutopic", "Form1-topic-menu");
    // Delete asks first; the answer here is No.
    pictureDialogs.nextName = "Form1-delete-question";
    click(editor, "Command4");
    click(editor, "Command1");
    save(editor, "Form1-new");
    pictureDialogs.nextName = "Form1-search-prompt";
    pictureDialogs.nextInput = "sorszam = 1";
    click(editor, "Command5");
    pictureDialogs.nextName = "Form1-no-match";
    click(editor, "Command11");
    auto* level = editor->findChild<QLineEdit*>("Text2");
    level->setFocus();
    QTest::keyClicks(level, "7");
    pictureDialogs.nextName = "Form1-invalid-level";
    click(editor, "Command7");
    pictureDialogs.nextName = "Form1-leave-question";
    pictureDialogs.nextAnswer = false;
    click(editor, "Command2");
    pictureDialogs.nextAnswer = true;
    maintainerMode = false;
}

// Three weeks of answers to the first 150 sentences and a few tests, kept once, then the
// progress window on that record, and the practice on its due items.
void renderProgressWindow()
{
    using namespace zv;
    static bool recordKept = false;
    if (!recordKept) {
        recordKept = true;
        LearnerRecord record(openConnection(dbPath));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int day = 20; day >= 1; --day) {
            for (int sorszam = 1; sorszam <= 150; sorszam += day % 3 + 2)
                record.record({now.addDays(-day), sorszam, AnswerMode::Practice, QChar('B'),
                    (sorszam * 7 + day) % 5 != 0});
        }
        record.keepTest({now.addDays(-9), "ordered", 20, 14, 70});
        record.keepTest({now.addDays(-4), "timed", 30, 24, 80});
        record.keepTest({now.addDays(-1), "random", 20, 18, 90});
    }
    // The practice window of the earlier pictures goes, so that the due items open a new one.
    windowRegistry().unload(windows::spgyak);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Window* progress = show(windows::progress);
    save(progress, "Progress");
    saveMenu(progress, "mnuTasks", "Progress-tasks-menu");
    // Tab from Close into the topics, then two rows and a column on: the framed current cell.
    QWidget* topics = progress->findChild<QWidget*>("topicTable");
    QTest::keyClick(progress->focusWidget(), Qt::Key_Tab);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(topics, key);
    save(progress, "Progress-table-focus");
    QTest::keyClick(topics, Qt::Key_Tab);
    save(progress, "Progress-tests-focus");
    click(progress, "dueButton");
    Window* practice = windowRegistry().find(windows::spgyak);
    click(practice, "Command3");
    save(practice, "Spgyak-due-items");
}

void renderWindows(int base)
{
    using namespace zv;
    setWorkingLanguage(base);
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
    renderPracticeWindow();
    renderTestWindow();
    renderReviewWindow();
    renderEditorWindow();
    renderProgressWindow();
    windowRegistry().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    zv::installProgramStyle();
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
    zv::setDialogs(&pictureDialogs);
    zv::setSpeechFactory([] { return std::make_unique<PictureSpeech>(); });
    zv::registerProgramWindows();
    for (int base : {zv::englishBase, zv::hungarianBase})
        renderWindows(base);
    zv::setDialogs(nullptr);
    return 0;
}
