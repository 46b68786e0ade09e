#include "benchfile.h"
#include "data/database.h"
#include "data/recordsource.h"
#include "data/reshuffle.h"
#include "data/sqlite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The floor a reshuffle cannot beat: one transaction of one prepared UPDATE of
// sorrend2 by key per row, on the same file, with keys known in advance. Each
// round moves every key by 3000 (up, then down again), so no two rows collide.
class OrderFloor {
public:
    explicit OrderFloor(const QString& path)
        : m_connection(zv::openConnection(path))
    {
        zv::Statement select(m_connection, "SELECT rowid FROM test1 ORDER BY rowid");
        while (select.step())
            m_rowids.push_back(select.column(0).toLongLong());
    }

    void run()
    {
        const int shift = (m_round++ % 2 == 0) ? zv::highestOrderKey : -zv::highestOrderKey;
        zv::Transaction transaction(m_connection);
        zv::Statement write(m_connection, "UPDATE test1 SET sorrend2 = sorrend2 + ?1 WHERE rowid = ?2");
        for (qint64 rowid : m_rowids) {
            write.bind(1, shift);
            write.bind(2, rowid);
            write.step();
            write.reset();
        }
        transaction.commit();
    }

private:
    zv::Connection m_connection;
    std::vector<qint64> m_rowids;
    int m_round = 0;
};

// The main window's reshuffle (its record source as the load leaves it) beside the floor,
// both measured in every round on the same file; the ratio is of the medians.
void reshuffleBesideItsFloor(benchmark::State& state, const BenchFile& file)
{
    zv::RecordSource source("test1", nullptr);
    source.setDatabaseName(file.path());
    source.open();
    OrderFloor floor(file.path());
    std::vector<double> reshuffles;
    std::vector<double> floors;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (zv::reshuffleOrder(source).result != zv::ReshuffleResult::Changed)
            state.SkipWithError("the reshuffle failed");
        reshuffles.push_back(millisecondsSince(start));
        state.SetIterationTime(reshuffles.back() / 1000);
        // Two floor rounds bring the keys back into the range the reshuffle gives out.
        for (int round = 0; round < 2; ++round) {
            start = Clock::now();
            floor.run();
            floors.push_back(millisecondsSince(start));
        }
    }
    state.counters["rows"] = source.recordset().recordCount();
    state.counters["floor_ms"] = median(floors);
    state.counters["reshuffle_ms"] = median(reshuffles);
    state.counters["ratio"] = median(reshuffles) / median(floors);
}

void BM_ReshuffleShippedBank(benchmark::State& state)
{
    reshuffleBesideItsFloor(state, BenchFile());
}
BENCHMARK(BM_ReshuffleShippedBank)->UseManualTime()->Unit(benchmark::kMillisecond);

// As many rows as there are keys from 1 to 3000: the last rows search longest.
void BM_ReshuffleFullRange(benchmark::State& state)
{
    reshuffleBesideItsFloor(state, BenchFile(zv::highestOrderKey));
}
BENCHMARK(BM_ReshuffleFullRange)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten times more rows than keys cannot be given distinct keys; the refusal comes at once.
void BM_ReshuffleRefusesTooManyRows(benchmark::State& state)
{
    const BenchFile file(10 * zv::highestOrderKey);
    zv::RecordSource source("test1", nullptr);
    source.setDatabaseName(file.path());
    source.open();
    for (auto _ : state)
        if (zv::reshuffleOrder(source).result != zv::ReshuffleResult::TooManySentences)
            state.SkipWithError("unexpected outcome of the reshuffle");
}
BENCHMARK(BM_ReshuffleRefusesTooManyRows)->Unit(benchmark::kMillisecond);

// For comparison: the same number of row writes, each saved on its own, without
// a transaction around them.
void BM_OneSavePerRowFullRange(benchmark::State& state)
{
    const BenchFile file(zv::highestOrderKey);
    zv::RecordSource source("test1", nullptr);
    source.setDatabaseName(file.path());
    source.open();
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
