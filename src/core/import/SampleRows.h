#pragma once

#include "ColumnChoice.h"
#include "CsvImport.h"
#include "ImportRefusal.h"
#include "LineReader.h"
#include "core/data/ExperimentRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The sample rows of an import, read the same way in a raw-data export and
// in a plain table.

namespace quendral {

/// The refusal of line `line` for holding more than kMaxFieldsPerLine fields.
ImportRefusal TooManyFields(std::size_t line);

/// The refusal of an input without a sample row.
ImportRefusal NoRows();

/// True for a sample row: it starts with a number (or a cell a tool marks as
/// missing); metadata and header lines start with text. A row set apart by
/// spaces holds nothing but numbers.
bool IsSampleRow(std::string_view line);

/// Finds the first sample row after the current line of `reader` and sets
/// `row` to it; the last non-empty text line before it (the column header)
/// and its number go to `lastHeader` and `lastHeaderLine` when given. False
/// when no sample row follows.
bool FindFirstRow(LineReader& reader, std::string_view& row, std::string_view* lastHeader,
                  std::size_t* lastHeaderLine);

/// Reads the sample rows of `text` into the record's `time`, `disp1` and
/// `disp2`: `firstRow` (line `firstNumber`), then every row `reader` still
/// gives. Each value is scaled by its column's factor; a row whose taken
/// cell is empty or "NaN" is left out and counted. Refused, naming the line:
/// too many fields, a cell that is not a number, not finite or beyond
/// kLargestImportValue, a time not later than the row before as the data
/// file will hold it, more than `maxRows` rows. `summary`, when given,
/// receives the columns and the rows left out once all rows are read.
std::optional<ImportRefusal> ReadSamples(std::string_view text, LineReader& reader,
                                         std::size_t firstNumber, std::string_view firstRow,
                                         const ColumnChoice& columns, char separator,
                                         std::int32_t maxRows, ExperimentRecord& record,
                                         ImportSummary* summary);

/// How far each of the first `columns` columns ranges over the sample rows
/// that start `rows` (largest less smallest of the numbers it holds, in its
/// own unit; NaN for a column without a number). A cell that is no number
/// counts for nothing; a line of too many fields ends the rows.
std::vector<double> ColumnSpans(std::string_view rows, char separator, std::size_t columns);

/// Sets the record's sample count and middle sample from the rows read and
/// empties the series the load derives (velocities, accelerations).
void FinishRecord(ExperimentRecord& record);

} // namespace quendral
