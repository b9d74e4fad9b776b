#pragma once

#include "core/data/ExperimentLoad.h"
#include "core/files/WholeFile.h"
#include "core/import/CsvImport.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quendral {

/// What a file holds, decided from its bytes, never from its name.
enum class FileKind {
    StoredDataFile, ///< a data file as the program stores it (scrambled)
    RawDataExport,  ///< a plain data file or the program's raw-data export
    PlainTable,     ///< any other text: a table of measurements, perhaps
};

enum class OpenStatus {
    Loaded,
    Missing,     ///< nothing is at the path
    Unreadable,  ///< it exists but cannot be read
    NotAFile,    ///< a folder, a device or a pipe
    TooLarge,    ///< over the 1 GiB an input may have
    Damaged,     ///< a stored data file whose first line is not that of a data file
                 ///< (it reads as text only once unscrambled)
    Refused,     ///< a table the import refused (see `refusal`)
    NoSamples,   ///< a data file that holds no sample
    Cancelled,   ///< a plain table the caller did not answer for
    OutOfMemory, ///< reading it needed more memory than the system gave
};

/// The sample rows of a plain table that the question about it shows.
inline constexpr std::size_t kPreviewRows = 12;

/// What a refused table is told with, before its line and reason: never the
/// damaged-download text, which speaks of the program's own data files.
inline constexpr std::string_view kTableRefusedText = "无法导入此表格";

/// A plain table read from a file, shown to whoever is asked about it: the
/// file, and its header and first rows as the import reads them (from which
/// the columns the header presets follow, ChooseColumns()).
struct PlainTableFile {
    const std::filesystem::path& path;
    const TablePreview& preview;
};

/// Asks what experiment a plain table holds and which of its columns to
/// take: the import options, or nothing to cancel. A caller that may not ask
/// (a batch run) answers with fixed options.
using AskImportOptions = std::function<std::optional<ImportOptions>(const PlainTableFile& table)>;

/// What opening a file gave: with status Loaded the new experiment; any other
/// status names why not, `path` the file, and for Refused `refusal` the line
/// and the reason.
struct OpenResult {
    OpenStatus status = OpenStatus::Missing;
    std::filesystem::path path;
    FileKind kind = FileKind::PlainTable;
    ImportRefusal refusal;
    /// What the load changed in the values it read (a moved origin), to be
    /// told; empty otherwise.
    std::string notice;
    /// Why the file could not be read (Read when it was).
    FileReadStatus read = FileReadStatus::Read;
    LoadedExperiment experiment;
    /// The samples the file declares (LoadResult::declaredSamples).
    std::int32_t declaredSamples = 0;
    /// Rows of a table left out because a taken cell was empty or "NaN".
    std::size_t rowsLeftOut = 0;
    /// Which position a table's header left open was taken, and why
    /// (ColumnChoice::why); empty otherwise.
    std::string columnsTaken;
    /// The run taken from a table of several (TableRun); empty otherwise.
    std::string run;

    /// Loaded, but with fewer samples than the file declares.
    bool Incomplete() const
    {
        return status == OpenStatus::Loaded && experiment.record.sampleCount < declaredSamples;
    }
};

/// Opens any file a user names: reads it once (ReadWholeFile(): a regular
/// file of at most 1 GiB), decides from its bytes what it is and loads it
/// after `previous` as LoadExperiment() does. A stored data file loads as
/// stored; a plain data file or raw-data export is imported with its own
/// header; a plain table is asked about (`ask`, with its first kPreviewRows
/// rows, once they read as a table) and its rows are then read once, with
/// the answer, of which the parameters its kind does not use are dropped
/// (KeepUsedParameters()). A table that cannot be read as one is Refused,
/// before the question when its start already is not one; the caller's
/// cancel is Cancelled. A file whose reading runs out of memory is
/// OutOfMemory, with everything it took freed. Nothing is written.
OpenResult OpenExperimentFile(const std::filesystem::path& path, const LoadedExperiment& previous,
                              const AskImportOptions& ask);

/// Loads the data file at `path`, which the program chose itself (a slot's
/// file), after `previous` as LoadExperiment() does, with no question: a
/// file that is missing or cannot be read is Missing, one whose first line
/// is not that of a data file Damaged, one without samples NoSamples, one
/// whose reading runs out of memory OutOfMemory. Nothing is written.
OpenResult OpenDataFile(const std::filesystem::path& path, const LoadedExperiment& previous);

/// The notice of table rows left out (UTF-8): "N 行所选列缺少数值(单元格为空
/// 或 NaN),未导入"; empty for none.
std::string RowsLeftOutText(std::size_t rows);

/// "导入表格中的运行“Run #2”": which run of a table of several was taken;
/// empty for none.
std::string RunTakenText(const std::string& run);

} // namespace quendral
