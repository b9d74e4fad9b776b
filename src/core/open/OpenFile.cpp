#include "OpenFile.h"

#include "core/data/DataFile.h"
#include "core/files/WholeFile.h"
#include "core/import/CsvLoad.h"
#include "core/import/InputText.h"

#include <new>
#include <utility>
#include <variant>

namespace quendral {
namespace {

OpenResult Failed(OpenStatus status, const std::filesystem::path& path, FileKind kind,
                  ImportRefusal refusal = {})
{
    OpenResult result;
    result.status = status;
    result.path = path;
    result.kind = kind;
    result.refusal = std::move(refusal);
    return result;
}

OpenResult FromLoad(LoadResult loaded, const std::filesystem::path& path, FileKind kind)
{
    switch (loaded.status) {
    case LoadStatus::Loaded:
        break;
    case LoadStatus::Missing:
        return Failed(OpenStatus::Missing, path, kind);
    case LoadStatus::NotAccepted:
        return Failed(OpenStatus::Damaged, path, kind);
    case LoadStatus::NoSamples:
        return Failed(OpenStatus::NoSamples, path, kind);
    case LoadStatus::OutOfMemory:
        return Failed(OpenStatus::OutOfMemory, path, kind);
    }
    OpenResult result = Failed(OpenStatus::Loaded, path, kind);
    result.experiment = std::move(loaded.experiment);
    result.notice = std::move(loaded.notice);
    result.declaredSamples = loaded.declaredSamples;
    return result;
}

OpenResult FromImport(std::variant<LoadResult, ImportRefusal> loaded,
                      const std::filesystem::path& path, FileKind kind,
                      const ImportSummary& summary)
{
    if (auto* refusal = std::get_if<ImportRefusal>(&loaded))
        return Failed(OpenStatus::Refused, path, kind, std::move(*refusal));
    OpenResult result = FromLoad(std::move(std::get<LoadResult>(loaded)), path, kind);
    result.rowsLeftOut = summary.rowsLeftOut;
    result.columnsTaken = summary.columns.why;
    result.run = summary.run;
    return result;
}

// A stored data file whose first line was damaged is no longer recognised
// as one, yet once unscrambled it still reads as text of header lines
// ("key:value" first, then more lines), which no table or other binary
// file does: it is told as a damaged data file, not as a table.
bool IsDamagedStoredFile(std::string_view bytes)
{
    constexpr std::size_t kHead = 4096;
    if (!NotTextReason(bytes))
        return false;
    std::string head(bytes.substr(0, kHead));
    ScrambleBytes(head);
    const std::size_t lineEnd = head.find('\n');
    return lineEnd != std::string::npos && head.find(':') < lineEnd && !NotTextReason(head);
}

OpenStatus OpenStatusOf(FileReadStatus status)
{
    switch (status) {
    case FileReadStatus::Read:
        return OpenStatus::Loaded;
    case FileReadStatus::Missing:
        return OpenStatus::Missing;
    case FileReadStatus::Unreadable:
        return OpenStatus::Unreadable;
    case FileReadStatus::NotAFile:
        return OpenStatus::NotAFile;
    case FileReadStatus::TooLarge:
        return OpenStatus::TooLarge;
    case FileReadStatus::OutOfMemory:
        return OpenStatus::OutOfMemory;
    }
    return OpenStatus::Unreadable;
}

OpenResult OpenAnyFile(const std::filesystem::path& path, const LoadedExperiment& previous,
                       const AskImportOptions& ask)
{
    WholeFile file = ReadWholeFile(path);
    if (!file.ok()) {
        OpenResult result = Failed(OpenStatusOf(file.status), path, FileKind::PlainTable);
        result.read = file.status;
        return result;
    }

    if (StartsAsStoredDataFile(file.bytes())) {
        return FromLoad(LoadExperimentLines(DataLines::FromStored(std::move(file)), previous), path,
                        FileKind::StoredDataFile);
    }
    const std::string_view bytes = file.bytes();
    if (IsDamagedStoredFile(bytes))
        return Failed(OpenStatus::Damaged, path, FileKind::StoredDataFile);
    ImportSummary summary;
    if (DetectCsvLayout(bytes) == CsvLayout::RawDataExport) {
        return FromImport(LoadCsvExperiment(bytes, {}, previous, &summary), path,
                          FileKind::RawDataExport, summary);
    }

    // Asked only about what starts as a table: a file that is no table at
    // all is refused at once, whatever the experiment. The rows are read
    // once, with the answer.
    auto preview = PreviewTable(bytes, kPreviewRows);
    if (auto* refusal = std::get_if<ImportRefusal>(&preview))
        return Failed(OpenStatus::Refused, path, FileKind::PlainTable, std::move(*refusal));
    const std::optional<ImportOptions> answer =
        ask(PlainTableFile{path, std::get<TablePreview>(preview)});
    if (!answer)
        return Failed(OpenStatus::Cancelled, path, FileKind::PlainTable);
    return FromImport(LoadCsvExperiment(bytes, KeepUsedParameters(*answer), previous, &summary),
                      path, FileKind::PlainTable, summary);
}

// An allocation that fails while a file is read refuses that file alone:
// whatever it took is freed as the stack unwinds, and the caller goes on.
template <typename Open>
OpenResult WithinMemory(const std::filesystem::path& path, FileKind kind, Open&& open)
{
    try {
        return std::forward<Open>(open)();
    } catch (const std::bad_alloc&) {
        return Failed(OpenStatus::OutOfMemory, path, kind);
    }
}

} // namespace

OpenResult OpenExperimentFile(const std::filesystem::path& path, const LoadedExperiment& previous,
                              const AskImportOptions& ask)
{
    return WithinMemory(path, FileKind::PlainTable,
                        [&] { return OpenAnyFile(path, previous, ask); });
}

OpenResult OpenDataFile(const std::filesystem::path& path, const LoadedExperiment& previous)
{
    return WithinMemory(path, FileKind::StoredDataFile, [&] {
        return FromLoad(LoadExperiment(path, previous), path, FileKind::StoredDataFile);
    });
}

std::string RunTakenText(const std::string& run)
{
    return run.empty() ? std::string() : "导入表格中的运行“" + run + "”";
}

std::string RowsLeftOutText(std::size_t rows)
{
    if (rows == 0)
        return {};
    return std::to_string(rows) + " 行所选列缺少数值(单元格为空或 NaN),未导入";
}

} // namespace quendral
