#pragma once

#include "ColumnChoice.h"
#include "ImportOptions.h"
#include "ImportRefusal.h"
#include "TablePreview.h"
#include "core/data/ExperimentRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quendral {

/// Most sample rows an import accepts.
inline constexpr std::int32_t kMaxImportRows = 10'000'000;

/// The two layouts a CSV import understands.
enum class CsvLayout {
    /// The program's own raw-data export (first line "数据文件:…"), possibly
    /// re-saved by a spreadsheet: its header supplies the experiment.
    RawDataExport,
    /// A table of time and displacement(s) from any other tool: the
    /// experiment comes from the import options.
    PlainTable,
};

/// What an import did beside the record it made.
struct ImportSummary {
    /// The columns taken (those of a raw-data export: 1, 2 and 3).
    ColumnChoice columns;
    /// Sample rows left out because a taken cell was empty or "NaN".
    std::size_t rowsLeftOut = 0;
    /// The name of the run taken from a table of several; empty otherwise.
    std::string run;
};

/// The layout of a CSV input, from its first non-empty line.
CsvLayout DetectCsvLayout(std::string_view bytes);

/// Turns CSV bytes into a record holding the experiment's header texts and
/// parameters, `sampleCount` and the series `time`, `disp1` and `disp2` (all
/// zero for one ball); velocities and accelerations are left to the load.
/// `summary`, when given, receives the columns taken and the rows left out.
///
/// Input: UTF-8 with or without a byte-order mark, otherwise GBK; lines end
/// in LF, CR LF or CR. A ZIP archive, UTF-16 text or another binary file is
/// refused saying what it is (NotTextReason()). Fields are separated by
/// tabs, semicolons or commas, whichever the first sample row holds first in
/// that order, else by runs of spaces (then a sample row holds nothing but
/// numbers); a header line may be a comment ('#', '%', "//") and may set
/// its names apart by blanks whatever the rows use; a field may be quoted,
/// and so may a whole line. When the
/// separator is not a comma a decimal comma is read as a point. A line may
/// hold at most kMaxFieldsPerLine fields ("列数过多").
///
/// A raw-data export keeps its header lines (lines 1 to 11 as the loader
/// reads them) and takes the time and displacement(s) from the second
/// column on of each sample row; the rows present count, not the number
/// stated. A plain table may start with text lines (metadata, then the
/// column header just before the samples); its columns are chosen by
/// ChooseColumns() from the options and the header, and their units give
/// the scale to seconds and metres.
///
/// A row whose taken cell is empty or "NaN" is left out and counted.
/// Refused, naming the line where there is one: an option out of range, a
/// detail text holding a line break or a control character, no
/// numeric rows, columns that cannot be chosen, a cell that is not a number,
/// a value that is not finite, a time that is not later than the row before
/// as the data file will hold it (whole microseconds as "%f" rounds), more
/// than `maxRows` rows (kMaxImportRows; smaller in tests).
std::variant<ExperimentRecord, ImportRefusal> ImportCsv(std::string_view bytes,
                                                        const ImportOptions& options,
                                                        std::int32_t maxRows = kMaxImportRows,
                                                        ImportSummary* summary = nullptr);

} // namespace quendral
