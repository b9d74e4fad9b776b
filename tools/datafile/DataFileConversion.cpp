/*
 * Converts data files between their stored and plain forms, imports CSV tables into stored data
 * files, and parses the import command's arguments. ConvertDataFile() and ImportCsvFile() both
 * read the whole input with ReadWholeFile(). They then check or build the bytes, and write the
 * result with SaveFileWhole(), turning each failure into a ConversionResult.
 */
#include "DataFileConversion.h"

#include "core/data/DataFile.h"
#include "core/files/FilePath.h"
#include "core/files/SafeFileWriter.h"
#include "core/files/WholeFile.h"
#include "core/import/ImportArguments.h"
#include "core/import/LowestOrigin.h"
#include "core/table/RawDataExport.h"

#include <optional>
#include <string>

namespace quendral::datafile {
namespace {

// A file counts as plain when its lines, split from the raw bytes, are accepted as a data file.
bool IsPlainDataFile(std::string_view bytes)
{
    return IsAcceptedDataFile(SplitLines(bytes));
}

} // namespace

ConversionOutcome ConvertDataFile(Conversion conversion, const std::filesystem::path& input,
                                  const std::filesystem::path& output)
{
    WholeFile file = ReadWholeFile(input);
    if (!file.ok())
        return {ConversionResult::Unreadable, file.status};

    // The bytes are scrambled in place, so the order of the checks matters. Encoding checks the
    // input before the call, and decoding checks the result after it; the same call serves both
    // directions.
    if (conversion == Conversion::Encode && !IsPlainDataFile(file.bytes()))
        return {ConversionResult::NotPlainFile};
    ScrambleBytes(file.data(), file.size);
    if (conversion == Conversion::Decode && !IsPlainDataFile(file.bytes()))
        return {ConversionResult::NotStoredFile};

    const std::string_view bytes = file.bytes();
    // `failure` is read only when SaveFileWhole() returns false.
    SaveFailure failure = SaveFailure::CannotOpen;
    if (!SaveFileWhole(
            output, [bytes](const ByteSink& sink) { return sink(bytes); }, &failure))
        return {ConversionResult::Unwritable, FileReadStatus::Read, failure};
    return {ConversionResult::Done};
}

ImportOutcome ImportCsvFile(const std::filesystem::path& input, const ImportOptions& options,
                            const std::filesystem::path& output)
{
    const WholeFile file = ReadWholeFile(input);
    if (!file.ok())
        return {ConversionResult::Unreadable, {}, file.status, 0, {}, {}, {}};
    ImportSummary summary;
    // kMaxImportRows caps how many rows are taken; the summary collects the rows left out, the
    // columns taken and the run taken.
    const auto imported = ImportCsv(file.bytes(), options, kMaxImportRows, &summary);
    if (const auto* refusal = std::get_if<ImportRefusal>(&imported))
        return {ConversionResult::Refused, *refusal, FileReadStatus::Read, 0, {}, {}, {}};
    ExperimentRecord record = std::get<ExperimentRecord>(imported);
    // The distance the origin was moved goes to OriginMovedText(), which gives the notice.
    const double moved = MoveOriginToLowestPosition(record);
    // The stored text names the output's file name, converted to GBK, and is scrambled before it
    // is written.
    std::string stored =
        FormatRawDataFile(record, GbkText::FromUtf8(PathToUtf8(output.filename())));
    ScrambleBytes(stored);
    SaveFailure failure = SaveFailure::CannotOpen;
    if (!SaveFileWhole(
            output, [&stored](const ByteSink& sink) { return sink(stored); }, &failure))
        return {ConversionResult::Unwritable, {}, FileReadStatus::Read, 0, {}, {}, {}, failure};
    return {ConversionResult::Done,
            {},
            FileReadStatus::Read,
            summary.rowsLeftOut,
            OriginMovedText(moved),
            summary.columns.why,
            summary.run};
}

std::variant<ImportCommand, std::string> ParseImportArguments(const std::vector<std::string>& args)
{
    auto taken = TakeImportOptions(args);
    if (auto* error = std::get_if<std::string>(&taken))
        return std::move(*error);
    ImportArguments& parsed = std::get<ImportArguments>(taken);
    // Any leftover argument starting with "--" is an unknown option, named without its value:
    // "--foo=3" is reported as "--foo".
    for (const std::string& arg : parsed.rest)
        if (arg.starts_with("--"))
            return "未知的选项: " + arg.substr(0, arg.find('='));
    // Exactly two plain arguments must remain: the input and the output paths.
    if (parsed.rest.size() != 2)
        return "需要输入文件和输出文件两个路径";
    ImportCommand command;
    command.options = parsed.options;
    command.input = PathFromUtf8(parsed.rest[0]);
    command.output = PathFromUtf8(parsed.rest[1]);
    return command;
}

} // namespace quendral::datafile
