#pragma once

#include "data/ExperimentLoad.h"
#include "files/WholeFile.h"
#include "import/CsvImport.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quendral {

/// What a file holds, decided from its bytes, never from its name.
enum class FileKind {
    StoredDataFile, ///< a data file as the program stores it (scrambled)
    RawDataExport,  ///< a plain data file or the program's raw-data export
    PlainTable,     ///< any other text: a table of measurements, perhaps
};

enum class OpenStatus {
    Loaded,
    Missing,    ///< nothing is at the path
    Unreadable, ///< it exists but cannot be read
    NotAFile,   ///< a folder, a device or a pipe
    TooLarge,   ///< over the 1 GiB an input may have
    Damaged,    ///< a stored data file whose first line is not that of a data file
    Refused,    ///< a table the import refused (see `refusal`)
    NoSamples,  ///< a data file that holds no sample
    Cancelled,  ///< a plain table the caller did not answer for
};

/// A plain table read from a file, shown to whoever is asked about it: the
/// file and its samples as read with no import options (times, ball 1's
/// displacements, `sampleCount`).
struct PlainTableFile {
    const std::filesystem::path& path;
    const ExperimentRecord& samples;
};

/// Asks what experiment a plain table holds: the import options, or nothing
/// to cancel. A caller that may not ask (a batch run) answers with fixed
/// options.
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
/// header; a plain table is asked about (`ask`, only once the table has been
/// read without a fault) and imported with the answer, of which the
/// parameters its kind does not use are dropped (KeepUsedParameters()). A
/// table that cannot be read as one is Refused; the caller's cancel is
/// Cancelled. Nothing is written.
OpenResult OpenExperimentFile(const std::filesystem::path& path, const LoadedExperiment& previous,
                              const AskImportOptions& ask);

/// Why a file did not open, in one line (UTF-8), for a command-line tool:
/// "数据文件不存在,请重新下载完整的版本" or "数据文件遭到破坏,请重新下载!"
/// (with the refusal's line and reason after a table's), kNoSamplesText for
/// a file without samples, the reader's
/// FileReadText() for a file that could not be read, "已取消" for a cancel.
/// Empty for Loaded.
std::string OpenFailureText(const OpenResult& result);

} // namespace quendral
