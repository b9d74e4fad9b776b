#include "ImportArguments.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace quendral {
namespace {

std::optional<double> ParseNumber(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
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
    ImportOptions probe;
    return name == "kind" || NumberField(probe, name) != nullptr ||
           ColumnField(probe, name) != nullptr;
}

} // namespace

std::variant<ImportArguments, std::string> TakeImportOptions(const std::vector<std::string>& args)
{
    ImportArguments taken;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        std::string name = arg.starts_with("--") ? arg.substr(2) : std::string();
        std::string value;
        const size_t equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (!IsImportOption(name)) {
            taken.rest.push_back(arg);
            continue;
        }
        if (equals == std::string::npos) {
            if (k + 1 == args.size())
                return "选项 --" + name + " 缺少取值";
            value = args[++k];
        }
        if (name == "kind") {
            bool known = false;
            for (ExperimentKind kind : kAllExperimentKinds)
                if (KindNameUtf8(kind) == value) {
                    taken.options.kind = kind;
                    known = true;
                }
            if (!known)
                return "未知的实验项目: " + value;
            continue;
        }
        if (std::string* column = ColumnField(taken.options, name)) {
            if (value.empty())
                return "选项 --" + name + " 缺少取值";
            *column = value;
            continue;
        }
        std::optional<double>& target = *NumberField(taken.options, name);
        target = ParseNumber(value);
        if (!target)
            return "选项 --" + name + " 的取值不是数: " + value;
    }
    return taken;
}

const char* ImportOptionsUsage()
{
    return "  --kind 名称       实验项目,例如 自由落体运动实验(默认 其他实验)\n"
           "  --mass 克         球1质量        --diameter 毫米   球1直径\n"
           "  --mass2 克        球2质量        --diameter2 毫米  球2直径(碰撞实验)\n"
           "  --length 毫米     摆线长         --angle 度        导轨倾角\n"
           "  --time 列         时间列         --position 列     位移列\n"
           "  --position2 列    球2位移列(碰撞实验)\n"
           "  列为从 1 起的列号或表头文字;不指定时按表头选择。\n";
}

} // namespace quendral
