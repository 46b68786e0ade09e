#include "app/application.h"

#include "practice/practicewindow.h"
#include "shell/aboutwindow.h"
#include "shell/backdropwindow.h"
#include "shell/howtowindow.h"
#include "shell/languagewindow.h"
#include "shell/look.h"
#include "shell/mainwindow.h"
#include "shell/pictures.h"
#include "shell/standinwindow.h"
#include "shell/windowregistry.h"

#include <QApplication>

namespace zv {

void registerProgramWindows()
{
    WindowRegistry& registry = windowRegistry();
    registry.registerWindow(windows::lang, [] { return new LanguageWindow; });
    registry.registerWindow(windows::hatter, [] { return new BackdropWindow; });
    registry.registerWindow(windows::sobre, [] { return new AboutWindow; });
    registry.registerWindow(windows::mainform, [] { return new MainWindow; });
    registry.registerWindow(windows::form3, [] { return new HowToWindow; });
    for (const char* name : {windows::sptest, windows::hibatst, windows::form1})
        registry.registerWindow(name, [name] { return new StandInWindow(name); });
    registry.registerWindow(windows::spgyak, [] { return new PracticeWindow; });
}

int runProgram(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    QApplication::setWindowIcon(programIcon());
    registerProgramWindows();
    windowRegistry().show(windows::lang);
    return app.exec();
}

} // namespace zv
