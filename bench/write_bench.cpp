// The learner's and the maintainer's actions that follow a write to the data
// file, in the real windows, painting included: each iteration ends with a
// synchronous repaint of the window that is then on show. The banks are the
// shipped one (rows:0) and the shipped sentences repeated to 30,000 with
// random order keys (BenchFile::inShippedMix).

#include "benchfile.h"
#include "quietdialogs.h"
#include "windowbench.h"

#include "app/application.h"
#include "data/paths.h"
#include "data/runvalues.h"
#include "shell/window.h"
#include "shell/windownames.h"
#include "shell/windowregistry.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>

#include <memory>

namespace {

namespace windows = zv::windows;

// A maintainer's program over its own data file, with the main window on show.
class WriteBench {
public:
    explicit WriteBench(std::unique_ptr<BenchFile> file)
        : m_file(std::move(file))
    {
        zv::registerProgramWindows();
        zv::resetRunValues();
        zv::maintainerMode = true;
        // The main window takes the data file beside the program.
        zv::setAppDirForTesting(QFileInfo(m_file->path()).path());
        show(windows::mainform);
    }
    explicit WriteBench(int rows)
        : WriteBench(BenchFile::inShippedMix(rows))
    {
    }
    ~WriteBench()
    {
        zv::windowRegistry().destroyAll();
        settle();
        zv::resetRunValues();
        zv::setAppDirForTesting({});
    }

    QString path() const { return m_file->path(); }

    static zv::Window* window(const char* name) { return zv::windowRegistry().find(name); }
    static zv::Window* show(const char* name)
    {
        zv::Window* window = zv::windowRegistry().show(name);
        settle();
        return window;
    }
    // Opens a task from the main window, as its OK does.
    static zv::Window* openTask(const char* option, const char* task)
    {
        window(windows::mainform)->findChild<QRadioButton*>(option)->click();
        click(windows::mainform, "ok");
        settle();
        return window(task);
    }
    static void click(const char* window, const char* button)
    {
        WriteBench::window(window)->findChild<QAbstractButton*>(button)->click();
    }
    // Lets the window system expose what was shown and the windows unloaded go.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static void paint(const char* name) { window(name)->repaint(); }

