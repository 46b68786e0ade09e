// What the first press of Listen in a run spends before it speaks: loading the speech
// module beside the program, with the libraries it brings, and asking it whether there is
// a sound device (the voice then loads as it speaks, which zelvano_speech_bench measures).
// A process of its own, since the benchmark that speaks has those libraries loaded already.
// Prints the milliseconds.

#include "shell/speech.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<zv::Speech> speech
        = zv::speechFromModule(QCoreApplication::applicationDirPath() + "/zv_speech");
    if (!speech) {
        std::fputs("the speech module beside this program cannot be loaded\n", stderr);
        return 1;
    }
    speech->availability();
    std::printf("module_load_ms %.1f\n", double(clock.nsecsElapsed()) / 1e6);
    return 0;
}
