#pragma once

#include "ColumnChoice.h"
#include "ImportRefusal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendral {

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
    /// How far each column ranges over all the sample rows (ColumnSpans()).
    std::vector<double> spans;
    /// The names of the runs the header names where it names several
    /// (FindRuns()); empty otherwise.
    std::vector<std::string> runs;
};

/// The header and first `maxRows` sample rows of a plain table, read as
/// ImportCsv() reads them. Refused as ImportCsv() refuses them: bytes that
/// are no text table, a table without sample rows, a header or first row of
/// too many fields; a raw-data export too (its columns are fixed).
std::variant<TablePreview, ImportRefusal> PreviewTable(std::string_view bytes, std::size_t maxRows);

/// The columns an import of the previewed table takes for `request`
/// (ChooseColumns()): with an empty request the ones the header presets, or
/// the refusal that says why the header does not decide.
/// With `run` (from 1), among the columns of that run alone (TakeRun()).
std::variant<ColumnChoice, ImportRefusal>
ChooseColumns(const TablePreview& table, const ColumnRequest& request, std::size_t run = 0);

/// The columns the previewed table decides for `request` so far as it can
/// (DecideColumns()), within `run` as ChooseColumns().
DecidedColumns DecideColumns(const TablePreview& table, const ColumnRequest& request,
                             std::size_t run = 0);

} // namespace quendral
