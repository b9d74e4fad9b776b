// Loading a stored data file of 1,000,000 samples (read, unscramble, split into
// lines, accept, parse, derive), beside a baseline that only reads the same
// file and converts the same numbers with strtod.
//
// Each repetition runs a fixed number of iterations into one record, as a
// reload does: the record's first load also pays for the first touch of its
// 56 MB of series, which on a busy machine would otherwise be the whole
// measurement.
#include "StoredBenchFile.h"

#include "core/data/DataFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kSamples = 1000000;

const fs::path& StoredFile()
{
    static const fs::path path = [] {
        const fs::path file = fs::temp_directory_path() / "quendral-bench-VelocityData.txt";
        quendral::bench::WriteStoredFreeFall(file, kSamples);
        return file;
    }();
    return path;
}

void BM_LoadParseDerive(benchmark::State& state)
{
    const fs::path& path = StoredFile();
    quendral::ExperimentRecord record;
    quendral::SeriesRange velocity, acceleration;
    for (auto _ : state) {
        quendral::DataLines lines;
        if (quendral::LoadDataFile(path, lines) != quendral::LoadStatus::Loaded ||
            !quendral::IsAcceptedDataFile(lines)) {
            state.SkipWithError("bench file not accepted");
            break;
        }
        quendral::ParseDataFile(lines, record, velocity, acceleration);
        benchmark::DoNotOptimize(record.acc1.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_LoadParseDerive)->Iterations(5)->Unit(benchmark::kMillisecond);

// Baseline: read the bytes, unscramble them and strtod every number.
void BM_ReadAndStrtodBaseline(benchmark::State& state)
{
    const fs::path& path = StoredFile();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(fs::file_size(path), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        quendral::ScrambleBytes(bytes);
        double sum = 0.0;
        const char* p = bytes.c_str();
        const char* end = p + bytes.size();
        while (p < end) {
            char* next = nullptr;
            sum += std::strtod(p, &next);
            p = next == p ? p + 1 : next + 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_ReadAndStrtodBaseline)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
