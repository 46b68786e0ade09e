// One learner's session in the real program, for its peak memory: start in
// English, practice at random, 50 answers, close the practice, exit. Prints
// the process's peak resident size (VmHWM) at the end.
//
//   zelvano_session --write-bank ROWS FOLDER   puts a bank into FOLDER first: the
//                                              shipped one (0) or ROWS generated sentences
//   zelvano_session FOLDER                     the session over FOLDER/zv_data.mdb
// The bank is written by a process of its own, so that its making stays out of the peak.

#include "benchfile.h"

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
#include <QRadioButton>
#include <QTest>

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

void click(const char* window, const char* button)
{
    zv::windowRegistry().find(window)->findChild<QAbstractButton*>(button)->click();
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
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() == 3 && args[0] == "--write-bank") {
        const int rows = args[1].toInt();
        const auto file = rows == 0 ? std::make_unique<BenchFile>() : std::make_unique<BenchFile>(rows);
        return QFile::copy(file->path(), args[2] + "/" + zv::dataFileName) ? 0 : 1;
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: zelvano_session [--write-bank ROWS] FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    zv::installProgramStyle();
    // The bank lies beside the program, as an installation has it.
    zv::setAppDirForTesting(args[0]);

    QApplication::setWindowIcon(zv::programIcon());
    zv::registerProgramWindows();
    zv::windowRegistry().show(zv::windows::lang);
    bool ok = waitFor([] { return shown(zv::windows::lang); });
    click(zv::windows::lang, "Command1");
    ok = ok && waitFor([] { return shown(zv::windows::mainform); });
    zv::windowRegistry().find(zv::windows::mainform)->findChild<QRadioButton*>("practice")->click();
    click(zv::windows::mainform, "ok");
    ok = ok && waitFor([] { return shown(zv::windows::spgyak); });
    QWidget* practice = zv::windowRegistry().find(zv::windows::spgyak);
    click(zv::windows::spgyak, "Command3");
    for (int i = 0; ok && i < 50; ++i) {
        QTest::keyClick(practice->focusWidget() ? practice->focusWidget() : practice, char('a' + i % 4));
        click(zv::windows::spgyak, "Command10");
        QCoreApplication::processEvents();
    }
    click(zv::windows::spgyak, "Command6");
    ok = ok && waitFor([] { return shown(zv::windows::mainform); });
    click(zv::windows::mainform, "Exi");
    QCoreApplication::processEvents();
    if (!ok) {
        std::fprintf(stderr, "the session did not reach its end\n");
        return 1;
    }
    std::printf("VmHWM %s\n", peakResidentSize().constData());
    return 0;
}
