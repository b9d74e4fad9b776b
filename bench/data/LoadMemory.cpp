// Peak memory of loading a stored data file of 1,000,000 samples: the growth
// of the process's peak resident size across one load, beside the file's
// size plus the seven series the record holds.
//
// Prints one line: "<file bytes> <series bytes> <peak growth bytes>". With
// the argument "headers" the file's three header lines that hold fields
// apart by '#' or '/' each end in 10,000,000 of them as well.
#include "PeakGrowth.h"
#include "StoredBenchFile.h"

#include "core/data/DataFile.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

constexpr int kSamples = 1'000'000;
constexpr int kSeries = 7;
constexpr std::size_t kHeaderSeparators = 10'000'000;

} // namespace

int main(int argc, char** argv)
{
    const bool headers = argc > 1 && std::string_view(argv[1]) == "headers";
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / "quendral-bench-memory-VelocityData.txt";
    const auto fileBytes = static_cast<long long>(
        quendral::bench::WriteStoredFreeFall(path, kSamples, headers ? kHeaderSeparators : 0));

    long long samples = -1;
    const long long peak = quendral::bench::PeakGrowth([&] {
        quendral::DataLines lines;
        quendral::ExperimentRecord record;
        quendral::SeriesRange velocity, acceleration;
        if (quendral::LoadDataFile(path, lines) != quendral::LoadStatus::Loaded ||
            !quendral::IsAcceptedDataFile(lines))
            return;
        quendral::ParseDataFile(lines, record, velocity, acceleration);
        samples = record.sampleCount;
    });
    fs::remove(path);
    if (samples < 0) {
        std::fprintf(stderr, "bench file not accepted\n");
        return 1;
    }
    if (samples != kSamples) {
        std::fprintf(stderr, "loaded %lld samples instead of %d\n", samples, kSamples);
        return 1;
    }
    std::printf("%lld %lld %lld\n", fileBytes,
                static_cast<long long>(kSeries) * kSamples * static_cast<long long>(sizeof(double)),
                peak);
    return 0;
}
