#include "benchfile.h"
#include "data/database.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"

#include <benchmark/benchmark.h>

namespace {

// The main window's record source over the file, opened as its load leaves it.
void openSource(zv::RecordSource& source, const BenchFile& file)
{
    source.setDatabaseName(file.path());
    source.open();
}

void reshuffle(benchmark::State& state, const BenchFile& file, zv::ReshuffleResult expected)
{
    zv::RecordSource source("test1", nullptr);
    openSource(source, file);
    for (auto _ : state)
        if (zv::reshuffleOrder(source) != expected)
            state.SkipWithError("unexpected outcome of the reshuffle");
    state.counters["rows"] = source.recordset().recordCount();
}

void BM_ReshuffleShippedBank(benchmark::State& state)
{
    reshuffle(state, BenchFile(), zv::ReshuffleResult::Changed);
}
BENCHMARK(BM_ReshuffleShippedBank)->Unit(benchmark::kMillisecond);

// As many rows as there are keys from 1 to 3000: the last rows search longest.
void BM_ReshuffleFullRange(benchmark::State& state)
{
    reshuffle(state, BenchFile(zv::highestOrderKey), zv::ReshuffleResult::Changed);
}
BENCHMARK(BM_ReshuffleFullRange)->Unit(benchmark::kMillisecond);

// Ten times more rows than keys cannot be given distinct keys; the refusal comes at once.
void BM_ReshuffleRefusesTooManyRows(benchmark::State& state)
{
    reshuffle(state, BenchFile(10 * zv::highestOrderKey), zv::ReshuffleResult::TooManySentences);
}
BENCHMARK(BM_ReshuffleRefusesTooManyRows)->Unit(benchmark::kMicrosecond);

// For comparison: the same number of row writes, each saved on its own, without
// a transaction around them.
void BM_OneSavePerRowFullRange(benchmark::State& state)
{
    const BenchFile file(zv::highestOrderKey);
    zv::RecordSource source("test1", nullptr);
    openSource(source, file);
    for (auto _ : state) {
        zv::RecordSet& rows = source.recordset();
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            rows.edit();
            rows.setValue("sorrend2", rows.value("sorrend2"));
            rows.update();
        }
    }
}
BENCHMARK(BM_OneSavePerRowFullRange)->Unit(benchmark::kMillisecond);

} // namespace
