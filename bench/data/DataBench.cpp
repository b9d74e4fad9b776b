// Loading a stored data file of 1,000,000 samples (read, unscramble, split into
// lines, accept, parse, derive), beside a baseline that only reads the same
// file and converts the same numbers with strtod.
#include "data/DataFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kSamples = 1000000;

// A stored (scrambled) free-fall record with `samples` samples, written once.
const fs::path& StoredFile()
{
    static const fs::path path = [] {
        std::string plain = quendral::AcceptedFirstKey() + ":bench\r\n";
        for (int line = 1; line <= 6; ++line)
            plain += "a:b\r\n";
        plain += quendral::GbkText::FromUtf8("实验项目:自由落体运动实验\r\n").bytes();
        plain +=
            "a:ball\r\na:2500/6400\r\na:0/0\r\na:" + std::to_string(kSamples) + "\r\n\r\nh\r\n";
        char line[96];
        for (int i = 0; i < kSamples; ++i) {
            const double t = i * 0.002;
            std::snprintf(line, sizeof line, "%d,%f,%f\r\n", i + 1, t, 4.9 * t * t);
            plain += line;
        }
        quendral::ScrambleBytes(plain);
        const fs::path file = fs::temp_directory_path() / "quendral-bench-VelocityData.txt";
        std::ofstream(file, std::ios::binary) << plain;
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
        std::vector<std::string> lines;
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
BENCHMARK(BM_LoadParseDerive)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ReadAndStrtodBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
