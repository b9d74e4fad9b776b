#pragma once

#include "core/files/SafeFileWriter.h"
#include "core/files/WholeFile.h"
#include "core/import/CsvImport.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendral::datafile {

enum class Conversion {
    Decode, ///< stored (scrambled) data file to plain GBK text
    Encode, ///< plain GBK text to the stored form the program loads
};

enum class ConversionResult {
    Done,
    Unreadable,    ///< the input file cannot be read
    NotStoredFile, ///< decoding: the input does not unscramble to a data file
    NotPlainFile,  ///< encoding: the input is not a plain data file
    Unwritable,    ///< the output cannot be written; it is left as it was
    Refused,       ///< importing: the input is no table of measurements
};

/// What a conversion did: Done, or why not; `read` says why an Unreadable
/// input could not be read.
struct ConversionOutcome {
    ConversionResult result = ConversionResult::Done;
    FileReadStatus read = FileReadStatus::Read;
    /// Why an Unwritable output could not be written.
    SaveFailure write = SaveFailure::CannotOpen;
};

/// Converts the data file `input` into `output` (which may be the same
/// path). The input must be a data file in the form the conversion starts
/// from, i.e. its plain text must begin with the key "数据文件", so a file
/// is never scrambled twice or unscrambled when it is already plain; on any
/// failure nothing is written. The output is replaced whole. The input is
/// read with ReadWholeFile(): a folder, a device or a pipe is refused, as is
/// a file over 1 GiB.
ConversionOutcome ConvertDataFile(Conversion conversion, const std::filesystem::path& input,
                                  const std::filesystem::path& output);

/// What an import did: Done, or why not; `refusal` says why a Refused
/// input was refused.
struct ImportOutcome {
    ConversionResult result = ConversionResult::Done;
    ImportRefusal refusal;
    FileReadStatus read = FileReadStatus::Read;
    /// Rows left out because a taken cell was empty or "NaN".
    std::size_t rowsLeftOut = 0;
    /// OriginMovedText() when the table's origin was moved; empty otherwise.
    std::string notice;
    /// Which position a header left open was taken, and why; empty otherwise.
    std::string columnsTaken;
    /// The run taken from a table of several; empty otherwise.
    std::string run;
    /// Why an Unwritable output could not be written.
    SaveFailure write = SaveFailure::CannotOpen;
};

/// Imports the CSV file `input` (ImportCsv()) and writes it to `output` as a
/// stored data file that the program loads; its first line names the
/// output's file name. On any failure nothing is written.
ImportOutcome ImportCsvFile(const std::filesystem::path& input, const ImportOptions& options,
                            const std::filesystem::path& output);

/// The arguments after "import": options, then IN and OUT.
struct ImportCommand {
    ImportOptions options;
    std::filesystem::path input;
    std::filesystem::path output;
};

/// Reads "--kind NAME" (one of the nine experiment names), "--mass G",
/// "--diameter MM", "--mass2 G", "--diameter2 MM", "--length MM",
/// "--angle DEG", "--time COL", "--position COL" and "--position2 COL"
/// (COL a 1-based column number or a header text; each option also as
/// "--name=value"), then the input and output paths. A text saying what is wrong when the arguments
/// do not fit.
std::variant<ImportCommand, std::string> ParseImportArguments(const std::vector<std::string>& args);

} // namespace quendral::datafile
