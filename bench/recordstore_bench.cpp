/*
 * Times opening a data file and building a sorted, filtered selection from it, afresh in each
 * iteration, for the shipped bank and 30,000 generated sentences.
 */
#include "benchfile.h"
#include "data/database.h"

#include <benchmark/benchmark.h>

namespace {

// The practice window's first selection: every level, in order-key order.
void buildPracticeSelection(const QString& path)
{
    const zv::Database db = zv::Database::open(path);
    zv::RecordSet all = db.openSnapshot("Test1");
    all.setSort("sorrend2");
    zv::RecordSet sorted = all.snapshot();
    // Generated levels are 1 + i % 3, so 1 to 3: the filter tests every generated row and drops
    // none.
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
    // Built before the loop, so generating the rows is not timed; its temporary folder lasts until
    // the function returns.
    const BenchFile file(30000);
    for (auto _ : state)
        buildPracticeSelection(file.path());
}
BENCHMARK(BM_PracticeSelectionLargeBank)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
