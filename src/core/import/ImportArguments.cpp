/*
 * Pulls import options out of a command line. Each "--name value" or "--name=value" whose name is
 * an import option is parsed into ImportArguments::options; every other argument is copied
 * unchanged into rest. Number and column options are looked up through small tables of references
 * into an ImportOptions. The same tables, bound to a throwaway probe, also serve as the list of
 * known names. The first missing or unfitting value ends the scan with a message instead of a
 * result.
 */
#include "ImportArguments.h"

#include "KindArgument.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace quendral {
namespace {

// The kind names in the usage text, three a line, fit an 80-column terminal.
constexpr int kUsageNamesPerLine = 3;

std::optional<double> ParseNumber(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Refuses empty text, trailing characters, infinity and NaN. For example, "12.5" gives 12.5,
    // while "12g" and "inf" give nothing.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The option's number field, or null when `name` is not a number option.
std::optional<double>* NumberField(ImportOptions& options, const std::string& name)
{
    const struct {
        const char* name;
        std::optional<double>& target;
    } numbers[] = {
        {"mass", options.massGrams1},  {"diameter", options.diameterMm1},
        {"mass2", options.massGrams2}, {"diameter2", options.diameterMm2},
        {"length", options.lengthMm},  {"angle", options.angleDegrees},
    };
    for (const auto& number : numbers)
        if (name == number.name)
            return &number.target;
    return nullptr;
}

// The option's column field, or null when `name` is not a column option.
std::string* ColumnField(ImportOptions& options, const std::string& name)
{
    const struct {
        const char* name;
        std::string& target;
    } columns[] = {
        {"time", options.timeColumn},
        {"position", options.positionColumn},
        {"position2", options.position2Column},
    };
    for (const auto& column : columns)
        if (name == column.name)
            return &column.target;
    return nullptr;
}

bool IsImportOption(const std::string& name)
{
    // The probe exists only so the tables have references to bind; its values are never read.
    ImportOptions probe;
    return name == "kind" || name == "run" || NumberField(probe, name) != nullptr ||
           ColumnField(probe, name) != nullptr;
}

} // namespace

std::variant<ImportArguments, std::string> TakeImportOptions(const std::vector<std::string>& args)
{
    ImportArguments taken;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // An argument without "--" gets an empty name, which matches no import option, so it falls
        // through to rest.
        std::string name = arg.starts_with("--") ? arg.substr(2) : std::string();
        std::string value;
        const size_t equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        // An unknown option is passed on as written, "=value" included, for the command to read.
        if (!IsImportOption(name)) {
            taken.rest.push_back(arg);
            continue;
        }
        if (equals == std::string::npos) {
            // Without '=', the value is the next argument, taken even when it begins with "--".
            if (k + 1 == args.size())
                return "选项 --" + name + " 缺少取值";
            value = args[++k];
        }
        if (name == "kind") {
            auto kind = KindFromArgument(value);
            if (auto* refusal = std::get_if<std::string>(&kind))
                return std::move(*refusal);
            taken.options.kind = std::get<ExperimentKind>(kind);
            continue;
        }
        if (name == "run") {
            // A run counts from 1; no table holds a billion.
            const bool digits = !value.empty() && value.size() <= 9 &&
                                value.find_first_not_of("0123456789") == std::string::npos;
            taken.options.run = digits ? std::stoul(value) : 0;
            if (taken.options.run == 0)
                return "选项 --run 的取值应是从 1 起的序号: " + value;
            continue;
        }
        if (std::string* column = ColumnField(taken.options, name)) {
            // An empty value is refused like a missing one.
            if (value.empty())
                return "选项 --" + name + " 缺少取值";
            *column = value;
            continue;
        }
        // Any name that reaches this point passed IsImportOption and is not kind, run or a column,
        // so NumberField finds it and the pointer is not null.
        std::optional<double>& target = *NumberField(taken.options, name);
        // Repeating a number option overwrites the earlier value.
        target = ParseNumber(value);
        if (!target)
            return "选项 --" + name + " 的取值不是数: " + value;
    }
    return taken;
}

std::string ImportOptionsUsage()
{
    return "  --kind 名称       实验项目(默认 其他实验),可以是:\n"
           "                    " +
           KindNamesText("、", kUsageNamesPerLine, "                    ") +
           "\n"
           "                    也可省去“实验”“定律”“运动”“直线”等字,只要仍只指一个项目,\n"
           "                    例如 单摆实验、动量守恒实验\n"
           "  --mass 克         球1质量        --diameter 毫米   球1直径\n"
           "  --mass2 克        球2质量        --diameter2 毫米  球2直径(碰撞实验)\n"
           "  --length 毫米     摆线长         --angle 度        导轨倾角\n"
           "  --time 列         时间列         --position 列     位移列\n"
           "  --position2 列    球2位移列(碰撞实验)\n"
           "  列为从 1 起的列号或表头文字;不指定时按表头选择。\n"
           "  --run 序号        表格中并排有多次运行时,导入第几次(从 1 起)\n";
}

} // namespace quendral
