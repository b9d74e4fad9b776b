// Feeds arbitrary bytes to the table import and, when it accepts them, the
// record through the data-file text and the load's acceptance test: an
// import must never crash, and what it accepts must load.
#include "core/data/DataFile.h"
#include "core/import/CsvImport.h"
#include "core/table/RawDataExport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace quendral;

// The last byte picks the experiment and the column options, so that both
// layouts and every way of choosing columns are reached, while a table that
// ends with a line feed is read with the defaults, as a user would import it.
ImportOptions OptionsFrom(std::uint8_t choice, std::size_t size)
{
    ImportOptions options;
    if (choice & 1)
        options.kind = ExperimentKind::MomentumConservation;
    static constexpr const char* kColumns[] = {"", "1", "2", "3", "x", "Time (s)", "t", "0"};
    options.timeColumn = kColumns[(choice >> 1) & 7];
    options.positionColumn = kColumns[(choice >> 4) & 7];
    if (choice & 0x80)
        options.position2Column = "3";
    // Without a column asked for, the high bit picks a free fall (which
    // takes the vertical position) and the input's length a run of a table
    // of several.
    if (options.timeColumn.empty() && options.positionColumn.empty() && (choice & 1) == 0) {
        if (choice & 0x80) {
            options.kind = ExperimentKind::FreeFall;
            options.position2Column.clear();
        }
        options.run = size % 3;
    }
    return options;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::uint8_t choice = size == 0 ? 0 : static_cast<std::uint8_t>(data[size - 1] ^ '\n');
    // The dialog's preview reads the same bytes first: it never shows more
    // rows than asked, and where the import takes a table as the header
    // says, the preview presets the same columns.
    const auto preview = PreviewTable(bytes, 20);
    if (const auto* shown = std::get_if<TablePreview>(&preview); shown && shown->rows.size() > 20)
        std::abort();
    const ImportOptions options = OptionsFrom(choice, size);
    ImportSummary summary;
    const auto result = ImportCsv(bytes, options, 100000, &summary);
    if (std::holds_alternative<ExperimentRecord>(result) && options.timeColumn.empty() &&
        options.positionColumn.empty() && options.position2Column.empty() &&
        DetectCsvLayout(bytes) == CsvLayout::PlainTable) {
        const auto* shown = std::get_if<TablePreview>(&preview);
        if (!shown)
            std::abort();
        ColumnRequest request;
        request.twoBalls = (choice & 1) != 0;
        request.freeFall = options.kind == ExperimentKind::FreeFall;
        const auto preset = ChooseColumns(*shown, request, options.run);
        if (!std::holds_alternative<ColumnChoice>(preset) ||
            !(std::get<ColumnChoice>(preset) == summary.columns))
            std::abort();
    }
    const auto* record = std::get_if<ExperimentRecord>(&result);
    if (!record)
        return 0;
    if (record->time.size() != static_cast<std::size_t>(record->sampleCount) ||
        record->disp1.size() != record->time.size() || record->disp2.size() != record->time.size())
        std::abort();
    const DataLines lines = SplitLines(FormatRawDataFile(*record, GbkText("fuzz.csv")));
    if (!IsAcceptedDataFile(lines))
        std::abort();
    ExperimentRecord loaded;
    SeriesRange velocity, acceleration;
    ParseDataFile(lines, loaded, velocity, acceleration);
    // Times stay increasing once written: the import checks them as stored.
    for (std::size_t k = 1; k < loaded.time.size(); ++k)
        if (!(loaded.time[k] > loaded.time[k - 1]))
            std::abort();
    return 0;
}
