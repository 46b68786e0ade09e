/*
 * Runs the application: it creates the Qt application object, registers a factory for each window
 * name, shows the first window and then hands control to the event loop.
 */
#include "shell/application.h"

#include "shell/look.h"
#include "shell/standinwindow.h"
#include "shell/windowregistry.h"

#include <QApplication>

namespace zv {

void registerProgramWindows()
{
    WindowRegistry& registry = windowRegistry();
    for (const char* name : {windows::lang, windows::hatter, windows::sobre, windows::mainform,
             windows::form3, windows::spgyak, windows::sptest, windows::hibatst, windows::form1})
        registry.registerWindow(name, [name] { return new StandInWindow(name); });
}

int runProgram(int argc, char* argv[])
{
    // Comes first, because fonts and widgets need a living application object.
    QApplication app(argc, argv);
    installFontSubstitutes();
    registerProgramWindows();
    windowRegistry().show(windows::lang);
    return app.exec();
}

} // namespace zv
