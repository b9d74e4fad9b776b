#include "CsvLoad.h"

#include "data/FilePath.h"
#include "data/GbkText.h"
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
    const std::string plain = FormatRawDataFile(std::get<ExperimentRecord>(imported),
                                                GbkText::FromUtf8(PathToUtf8(path)));
    return LoadExperimentLines(SplitLines(plain), previous);
}

} // namespace quendral
