// From the learner's press of Listen to the first sound sample ready for the sound device,
// for the longest sentence of the shipped bank: the first press of the program's run, which
// also loads espeak-ng and its Hungarian voice, and every press after it. Above 150 ms a
// press is reported as an error.

#include "benchfile.h"

#include "data/database.h"
#include "data/recordset.h"
#include "data/shownitem.h"
#include "speech/speaker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

constexpr double pressLimitSeconds = 0.150;

// A sound device that only notes when the first samples of a sound arrive.
struct FirstSample {
    bool arrived = false;
};

class FirstSampleOutput : public zv::AudioOutput {
public:
    explicit FirstSampleOutput(FirstSample& first)
        : m_first(first)
    {
    }
    bool hasDevice() const override { return true; }
    void begin(int) override { m_first.arrived = false; }
    void play(const QByteArray&) override { m_first.arrived = true; }
    void stop() override { }

private:
    FirstSample& m_first;
};

QString longestSolvedSentence()
{
    const BenchFile file;
    zv::RecordSet rows = zv::Database::open(file.path()).openSnapshot("test1");
    QString longest;
    for (; !rows.eof(); rows.moveNext()) {
        const QString solved = zv::ShownItem::ofQuestion(rows).solvedSentence();
        if (solved.size() > longest.size())
            longest = solved;
    }
    return longest;
}

// Seconds from the press until the first samples reach the window's thread.
double press(zv::Speaker& speaker, const FirstSample& first, const QString& sentence)
{
    QElapsedTimer clock;
    clock.start();
    speaker.say(sentence);
    while (!first.arrived)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return double(clock.nsecsElapsed()) / 1e9;
}

void firstSampleOfLongestSentence(benchmark::State& state)
{
    static const QString sentence = longestSolvedSentence();
    FirstSample first;
    zv::Speaker speaker(std::make_unique<FirstSampleOutput>(first));
    static const double firstPress = press(speaker, first, sentence);
    double slowest = firstPress;
    for (auto _ : state) {
        const double seconds = press(speaker, first, sentence);
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    speaker.stop();
    state.counters["first_press_ms"] = firstPress * 1000;
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["characters"] = double(sentence.size());
    if (slowest > pressLimitSeconds)
        state.SkipWithError("a press took longer than 150 ms to its first sample");
}
BENCHMARK(firstSampleOfLongestSentence)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
