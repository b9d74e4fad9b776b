#pragma once

#include "CsvImport.h"
#include "core/data/ExperimentLoad.h"

#include <string_view>
#include <variant>

namespace quendral {

/// Makes an imported record (ImportCsv()) the loaded experiment after
/// `previous`, exactly as storing it as a data file and loading that file
/// would, without the text in between: texts and parameters as a data file
/// keeps them (a one-ball record keeps the ball text before its first '#',
/// the rail angle eight decimals of its millionths of a radian), every time
/// and displacement rounded to the six decimals "%f" writes, ball 2's
/// parameters and the pane ranges carried over from `previous` where the
/// record does not set them, then the kinematics. A one-ball record whose
/// positions go below zero first gets its origin at its lowest position
/// (MoveOriginToLowestPosition()), said in the result's notice.
LoadResult LoadImportedRecord(ExperimentRecord record, const LoadedExperiment& previous = {});

/// Imports CSV bytes (ImportCsv()) and loads the result with
/// LoadImportedRecord(). Nothing is written. `summary`, when given,
/// receives what the import did (ImportSummary).
std::variant<LoadResult, ImportRefusal> LoadCsvExperiment(std::string_view bytes,
                                                          const ImportOptions& options,
                                                          const LoadedExperiment& previous = {},
                                                          ImportSummary* summary = nullptr);

} // namespace quendral
