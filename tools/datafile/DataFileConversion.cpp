#include "DataFileConversion.h"

#include "data/DataFile.h"
#include "data/FilePath.h"
#include "table/LowestOrigin.h"
#include "table/RawDataExport.h"
#include "table/SafeFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace quendral::datafile {
namespace {

bool IsPlainDataFile(const std::string& bytes)
{
    return IsAcceptedDataFile(SplitLines(bytes));
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::optional<double> ParseNumber(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

ConversionResult ConvertDataFile(Conversion conversion, const std::filesystem::path& input,
                                 const std::filesystem::path& output)
{
    std::optional<std::string> read = ReadWhole(input);
    if (!read)
        return ConversionResult::Unreadable;
    std::string& bytes = *read;

    if (conversion == Conversion::Encode && !IsPlainDataFile(bytes))
        return ConversionResult::NotPlainFile;
    ScrambleBytes(bytes);
    if (conversion == Conversion::Decode && !IsPlainDataFile(bytes))
        return ConversionResult::NotStoredFile;

    return SaveFileWhole(output, bytes) ? ConversionResult::Done : ConversionResult::Unwritable;
}

ImportOutcome ImportCsvFile(const std::filesystem::path& input, const ImportOptions& options,
                            const std::filesystem::path& output)
{
    const std::optional<std::string> bytes = ReadWhole(input);
    if (!bytes)
        return {ConversionResult::Unreadable, {}, 0, {}};
    ImportSummary summary;
    const auto imported = ImportCsv(*bytes, options, kMaxImportRows, &summary);
    if (const auto* refusal = std::get_if<ImportRefusal>(&imported))
        return {ConversionResult::Refused, *refusal, 0, {}};
    ExperimentRecord record = std::get<ExperimentRecord>(imported);
    const double moved = MoveOriginToLowestPosition(record);
    std::string stored =
        FormatRawDataFile(record, GbkText::FromUtf8(PathToUtf8(output.filename())));
    ScrambleBytes(stored);
    if (!SaveFileWhole(output, stored))
        return {ConversionResult::Unwritable, {}, 0, {}};
    return {ConversionResult::Done, {}, summary.rowsLeftOut, OriginMovedText(moved)};
}

std::variant<ImportCommand, std::string> ParseImportArguments(const std::vector<std::string>& args)
{
    ImportCommand command;
    std::vector<std::string> paths;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (!arg.starts_with("--")) {
            paths.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::string value;
        if (const size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        } else if (k + 1 < args.size()) {
            value = args[++k];
        } else {
            return "选项 --" + name + " 缺少取值";
        }
        const struct {
            const char* name;
            std::string& target;
        } columns[] = {
            {"time", command.options.timeColumn},
            {"position", command.options.positionColumn},
            {"position2", command.options.position2Column},
        };
        const auto column = std::find_if(std::begin(columns), std::end(columns),
                                         [&name](const auto& c) { return name == c.name; });
        if (column != std::end(columns)) {
            if (value.empty())
                return "选项 --" + name + " 缺少取值";
            column->target = value;
            continue;
        }
        if (name == "kind") {
            bool known = false;
            for (ExperimentKind kind : kAllExperimentKinds)
                if (KindNameUtf8(kind) == value) {
                    command.options.kind = kind;
                    known = true;
                }
            if (!known)
                return "未知的实验项目: " + value;
            continue;
        }
        const struct {
            const char* name;
            std::optional<double>& target;
        } numbers[] = {
            {"mass", command.options.massGrams1},  {"diameter", command.options.diameterMm1},
            {"mass2", command.options.massGrams2}, {"diameter2", command.options.diameterMm2},
            {"length", command.options.lengthMm},  {"angle", command.options.angleDegrees},
        };
        bool matched = false;
        for (const auto& number : numbers) {
            if (name != number.name)
                continue;
            number.target = ParseNumber(value);
            if (!number.target)
                return "选项 --" + name + " 的取值不是数: " + value;
            matched = true;
        }
        if (!matched)
            return "未知的选项: --" + name;
    }
    if (paths.size() != 2)
        return "需要输入文件和输出文件两个路径";
    command.input = PathFromUtf8(paths[0]);
    command.output = PathFromUtf8(paths[1]);
    return command;
}

} // namespace quendral::datafile
