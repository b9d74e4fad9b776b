/*
 * Measures saving and loading a record's raw-data export: formatting every row into pieces that
 * are only counted, formatting them into one string, writing the file whole through SaveFileWhole,
 * and loading the scrambled export back by parsing it. Each benchmark builds its record with
 * LongRecord before the timed loop, and the file benchmarks remove their temporary file once the
 * loop ends.
 */
#include "BenchRecords.h"

#include "core/data/DataFile.h"
#include "core/files/SafeFileWriter.h"
#include "core/table/RawDataExport.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace quendral;

// Formatting every row of the export, the bulk of a save: the pieces are
// made as a save makes them and only counted here.
void BM_FormatRawDataFile(benchmark::State& state)
{
    const ExperimentRecord record = testing::LongRecord(static_cast<int>(state.range(0)));
    const RecordHeader header = RecordHeader(record);
    const GbkText path = GbkText::FromUtf8("/tmp/bench.csv");
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        WriteRawDataFile(header, record, path, [&bytes](std::string_view piece) {
            benchmark::DoNotOptimize(piece.data());
            bytes += piece.size();
            // The sink accepts every piece, so the writer runs through all rows.
            return true;
        });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_FormatRawDataFile)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same made into one string, as an import in memory does.
void BM_FormatRawDataString(benchmark::State& state)
{
    const ExperimentRecord record = testing::LongRecord(static_cast<int>(state.range(0)));
    const GbkText path = GbkText::FromUtf8("/tmp/bench.csv");
    for (auto _ : state) {
        const std::string out = FormatRawDataFile(record, path);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatRawDataString)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Formatting and writing the file whole, as the save button does.
void BM_SaveRawDataFile(benchmark::State& state)
{
    const ExperimentRecord record = testing::LongRecord(static_cast<int>(state.range(0)));
    const RecordHeader header = RecordHeader(record);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "quendral-bench-save.csv";
    for (auto _ : state) {
        const bool saved = SaveFileWhole(path, [&](const ByteSink& sink) {
            // Writes with an empty path text, unlike the formatting benchmark, which passes a
            // path.
            return WriteRawDataFile(header, record, GbkText(), sink);
        });
        // A failed save marks the run as an error, but the loop keeps going.
        if (!saved)
            state.SkipWithError("save failed");
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveRawDataFile)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Loading the same record from its scrambled export, for comparison.
void BM_LoadExportedRecord(benchmark::State& state)
{
    const ExperimentRecord record = testing::LongRecord(static_cast<int>(state.range(0)));
    // The export is scrambled as a stored data file is, so the load below reads it the way it
    // reads such a file.
    std::string stored = FormatRawDataFile(record, GbkText());
    ScrambleBytes(stored);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "quendral-bench-load.txt";
    if (!SaveFileWhole(path, stored)) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    for (auto _ : state) {
        DataLines lines;
        // The load status is not checked inside the timed loop.
        LoadDataFile(path, lines);
        ExperimentRecord loaded;
        SeriesRange velocity, acceleration;
        ParseDataFile(lines, loaded, velocity, acceleration);
        // Reading acc2's storage keeps the parse from being optimised away.
        benchmark::DoNotOptimize(loaded.acc2.data());
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadExportedRecord)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