    QuietDialogs dialogs;

private:
    std::unique_ptr<BenchFile> m_file;
};

// A random test run whose items are all left unanswered: each Next saves the item on
// show as a failed item, then draws the next one from test1.
void testRandomNext(benchmark::State& state)
{
    WriteBench bench(int(state.range(0)));
    WriteBench::openTask("test", windows::sptest);
    WriteBench::click(windows::sptest, "Command3");
    for (auto _ : state) {
        WriteBench::click(windows::sptest, "Command4");
        WriteBench::paint(windows::sptest);
    }
}

// The test window's Close after a run that saved a failed item: the main window comes back.
void closeTest(benchmark::State& state)
{
    WriteBench bench(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        WriteBench::openTask("test", windows::sptest);
        WriteBench::click(windows::sptest, "Command3");
        WriteBench::click(windows::sptest, "Command4");
        state.ResumeTiming();
        WriteBench::click(windows::sptest, "Command6");
        WriteBench::settle();
        WriteBench::paint(windows::mainform);
    }
}

// The review's Close over 50 failed items, which it deletes; the test window stays beside it.
void closeReview(benchmark::State& state)
{
    WriteBench bench(int(state.range(0)));
    WriteBench::openTask("test", windows::sptest);
    const std::vector<zv::FailedItemRecord> items(50, [] {
        zv::FailedItemRecord item;
        item.hiba = "A";
        item.mondat = "Péter minden reggel ... egy kiflit.";
        item.a = "vesz";
        item.b = "vett";
        item.c = "venni";
        item.d = "veszi";
        item.felelet1 = "vesz";
        item.felelet2 = "A";
        return item;
    }());
    for (auto _ : state) {
        state.PauseTiming();
        zv::insertFailedItems(zv::openConnection(bench.path()), items);
        WriteBench::show(windows::hibatst);
        WriteBench::click(windows::hibatst, "Command1");
        state.ResumeTiming();
        WriteBench::click(windows::hibatst, "Command6");
        WriteBench::settle();
        WriteBench::paint(windows::sptest);
    }
}

// What typing puts into a box of the editor.
void type(QWidget* editor, const char* box, const QString& text)
{
    auto* line = editor->findChild<QLineEdit*>(box);
    line->setText(text);
    line->setModified(true);
}

// The editor started, standing on its first sentence.
void startEditor()
{
    WriteBench::openTask("database", windows::form1);
    WriteBench::click(windows::form1, "Command10");
}

// The editor's Close after a sentence was changed and saved by Next.
void closeEditor(benchmark::State& state)
{
    WriteBench bench(int(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        startEditor();
        type(WriteBench::window(windows::form1), "Text8", QStringLiteral("megoldás %1").arg(++round));
        WriteBench::click(windows::form1, "Command7");
        state.ResumeTiming();
        WriteBench::click(windows::form1, "Command2");
        WriteBench::settle();
        WriteBench::paint(windows::mainform);
    }
}

// Find first with a criteria text that no sentence meets.
void findWithoutMatch(benchmark::State& state)
{
    WriteBench bench(int(state.range(0)));
    bench.dialogs.answer = "mondat Like \"*nincs ilyen szó*\"";
    startEditor();
    for (auto _ : state) {
        WriteBench::click(windows::form1, "Command5");
        WriteBench::paint(windows::form1);
    }
}

// New, over and over: each drops the one before, into which nothing was typed.
void newSentence(benchmark::State& state, std::unique_ptr<BenchFile> file)
{
    WriteBench bench(std::move(file));
    startEditor();
    for (auto _ : state) {
        WriteBench::click(windows::form1, "Command1");
        WriteBench::paint(windows::form1);
    }
}

void editorNew(benchmark::State& state)
{
    newSentence(state, BenchFile::inShippedMix(int(state.range(0))));
}

// Every order key from 1 to 3000 is taken: New refuses with a message.
void editorNewWithoutFreeKey(benchmark::State& state)
{
    newSentence(state, std::make_unique<BenchFile>(int(state.range(0))));
}

// A new sentence typed in and saved by Last.
void editorSave(benchmark::State& state)
{
    WriteBench bench(int(state.range(0)));
    startEditor();
    zv::Window* editor = WriteBench::window(windows::form1);
    const std::pair<const char*, const char*> typed[] = {{"Text2", "2"}, {"Text4", "vesz"}, {"Text5", "vett"},
        {"Text6", "venni"}, {"Text7", "veszi"}, {"Text8", "vesz"}, {"Text10", "A"}};
    for (auto _ : state) {
        state.PauseTiming();
        WriteBench::click(windows::form1, "Command1");
        auto* sentence = editor->findChild<QPlainTextEdit*>("Text3");
        sentence->setPlainText("Péter minden reggel ... egy kiflit.");
        sentence->document()->setModified(true);
        for (const auto& [box, text] : typed)
            type(editor, box, text);
        state.ResumeTiming();
        WriteBench::click(windows::form1, "Command8");
        WriteBench::paint(windows::form1);
    }
}

// A sentence given another level and saved by Next, with a learner's record of 100,000 answers
// that holds answers to every sentence (of the first 500 in the shipped bank), so that each save
// moves the sentence's answers in the counts by topic and level.
void editorRefileWithRecord(benchmark::State& state)
{
    const int rows = int(state.range(0));
    std::unique_ptr<BenchFile> file = BenchFile::inShippedMix(rows);
    file->keepRecord(100000, rows == 0 ? 500 : rows);
    WriteBench bench(std::move(file));
    startEditor();
    zv::Window* editor = WriteBench::window(windows::form1);
    for (auto _ : state) {
        state.PauseTiming();
        auto* level = editor->findChild<QLineEdit*>("Text2");
        type(editor, "Text2", level->text() == "1" ? "2" : "1");
        state.ResumeTiming();
        WriteBench::click(windows::form1, "Command7");
        WriteBench::paint(windows::form1);
    }
}

// 0 stands for the shipped bank. Each write leaves the file larger, so
// every benchmark runs a fixed number of iterations.
void banks(benchmark::internal::Benchmark* b)
{
    b->ArgName("rows")->Arg(0)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(40);
}

BENCHMARK(testRandomNext)->Apply(banks);
BENCHMARK(closeTest)->Apply(banks);
BENCHMARK(closeReview)->Apply(banks);
BENCHMARK(closeEditor)->Apply(banks);
BENCHMARK(findWithoutMatch)->Apply(banks);
BENCHMARK(editorNew)->Apply(banks);
BENCHMARK(editorSave)->Apply(banks);
BENCHMARK(editorRefileWithRecord)->Apply(banks);
BENCHMARK(editorNewWithoutFreeKey)
    ->ArgName("rows")
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
