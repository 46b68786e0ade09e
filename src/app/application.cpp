#include "app/application.h"

#include "app/commandline.h"
#include "app/startupprobe.h"
#include "data/copyupgrade.h"
#include "data/paths.h"
#include "data/runvalues.h"
#include "editor/editorwindow.h"
#include "practice/practicewindow.h"
#include "progress/progresswindow.h"
#include "shell/aboutwindow.h"
#include "shell/appearance.h"
#include "shell/backdropwindow.h"
#include "shell/dialogs.h"
#include "shell/howtowindow.h"
#include "shell/languagewindow.h"
#include "shell/mainwindow.h"
#include "shell/pictures.h"
#include "shell/windowflow.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"
#include "testmode/reviewwindow.h"
#include "testmode/testwindow.h"

#include <QApplication>
#include <QTimer>

#include <functional>

#include <cstdio>
#include <optional>

namespace zv {

namespace {

// Calls `then` once, as soon as `window` has painted for the first time.
void afterFirstPaint(QWidget* window, std::function<void()> then)
{
    class Watch : public QObject {
    public:
        Watch(QWidget* window, std::function<void()> then)
            : QObject(window)
            , m_then(std::move(then))
        {
            window->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // The paint runs to its end, and its frame goes out, before the queued call.
                QTimer::singleShot(0, qApp, m_then);
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_then;
    };
    new Watch(window, std::move(then));
}

} // namespace

WindowFlow& registerProgramWindows()
{
    WindowRegistry& registry = windowRegistry();
    registry.registerWindow(windows::lang, [] { return new LanguageWindow; });
    registry.registerWindow(windows::hatter, [] { return new BackdropWindow; });
    registry.registerWindow(windows::sobre, [] { return new AboutWindow; });
    registry.registerWindow(windows::mainform, [] { return new MainWindow; });
    registry.registerWindow(windows::form3, [] { return new HowToWindow; });
    registry.registerWindow(windows::form1, [] { return new EditorWindow; });
    registry.registerWindow(windows::spgyak, [] { return new PracticeWindow; });
    registry.registerWindow(windows::sptest, [] { return new TestWindow; });
    registry.registerWindow(windows::hibatst, [] { return new ReviewWindow; });
    registry.registerWindow(windows::progress, [] { return new ProgressWindow; });
    static WindowFlow flow(registry);
    registry.onCreate([](Window& window) { flow.follow(window); });
    return flow;
}

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Answers the options that end the program at once; nothing when it is to run
// (for a maintainer with --maintain).
std::optional<int> answerCommandLine(const QStringList& arguments)
{
    CommandLine commandLine;
    switch (commandLine.parse(arguments)) {
    case CommandLineRequest::Run:
        maintainerMode = commandLine.maintainer();
        return std::nullopt;
    case CommandLineRequest::ShowHelp:
        print(stdout, commandLine.helpText());
        return 0;
    case CommandLineRequest::ShowVersion:
        print(stdout, commandLine.versionText());
        return 0;
    case CommandLineRequest::Refuse:
        print(stderr, commandLine.refusalText());
        return 2;
    }
    return 2;
}

// A copy of an older bank is brought up to the shipped one; one that cannot be is used as
// it was, and the learner is told, with both files named.
void upgradeDataFile(const DataFilePlace& place)
{
    const CopyUpgrade upgrade = upgradeUserCopy(place);
    if (upgrade.result != CopyUpgrade::Result::Failed)
        return;
    const QString text = QStringLiteral(
        "Your copy of the data file could not be brought up to the sentences of this version of "
        "the program, so it is used as it was.\nYour copy: %1\nShipped file: %2\n(%3)\n\n"
        "Az adatfájl saját másolatát nem sikerült a program e változatának mondataira frissíteni, "
        "ezért változatlanul használja.\nSaját másolat: %1\nMellékelt fájl: %2")
                             .arg(place.fileInUse, place.shippedFile, upgrade.cause);
    print(stderr, text + "\n");
    dialogs().message(nullptr, text, "Zelvano Hungarian", MessageIcon::Exclamation);
}

// Makes the user's copy of the data file when the program works on one and it
// is missing, and brings an existing one up to date; says so, naming both files,
// and answers false when no copy can be made.
bool provideDataFile()
{
    const DataFilePlace place = dataFilePlace();
    const std::optional<QString> reason = provideUserCopy(place);
    if (!reason) {
        upgradeDataFile(place);
        return true;
    }
    // No working language has been chosen yet, so the message speaks both.
    const QString text
        = QStringLiteral("Your own copy of the data file cannot be made, so the program cannot start.\n"
                         "From: %1\nTo: %2\n(%3)\n\n"
                         "Az adatfájlról nem készíthető saját másolat, ezért a program nem indul el.\n"
                         "Innen: %1\nIde: %2")
              .arg(place.shippedFile, place.fileInUse, *reason);
    print(stderr, text + "\n");
    dialogs().message(nullptr, text, "Zelvano Hungarian", MessageIcon::Critical);
    return false;
}

} // namespace

int runProgram(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("zelvano");
    QCoreApplication::setApplicationVersion(ZV_VERSION);
    {
        // The options that only print are answered without a display.
        QCoreApplication commandLineApp(argc, argv);
        if (const std::optional<int> status = answerCommandLine(QCoreApplication::arguments()))
            return *status;
    }
    QApplication app(argc, argv);
    installProgramStyle();
    // Window systems match the program's windows to its desktop entry by this id.
    QGuiApplication::setDesktopFileName(ZV_APP_ID);
    if (!provideDataFile())
        return 1;
    installStartupProbe(windows::lang);
    Window* first = registerProgramWindows().start();
    // The icon is drawn in three sizes; the first frame does not wait for it.
    afterFirstPaint(first, [] { QApplication::setWindowIcon(programIcon()); });
    return app.exec();
}

} // namespace zv
