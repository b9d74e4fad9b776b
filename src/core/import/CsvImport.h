#pragma once

#include "ColumnChoice.h"
#include "ImportRefusal.h"
#include "core/data/ExperimentKind.h"
#include "core/data/ExperimentRecord.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendral {

/// Most sample rows an import accepts.
inline constexpr std::int32_t kMaxImportRows = 10'000'000;

/// The largest ball mass (g), ball diameter or pendulum length (mm) an
/// import accepts, the smallest being 0: a data file stores them in
/// hundredths as 32-bit integers.
inline constexpr double kLargestImportParameter =
    static_cast<double>(std::numeric_limits<std::int32_t>::max()) / 100.0;

/// An imported rail angle lies strictly between minus and plus this many degrees.
inline constexpr double kImportAngleLimit = 90.0;

/// The two layouts a CSV import understands.
enum class CsvLayout {
    /// The program's own raw-data export (first line "数据文件:…"), possibly
    /// re-saved by a spreadsheet: its header supplies the experiment.
    RawDataExport,
    /// A table of time and displacement(s) from any other tool: the
    /// experiment comes from the import options.
    PlainTable,
};

/// The report's lines about who made a recording, when: UTF-8, each on one
/// line. An empty text leaves the record's text as it is.
struct ReportDetails {
    std::string school;
    std::string className;
    std::string teacher;
    std::string students;
    std::string testDate;

    friend bool operator==(const ReportDetails&, const ReportDetails&) = default;
};

/// What the user tells an import about the experiment. Values left unset
/// keep those of a raw-data export's header, or for a plain table the
/// defaults: 其他实验, every parameter 0, no details.
struct ImportOptions {
    std::optional<ExperimentKind> kind;
    std::optional<double> massGrams1;
    std::optional<double> diameterMm1;
    std::optional<double> massGrams2;
    std::optional<double> diameterMm2;
    std::optional<double> lengthMm;
    std::optional<double> angleDegrees;
    /// The columns of a plain table to take, each as its 1-based number or
    /// its header text; empty: as the header names them (ChooseColumns()).
    /// A raw-data export's columns are fixed and these are not used.
    std::string timeColumn;
    std::string positionColumn;
    std::string position2Column;
    ReportDetails details;

    friend bool operator==(const ImportOptions&, const ImportOptions&) = default;
};

/// `options` without the parameters that its kind (其他实验 when unset) does
/// not use (ParametersUsedBy()); ball 1's are always kept.
ImportOptions KeepUsedParameters(ImportOptions options);

/// What an import did beside the record it made.
struct ImportSummary {
    /// The columns taken (those of a raw-data export: 1, 2 and 3).
    ColumnChoice columns;
    /// Sample rows left out because a taken cell was empty or "NaN".
    std::size_t rowsLeftOut = 0;
};

/// The start of a plain table as the import reads it, for a dialog that
/// shows it and lets the user choose the columns.
struct TablePreview {
    /// The header cells, UTF-8; empty when the table has none.
    std::vector<std::string> header;
    /// The fields of the first sample rows, UTF-8.
    std::vector<std::vector<std::string>> rows;
    /// The columns the import counts: the longer of the header and the
    /// first sample row.
    std::size_t columns = 0;
    /// Line numbers (from 1) of the header (0 when none) and the first row.
    std::size_t headerLine = 0;
    std::size_t firstRowLine = 0;
};

/// The header and first `maxRows` sample rows of a plain table, read as
/// ImportCsv() reads them. Refused as ImportCsv() refuses them: bytes that
/// are no text table, a table without sample rows, a header or first row of
/// too many fields; a raw-data export too (its columns are fixed).
std::variant<TablePreview, ImportRefusal> PreviewTable(std::string_view bytes, std::size_t maxRows);

/// The columns an import of the previewed table takes for `request`
/// (ChooseColumns()): with an empty request the ones the header presets, or
/// the refusal that says why the header does not decide.
std::variant<ColumnChoice, ImportRefusal> ChooseColumns(const TablePreview& table,
                                                        const ColumnRequest& request);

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
/// numbers, and a header line may start with '#'); a field may be quoted,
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
