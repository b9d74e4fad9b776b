#pragma once

#include "CsvImport.h"
#include "ImportOptions.h"
#include "ImportRefusal.h"
#include "core/data/ExperimentRecord.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace quendral {

/// Whether the first non-empty line of `text` (UTF-8) starts with the key
/// "数据文件:", perhaps after the quote a spreadsheet adds: the program's
/// own raw-data export.
bool StartsWithDataFileKey(std::string_view text);

/// Imports the program's raw-data export (UTF-8 `text`; see ImportCsv()):
/// its header lines as the loader reads them, cleaned of the quotes and
/// padding separators a spreadsheet adds, then `options` over them, then
/// the time and displacement(s) of every sample row from its second column
/// on. Refused for a header of fewer lines than the loader reads, for
/// options out of range and as ReadSamples() refuses rows.
std::variant<ExperimentRecord, ImportRefusal> ImportRawDataExport(std::string_view text,
                                                                  const ImportOptions& options,
                                                                  std::int32_t maxRows,
                                                                  ImportSummary* summary);

} // namespace quendral
