#pragma once

#include "CsvImport.h"
#include "data/ExperimentLoad.h"

#include <filesystem>
#include <string_view>
#include <variant>

namespace quendral {

/// Imports CSV bytes (ImportCsv()) and loads the result as a data file
/// named `path` would be loaded, in memory: the record goes through the
/// same text form, acceptance test and parse as a stored file, so values
/// carry over from `previous` in the same way. A one-ball table whose
/// positions go below zero gets its origin at its lowest position
/// (MoveOriginToLowestPosition()), said in the result's notice. Nothing is
/// written. `summary`, when given, receives what the import did
/// (ImportSummary).
std::variant<LoadResult, ImportRefusal> LoadCsvExperiment(std::string_view bytes,
                                                          const ImportOptions& options,
                                                          const std::filesystem::path& path,
                                                          const LoadedExperiment& previous = {},
                                                          ImportSummary* summary = nullptr);

} // namespace quendral
