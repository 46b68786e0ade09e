// One learner's session in the real program, for its peak memory, started in
// English and ended with Exit. The practice session practises at random with
// 50 answers and closes the practice; the test session leaves the 50 items of a
// random test unanswered, so that each is saved as a failed item, reviews them
// from the score and closes the review and the test. Prints the process's peak
// resident size (VmHWM) at the end.
//
//   zelvano_session --write-bank ROWS FOLDER      puts a bank into FOLDER first: the
//                                                 shipped one (0) or ROWS generated sentences
//   zelvano_session --write-mixed-bank ROWS FOLDER  the same with the shipped sentences
//                                                 repeated to ROWS (BenchFile::inShippedMix)
//   zelvano_session [--test] FOLDER               the practice (or test) session over
//                                                 FOLDER/zv_data.mdb
// The bank is written by a process of its own, so that its making stays out of the peak.

#include "benchfile.h"
#include "quietdialogs.h"

#include "app/application.h"
#include "data/paths.h"
#include "shell/appearance.h"
#include "shell/pictures.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include <cstdio>
#include <memory>

namespace {

// Lets the event loop run until `done` holds (the splash works with timers).
template<class Condition> bool waitFor(Condition done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

QWidget* shown(const char* name)
{
    QWidget* window = zv::windowRegistry().find(name);
    return window && window->isVisible() ? window : nullptr;
}

// The events a key or a click of the learner's sends, without Qt Test, which the program
// does not load.
void typeLetter(QWidget* target, char letter)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
        QCoreApplication::sendEvent(target, &event);
    }
}

void clickWidget(QWidget* target)
{
    const QPointF centre = QRectF(target->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, target->mapToGlobal(centre), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

void click(const char* window, const char* button)
{
    zv::windowRegistry().find(window)->findChild<QAbstractButton*>(button)->click();
}

// The task chosen on the main window and opened by its OK.
bool open(const char* option, const char* task)
{
    zv::windowRegistry().find(zv::windows::mainform)->findChild<QRadioButton*>(option)->click();
    click(zv::windows::mainform, "ok");
    return waitFor([task] { return shown(task); });
}

// Practice at random: 50 answers, then Close.
bool practise()
{
    if (!open("practice", zv::windows::spgyak))
        return false;
    QWidget* practice = zv::windowRegistry().find(zv::windows::spgyak);
    click(zv::windows::spgyak, "Command3");
    for (int i = 0; i < 50; ++i) {
        typeLetter(practice->focusWidget() ? practice->focusWidget() : practice, char('a' + i % 4));
        click(zv::windows::spgyak, "Command10");
        QCoreApplication::processEvents();
    }
    click(zv::windows::spgyak, "Command6");
    return waitFor([] { return shown(zv::windows::mainform); });
}

// A random test of 50 items left unanswered, the review of its failed items from the
// score, then Close in the review and in the test window.
bool takeTest()
{
    if (!open("test", zv::windows::sptest))
        return false;
    click(zv::windows::sptest, "Command3");
    for (int i = 0; i < 50; ++i) {
        click(zv::windows::sptest, "Command4");
        QCoreApplication::processEvents();
    }
    click(zv::windows::sptest, "Command5");
    clickWidget(zv::windowRegistry().find(zv::windows::sptest)->findChild<QWidget*>("Label17"));
    if (!waitFor([] { return shown(zv::windows::hibatst); }))
        return false;
    click(zv::windows::hibatst, "Command1");
    for (int i = 0; i < 50; ++i) {
        click(zv::windows::hibatst, "Command4");
        QCoreApplication::processEvents();
    }
    click(zv::windows::hibatst, "Command6");
    QCoreApplication::processEvents();
    click(zv::windows::sptest, "Command6");
    return waitFor([] { return shown(zv::windows::mainform); });
}

QByteArray peakResidentSize()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified();
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 3 && (args[0] == "--write-bank" || args[0] == "--write-mixed-bank")) {
        const int rows = args[1].toInt();
        const auto file = args[0] == "--write-mixed-bank" ? BenchFile::inShippedMix(rows)
            : rows == 0                                   ? std::make_unique<BenchFile>()
                                                          : std::make_unique<BenchFile>(rows);
        return QFile::copy(file->path(), args[2] + "/" + zv::dataFileName) ? 0 : 1;
    }
    const bool test = !args.isEmpty() && args[0] == "--test";
    if (test)
        args.removeFirst();
    if (args.size() != 1) {
        std::fprintf(
            stderr, "usage: zelvano_session [--write-bank|--write-mixed-bank ROWS] [--test] FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    zv::installProgramStyle();
    // The bank lies beside the program, as an installation has it.
    zv::setAppDirForTesting(args[0]);
    // No box waits for a click.
    const QuietDialogs dialogs;

    QApplication::setWindowIcon(zv::programIcon());
    zv::registerProgramWindows();
    zv::windowRegistry().show(zv::windows::lang);
    bool ok = waitFor([] { return shown(zv::windows::lang); });
    click(zv::windows::lang, "Command1");
    ok = ok && waitFor([] { return shown(zv::windows::mainform); });
    ok = ok && (test ? takeTest() : practise());
    click(zv::windows::mainform, "Exi");
    QCoreApplication::processEvents();
    if (!ok) {
        std::fprintf(stderr, "the session did not reach its end\n");
        return 1;
    }
    std::printf("VmHWM %s\n", peakResidentSize().constData());
    return 0;
}
