// Opening a table of 1,000,000 rows beside loading the same record from its
// stored data file as the program loads one: reading the table, the import,
// the data-file text and its load, against the load of the stored file.
#include "BenchTable.h"

#include "core/data/DataFile.h"
#include "core/data/ExperimentLoad.h"
#include "core/import/CsvImport.h"
#include "core/import/CsvLoad.h"
#include "core/table/RawDataExport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace quendral;
namespace fs = std::filesystem;

constexpr int kRows = 1'000'000;

fs::path TablePath()
{
    return fs::temp_directory_path() / "quendral-bench-import-table.csv";
}

fs::path DataFilePath()
{
    return fs::temp_directory_path() / "quendral-bench-import-VelocityData.txt";
}

bool MakeFiles()
{
    bench::WriteFallTable(TablePath(), kRows);
    const auto imported = ImportCsv(bench::FileBytes(TablePath()).view(), {});
    if (!std::holds_alternative<ExperimentRecord>(imported))
        return false;
    std::string stored = FormatRawDataFile(std::get<ExperimentRecord>(imported), GbkText("t.txt"));
    ScrambleBytes(stored);
    std::ofstream(DataFilePath(), std::ios::binary)
        .write(stored.data(), static_cast<std::streamsize>(stored.size()));
    // One untimed open of each: the allocator then serves both from memory
    // it already holds, so neither pays first-touch page faults the other
    // does not, whatever order they run in.
    const bench::FileBytes bytes(TablePath());
    return std::holds_alternative<LoadResult>(LoadCsvExperiment(bytes.view(), {})) &&
           LoadExperiment(DataFilePath()).status == LoadStatus::Loaded;
}

// The table and, from its import, the data file of the same record, made
// once for all the benchmarks.
bool PrepareFiles()
{
    static const bool prepared = MakeFiles();
    return prepared;
}

void BM_OpenTable(benchmark::State& state)
{
    if (!PrepareFiles()) {
        state.SkipWithError("the table was refused");
        return;
    }
    for (auto _ : state) {
        const bench::FileBytes bytes(TablePath());
        auto loaded = LoadCsvExperiment(bytes.view(), {});
        if (!std::holds_alternative<LoadResult>(loaded))
            state.SkipWithError("the table was refused");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

// The import alone, bytes in memory to record, as `quendral-datafile import` does before writing.
void BM_ImportTableOnly(benchmark::State& state)
{
    if (!PrepareFiles()) {
        state.SkipWithError("the table was refused");
        return;
    }
    const bench::FileBytes bytes(TablePath());
    for (auto _ : state) {
        auto imported = ImportCsv(bytes.view(), {});
        benchmark::DoNotOptimize(imported);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ImportTableOnly)->Unit(benchmark::kMillisecond);

void BM_LoadSameDataFile(benchmark::State& state)
{
    if (!PrepareFiles()) {
        state.SkipWithError("the table was refused");
        return;
    }
    for (auto _ : state) {
        LoadResult loaded = LoadExperiment(DataFilePath());
        if (loaded.status != LoadStatus::Loaded)
            state.SkipWithError("the data file was not loaded");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoadSameDataFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
