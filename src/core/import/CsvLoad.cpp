#include "CsvLoad.h"

#include "data/FilePath.h"
#include "data/GbkText.h"
#include "table/LowestOrigin.h"
#include "table/RawDataExport.h"

#include <string>

namespace quendral {

std::variant<LoadResult, ImportRefusal> LoadCsvExperiment(std::string_view bytes,
                                                          const ImportOptions& options,
                                                          const std::filesystem::path& path,
                                                          const LoadedExperiment& previous,
                                                          ImportSummary* summary)
{
    auto imported = ImportCsv(bytes, options, kMaxImportRows, summary);
    if (auto* refusal = std::get_if<ImportRefusal>(&imported))
        return std::move(*refusal);
    ExperimentRecord& record = std::get<ExperimentRecord>(imported);
    const double moved = MoveOriginToLowestPosition(record);
    const std::string plain = FormatRawDataFile(record, GbkText::FromUtf8(PathToUtf8(path)));
    LoadResult result = LoadExperimentLines(SplitLines(plain), previous);
    result.notice = OriginMovedText(moved);
    return result;
}

} // namespace quendral
