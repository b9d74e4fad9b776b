#include "data/DataFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The plain lines of a one-ball record with `samples` samples.
std::vector<std::string> RecordLines(int samples)
{
    std::vector<std::string> lines = {
        quendral::AcceptedFirstKey() + ":bench", "a:", "a:", "a:", "a:", "a:", "a:",
        quendral::GbkText::FromUtf8("实验项目:自由落体运动实验").bytes(), "a:钢球", "a:2500/6400",
        "a:0/0", "a:" + std::to_string(samples), "", "header"};
    char line[96];
    for (int i = 0; i < samples; ++i) {
        const double t = i * 0.002;
        std::snprintf(line, sizeof line, "%d,%f,%f", i + 1, t, 4.9 * t * t);
        lines.emplace_back(line);
    }
    return lines;
}

void BM_ParseDataFile(benchmark::State& state)
{
    const auto lines = RecordLines(static_cast<int>(state.range(0)));
    quendral::ExperimentRecord record;
    quendral::SeriesRange velocity, acceleration;
    for (auto _ : state) {
        quendral::ParseDataFile(lines, record, velocity, acceleration);
        benchmark::DoNotOptimize(record.acc1.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseDataFile)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_SplitLines(benchmark::State& state)
{
    std::string plain;
    for (const auto& line : RecordLines(static_cast<int>(state.range(0))))
        plain += line + "\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(quendral::SplitLines(plain));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plain.size()));
}
BENCHMARK(BM_SplitLines)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
