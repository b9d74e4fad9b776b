#pragma once

#include "ColumnChoice.h"
#include "CsvImport.h"
#include "FieldSplitter.h"
#include "ImportOptions.h"
#include "ImportRefusal.h"
#include "LineReader.h"
#include "core/data/ExperimentRecord.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace quendral {

/// Where a plain table's samples start, and its header.
struct TableStart {
    std::string_view firstRow;
    char separator = ',';
    /// The header cells are views into the text or into `headerSplitter`.
    FieldSplitter headerSplitter;
    TableShape shape;
};

/// Reads the lines of `reader` up to the first sample row into `start`,
/// whose views point into the text and into its own header splitter: the
/// separator of that row, the header just before it (split as the row is,
/// without a leading comment mark '#', '%' or "//"; names set apart by
/// blanks are split there when that matches the row's columns, a bracketed
/// unit kept with its name) and the lines of both. Refused without a sample row, for
/// a header or first row of more than kMaxFieldsPerLine fields, and for a
/// header set apart by spaces whose names do not match the row's columns.
std::optional<ImportRefusal> LocateTable(LineReader& reader, TableStart& start);

/// Narrows the table `shape` to run `run` (from 1) of those its header
/// names (FindRuns()): only that run's columns may be taken, and its header
/// cells name them without the run. Refused where the header names several
/// and `run` picks none (unless `columnsAsked`: the user's columns then
/// decide), or where `run` is more than the runs there are. `name`
/// receives the run's name.
std::optional<ImportRefusal> TakeRun(TableShape& shape, std::size_t run, bool columnsAsked,
                                     std::string* name);

/// Imports a plain table (UTF-8 `text`; see ImportCsv()): the experiment
/// from `options` (其他实验 when they name none), the columns chosen by
/// ChooseColumns() from the options and the header, then every sample row.
std::variant<ExperimentRecord, ImportRefusal> ImportTable(std::string_view text,
                                                          const ImportOptions& options,
                                                          std::int32_t maxRows,
                                                          ImportSummary* summary);

} // namespace quendral
