#pragma once

#include "data/ExperimentKind.h"
#include "data/ExperimentRecord.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

/// What the user tells an import about the experiment. Values left unset
/// keep those of a raw-data export's header, or for a plain table the
/// defaults: 其他实验, every parameter 0.
struct ImportOptions {
    std::optional<ExperimentKind> kind;
    std::optional<double> massGrams1;
    std::optional<double> diameterMm1;
    std::optional<double> massGrams2;
    std::optional<double> diameterMm2;
    std::optional<double> lengthMm;
    std::optional<double> angleDegrees;

    friend bool operator==(const ImportOptions&, const ImportOptions&) = default;
};

/// `options` without the parameters that its kind (其他实验 when unset) does
/// not use (ParametersUsedBy()); ball 1's are always kept.
ImportOptions KeepUsedParameters(ImportOptions options);

/// Why an input was refused.
struct ImportRefusal {
    /// The input line at fault, counted from 1; 0 when no one line is.
    std::size_t line = 0;
    /// The reason, UTF-8, in the words the interface uses.
    std::string reason;
};

/// "第 N 行: reason", or the reason alone when no line is at fault.
std::string RefusalText(const ImportRefusal& refusal);

/// The layout of a CSV input, from its first non-empty line.
CsvLayout DetectCsvLayout(std::string_view bytes);

/// Turns CSV bytes into a record holding the experiment's header texts and
/// parameters, `sampleCount` and the series `time`, `disp1` and `disp2` (all
/// zero for one ball); velocities and accelerations are left to the load.
///
/// Input: UTF-8 with or without a byte-order mark, otherwise GBK; lines end
/// in LF, CR LF or CR. Fields are separated by tabs, semicolons or commas,
/// whichever the first sample row holds first in that order; a field may be
/// quoted. When the separator is not a comma a decimal comma is read as a
/// point.
///
/// A raw-data export keeps its header lines (lines 1 to 11 as the loader
/// reads them) and takes the time and displacement(s) from the second
/// column on of each sample row; the rows present count, not the number
/// stated. A plain table may start with text lines (the last one before the
/// samples is the column header); then each row holds time, displacement of
/// ball 1 and, for a collision, of ball 2 (a first column headed "序号" is
/// skipped). A header cell names its unit in brackets or after a '/':
/// s, ms, 秒, 毫秒 for time; m, cm, mm, 米, 厘米, 毫米 for displacement;
/// otherwise seconds and metres.
///
/// Refused, naming the line where there is one: an option out of range, no
/// numeric rows, a row with fewer than two columns (three for a collision),
/// a cell that is not a number, a value that is not finite, a time that
/// does not increase by at least 1 µs (the resolution of a data file), more
/// than `maxRows` rows (kMaxImportRows; smaller in tests).
std::variant<ExperimentRecord, ImportRefusal> ImportCsv(std::string_view bytes,
                                                        const ImportOptions& options,
                                                        std::int32_t maxRows = kMaxImportRows);

} // namespace quendral
