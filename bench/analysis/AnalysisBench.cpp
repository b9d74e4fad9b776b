/*
 * Times loading a stored collision file of a million samples, then times each analysis on the
 * record it yields, both all six together and each one alone. RecordFile writes the file into the
 * temp directory on first use and deletes it at program exit. Record() loads that file once, so
 * the analysis benchmarks time only the analyses, while BM_LoadParseDerive reloads the file on
 * every iteration. Every benchmark reports kSamples items per iteration.
 */
#include "core/analysis/Analyses.h"
#include "core/data/DataFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace quendral;

constexpr int kSamples = 1000000;

// A stored collision data file of kSamples samples: ball 1 swings like a
// pendulum (so the sine estimate finds its crossings), ball 2 moves on a
// parabola. Every analysis can run on the one record it loads into.
class RecordFile {
public:
    // The process id in the name keeps two runs at once from writing the same file.
    RecordFile()
        : m_path(std::filesystem::temp_directory_path() /
                 ("quendral_bench_analysis_" + std::to_string(getpid()) + ".txt"))
    {
        std::string plain;
        // Every line ends in CRLF, header and samples alike.
        const auto add = [&plain](const std::string& line) { plain += line + "\r\n"; };
        add(AcceptedFirstKey() + ":bench");
        for (int i = 0; i < 6; ++i)
            add("a:");
        add(GbkText::FromUtf8("实验项目:动量守恒定律实验").bytes());
        add("a:ball#ball");
        add("a:2500/5000/2500/5000");
        add("a:99300/523600");
        // The count written on this line is the same kSamples the loop below writes rows for.
        add("a:" + std::to_string(kSamples));
        add("");
        add("header");
        char line[128];
        for (int i = 0; i < kSamples; ++i) {
            // At 0.002 s a step the rows span 2000 s, and sin(πt + 1) repeats every 2 s, so ball 1
            // makes about 1000 swings.
            const double t = i * 0.002;
            std::snprintf(line, sizeof line, "%d,%f,%f,%f", i + 1, t,
                          0.2 + 0.05 * std::sin(3.1415926 * t + 1), 0.9 - 0.2 * t + 0.0001 * t * t);
            add(line);
        }
        // The whole text passes through ScrambleBytes in memory and is then written in one go.
        ScrambleBytes(plain);
        std::ofstream(m_path, std::ios::binary) << plain;
    }
    ~RecordFile() { std::filesystem::remove(m_path); }

    const std::filesystem::path& path() const { return m_path; }

    ExperimentRecord Load() const
    {
        DataLines lines;
        // The velocity and acceleration ranges ParseDataFile fills are dropped; only the record is
        // returned.
        LoadDataFile(m_path, lines);
        ExperimentRecord record;
        SeriesRange velocity, acceleration;
        ParseDataFile(lines, record, velocity, acceleration);
        return record;
    }

private:
    std::filesystem::path m_path;
};

const RecordFile& File()
{
    static const RecordFile file;
    return file;
}

const ExperimentRecord& Record()
{
    // Loaded once, on the first call, and then shared read-only by every analysis benchmark.
    static const ExperimentRecord record = File().Load();
    return record;
}

void BM_LoadParseDerive(benchmark::State& state)
{
    for (auto _ : state) {
        const ExperimentRecord record = File().Load();
        benchmark::DoNotOptimize(record.acc2.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_LoadParseDerive)->Unit(benchmark::kMillisecond);

void BM_AllAnalyses(benchmark::State& state)
{
    const ExperimentRecord& record = Record();
    // One FitResults is handed to every call, across all iterations.
    FitResults results;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseLine(record, results));
        benchmark::DoNotOptimize(AnalyseParabola(record, results));
        benchmark::DoNotOptimize(AnalyseSine(record, results));
        benchmark::DoNotOptimize(AnalyseMomentum(record, results));
        benchmark::DoNotOptimize(AnalyseNewton(record, results));
        benchmark::DoNotOptimize(AnalyseEnergy(record, results));
    }
    // Run once more after timing: the sine analysis must have found a period and the momentum
    // analysis must have returned a result, otherwise the timings would cover a shorter path.
    if (!AnalyseSine(record, results)->periodFound || !AnalyseMomentum(record, results))
        state.SkipWithError("the benchmark record did not take every analysis' full path");
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_AllAnalyses)->Unit(benchmark::kMillisecond);

// An analysis over every sample: those that take a fit range get none.
template <auto Analyse>
auto OverEverySample(const ExperimentRecord& record, FitResults& results)
{
    // The requires-expression picks the branch at compile time, so an analysis without that
    // parameter never sees the nullopt call.
    if constexpr (requires { Analyse(record, results, std::nullopt); })
        return Analyse(record, results, std::nullopt);
    else
        return Analyse(record, results);
}

template <auto Analyse>
void BM_Analysis(benchmark::State& state)
{
    const ExperimentRecord& record = Record();
    FitResults results;
    for (auto _ : state)
        benchmark::DoNotOptimize(OverEverySample<Analyse>(record, results));
    state.SetItemsProcessed(state.iterations() * kSamples);
}
// Name() gives each instantiation a readable benchmark name in place of the template spelling.
BENCHMARK(BM_Analysis<AnalyseLine>)->Name("BM_AnalyseLine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analysis<AnalyseParabola>)->Name("BM_AnalyseParabola")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analysis<AnalyseSine>)->Name("BM_AnalyseSine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analysis<AnalyseMomentum>)->Name("BM_AnalyseMomentum")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analysis<AnalyseNewton>)->Name("BM_AnalyseNewton")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analysis<AnalyseEnergy>)->Name("BM_AnalyseEnergy")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
