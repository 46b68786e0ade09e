#include "data/database.h"
#include "data/questionbank.h"
#include "data/schema.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// The practice window's first selection: every level, in order-key order.
void buildPracticeSelection(const QString& path)
{
    const zv::Database db = zv::Database::open(path);
    zv::RecordSet all = db.openSnapshot("Test1");
    all.setSort("sorrend2");
    zv::RecordSet sorted = all.snapshot();
    sorted.setFilter("szint >= 1");
    zv::RecordSet selection = sorted.snapshot();
    selection.moveFirst();
    benchmark::DoNotOptimize(selection.recordCount());
}

void BM_PracticeSelectionShippedBank(benchmark::State& state)
{
    for (auto _ : state)
        buildPracticeSelection(ZV_SHIPPED_DATA_FILE);
}
BENCHMARK(BM_PracticeSelectionShippedBank)->Unit(benchmark::kMillisecond);

void BM_PracticeSelectionLargeBank(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zv_data.mdb");
    std::vector<zv::QuestionRecord> questions;
    for (int i = 1; i <= 30000; ++i) {
        zv::QuestionRecord q;
        q.sorszam = i;
        q.mondat = QStringLiteral("Ez a(z) %1. mondat, benne egy ... hellyel.").arg(i);
        q.a = "alma";
        q.b = "almát";
        q.c = "almával";
        q.d = "almáért";
        q.felelet1 = "almát";
        q.felelet2 = "B";
        q.szint = 1 + i % 3;
        q.kulcs1 = "1";
        q.kulcs2 = "a";
        q.sorrend2 = (i * 7919) % 30011 - 15000; // distinct within the 16-bit range
        questions.push_back(q);
    }
    zv::insertQuestions(zv::createDataFile(path), questions);
    for (auto _ : state)
        buildPracticeSelection(path);
}
BENCHMARK(BM_PracticeSelectionLargeBank)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
