#include "DataFileConversion.h"

#include "data/DataFile.h"
#include "files/FilePath.h"
#include "files/SafeFileWriter.h"
#include "files/WholeFile.h"
#include "open/ImportArguments.h"
#include "table/LowestOrigin.h"
#include "table/RawDataExport.h"

#include <optional>
#include <string>

namespace quendral::datafile {
namespace {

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

    if (conversion == Conversion::Encode && !IsPlainDataFile(file.bytes()))
        return {ConversionResult::NotPlainFile};
    ScrambleBytes(file.data(), file.size);
    if (conversion == Conversion::Decode && !IsPlainDataFile(file.bytes()))
        return {ConversionResult::NotStoredFile};

    return {SaveFileWhole(output, file.bytes()) ? ConversionResult::Done
                                                : ConversionResult::Unwritable};
}

ImportOutcome ImportCsvFile(const std::filesystem::path& input, const ImportOptions& options,
                            const std::filesystem::path& output)
{
    const WholeFile file = ReadWholeFile(input);
    if (!file.ok())
        return {ConversionResult::Unreadable, {}, file.status, {}};
    const auto imported = ImportCsv(file.bytes(), options);
    if (const auto* refusal = std::get_if<ImportRefusal>(&imported))
        return {ConversionResult::Refused, *refusal, FileReadStatus::Read, {}};
    ExperimentRecord record = std::get<ExperimentRecord>(imported);
    const double moved = MoveOriginToLowestPosition(record);
    std::string stored =
        FormatRawDataFile(record, GbkText::FromUtf8(PathToUtf8(output.filename())));
    ScrambleBytes(stored);
    if (!SaveFileWhole(output, stored))
        return {ConversionResult::Unwritable, {}, FileReadStatus::Read, {}};
    return {ConversionResult::Done, {}, FileReadStatus::Read, OriginMovedText(moved)};
}

std::variant<ImportCommand, std::string> ParseImportArguments(const std::vector<std::string>& args)
{
    auto taken = TakeImportOptions(args);
    if (auto* error = std::get_if<std::string>(&taken))
        return std::move(*error);
    ImportArguments& parsed = std::get<ImportArguments>(taken);
    for (const std::string& arg : parsed.rest)
        if (arg.starts_with("--"))
            return "未知的选项: " + arg.substr(0, arg.find('='));
    if (parsed.rest.size() != 2)
        return "需要输入文件和输出文件两个路径";
    ImportCommand command;
    command.options = parsed.options;
    command.input = PathFromUtf8(parsed.rest[0]);
    command.output = PathFromUtf8(parsed.rest[1]);
    return command;
}

} // namespace quendral::datafile
