// The learner's actions in the real practice window, painting included: each
// iteration ends with a synchronous repaint of the whole window.

#include "benchfile.h"
#include "windowbench.h"

#include "app/application.h"
#include "data/runvalues.h"
#include "shell/window.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QWindow>

#include <memory>

namespace {

// The shipped bank (0) or a generated one of `rows` sentences, with the program's windows
// registered, and a learner's record of `answers` answers.
class PracticeBench {
public:
    explicit PracticeBench(int rows, int answers = 0)
        : m_file(rows == 0 ? std::make_unique<BenchFile>() : std::make_unique<BenchFile>(rows))
    {
        if (answers > 0)
            m_file->keepRecord(answers, rows == 0 ? 500 : rows);
        zv::registerProgramWindows();
        zv::resetRunValues();
        zv::dbPath = m_file->path();
    }
    ~PracticeBench()
    {
        zv::windowRegistry().destroyAll();
        settle();
        zv::resetRunValues();
    }

    // Shows the window and lets the window system expose it, which paints it.
    static zv::Window* open(const char* name = zv::windows::spgyak)
    {
        zv::Window* window = zv::windowRegistry().show(name);
        QCoreApplication::processEvents();
        if (!window->windowHandle()->isExposed())
            qFatal("the window was not exposed");
        return window;
    }
    void close(const char* name = zv::windows::spgyak)
    {
        zv::windowRegistry().unload(name);
        settle();
    }
    static void paint(QWidget* window) { window->repaint(); }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static void trigger(QWidget* window, const char* name) { window->findChild<QAction*>(name)->trigger(); }
    static void click(QWidget* window, const char* name)
    {
        window->findChild<QAbstractButton*>(name)->click();
    }

private:
    std::unique_ptr<BenchFile> m_file;
};

// In the program the main window has read the question table before the practice window opens:
// an opening beforehand stands for that.
void openPractice(benchmark::State& state)
{
    PracticeBench bench(int(state.range(0)));
    bench.open();
    bench.close();
    for (auto _ : state) {
        bench.open();
        state.PauseTiming();
        bench.close();
        state.ResumeTiming();
    }
}

// Two menu items triggered in turn, so that each choice builds a new selection.
void chooseInTurn(benchmark::State& state, const char* first, const char* second)
{
    PracticeBench bench(int(state.range(0)));
    zv::Window* window = bench.open();
    PracticeBench::paint(window);
    int i = 0;
    for (auto _ : state) {
        PracticeBench::trigger(window, ++i % 2 ? first : second);
        PracticeBench::paint(window);
    }
}

// Level 2 and every level.
void chooseLevel(benchmark::State& state)
{
    chooseInTurn(state, "mnuNivelItem(1)", "mnuNivelItem(3)");
}

// Topics 1 and 1a (every generated sentence is filed under 1a).
void chooseTopic(benchmark::State& state)
{
    chooseInTurn(state, "mnuTopicItem(0)", "mnuTopicItem(1)");
}

// Start without a choice, then the random Next.
void randomNext(benchmark::State& state)
{
    PracticeBench bench(int(state.range(0)));
    zv::Window* window = bench.open();
    PracticeBench::click(window, "Command3");
    PracticeBench::paint(window);
    for (auto _ : state) {
        PracticeBench::click(window, "Command10");
        PracticeBench::paint(window);
    }
}

// The repaint alone, after Start: what every action above includes.
void repaintOnly(benchmark::State& state)
{
    PracticeBench bench(int(state.range(0)));
    zv::Window* window = bench.open();
    PracticeBench::click(window, "Command3");
    for (auto _ : state)
        PracticeBench::paint(window);
}

// An answer that goes into a record of 100,000 answers: after each random Next (not timed)
// the option B, which judges the answer and records it.
void answerWithRecord(benchmark::State& state)
{
    PracticeBench bench(int(state.range(0)), 100000);
    zv::Window* window = bench.open();
    PracticeBench::click(window, "Command3");
    for (auto _ : state) {
        state.PauseTiming();
        PracticeBench::click(window, "Command10");
        PracticeBench::paint(window);
        state.ResumeTiming();
        PracticeBench::click(window, "Option3D3");
        PracticeBench::paint(window);
    }
}

// A level choice right after an answer was recorded, which wrote to the file the choice reads.
void chooseLevelAfterAnswer(benchmark::State& state)
{
    PracticeBench bench(int(state.range(0)), 100000);
    zv::Window* window = bench.open();
    PracticeBench::trigger(window, "mnuNivelItem(3)");
    PracticeBench::click(window, "Command3");
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PracticeBench::click(window, "Command2");
        PracticeBench::click(window, "Option3D3");
        PracticeBench::paint(window);
        state.ResumeTiming();
        PracticeBench::trigger(window, ++i % 2 ? "mnuNivelItem(1)" : "mnuNivelItem(3)");
        PracticeBench::paint(window);
    }
}

// The progress window over a record of 100,000 answers, painted.
void openProgress(benchmark::State& state)
{
    PracticeBench bench(int(state.range(0)), 100000);
    bench.open(zv::windows::progress);
    bench.close(zv::windows::progress);
    for (auto _ : state) {
        bench.open(zv::windows::progress);
        state.PauseTiming();
        bench.close(zv::windows::progress);
        state.ResumeTiming();
    }
}

// 0 stands for the shipped bank.
void banks(benchmark::internal::Benchmark* b)
{
    b->ArgName("rows")->Arg(0)->Arg(30000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(openPractice)->Apply(banks);
BENCHMARK(chooseLevel)->Apply(banks);
BENCHMARK(chooseTopic)->Apply(banks);
BENCHMARK(randomNext)->Apply(banks);
BENCHMARK(repaintOnly)->Apply(banks);
BENCHMARK(answerWithRecord)->Apply(banks);
BENCHMARK(chooseLevelAfterAnswer)->Apply(banks);
BENCHMARK(openProgress)->Apply(banks);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
