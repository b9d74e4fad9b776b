// Peak memory of importing a table of 1,000,000 rows: the growth of the
// process's peak resident size across one import, beside the table's size.
// The table is written to a file and read back in one allocation first, so
// that no freed buffer of its making hides the import's own growth; the
// growth is what the import adds to the table it is given.
//
// Prints one line: "<table bytes> <peak growth bytes>".
#include "BenchTable.h"
#include "PeakGrowth.h"

#include "core/import/CsvImport.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr int kRows = 1'000'000;

} // namespace

int main()
{
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / "quendral-bench-memory-table.csv";
    quendral::bench::WriteFallTable(path, kRows);
    const quendral::bench::FileBytes file(path);
    const std::string_view bytes = file.view();
    fs::remove(path);

    long long rows = 0;
    const long long peak = quendral::bench::PeakGrowth([&] {
        const auto imported = quendral::ImportCsv(bytes, {});
        if (const auto* record = std::get_if<quendral::ExperimentRecord>(&imported))
            rows = record->sampleCount;
    });
    if (rows != kRows) {
        std::fprintf(stderr, "imported %lld rows instead of %d\n", rows, kRows);
        return 1;
    }
    std::printf("%lld %lld\n", static_cast<long long>(bytes.size()), peak);
    return 0;
}
