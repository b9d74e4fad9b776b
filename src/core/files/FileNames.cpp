#include "FileNames.h"

#include <array>
#include <cctype>
#include <initializer_list>

namespace quendral {
namespace {

constexpr char kReplacement = '_';
constexpr std::string_view kForbidden = "/\\:*?\"<>|";
constexpr std::string_view kNoName = "实验数据";
constexpr std::string_view kNoReportName = "实验报告";

constexpr std::array<std::string_view, 22> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// Length of the valid UTF-8 sequence at the start of `text`, 0 when there is none.
std::size_t Utf8Length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < minimum || code > 0x10FFFF || surrogate)
        return 0;
    return length;
}

bool IsDeviceName(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    for (std::string_view device : kDeviceNames) {
        if (stem.size() != device.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < stem.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(stem[i])) == device[i];
        if (same)
            return true;
    }
    return false;
}

void TrimEnd(std::string& name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
}

// The parts that leave something after SafeFileName(), joined by "_" and
// made safe once more (the join can make the whole too long); `fallback`
// when nothing is left.
std::string JoinedFileName(std::initializer_list<std::string_view> parts, std::string_view fallback)
{
    std::string joined;
    for (std::string_view part : parts) {
        const std::string name = SafeFileName(part);
        if (name.empty())
            continue;
        if (!joined.empty())
            joined += kReplacement;
        joined += name;
    }
    joined = SafeFileName(joined);
    return joined.empty() ? std::string(fallback) : joined;
}

} // namespace

std::string SafeFileName(std::string_view text)
{
    std::string name;
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    while (at < text.size()) {
        const std::size_t length = Utf8Length(text.substr(at));
        const unsigned char first = static_cast<unsigned char>(text[at]);
        const bool bad = length == 0 || first < 0x20 || first == 0x7F ||
                         kForbidden.find(text[at]) != std::string_view::npos;
        const std::size_t taken = length == 0 ? 1 : length;
        if (name.size() + (bad ? 1 : taken) > kSafeFileNameMaxBytes)
            break;
        if (bad)
            name += kReplacement;
        else
            name.append(text, at, taken);
        at += taken;
    }
    TrimEnd(name);
    if (IsDeviceName(name)) {
        name.insert(name.begin(), kReplacement);
        if (name.size() > kSafeFileNameMaxBytes) {
            // Drop the last whole character: its continuation bytes, then its lead.
            while ((static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
                name.pop_back();
            name.pop_back();
            TrimEnd(name);
        }
    }
    return name;
}

std::string RecordFileName(std::string_view experimentName, std::string_view testDate)
{
    return JoinedFileName({experimentName, testDate}, kNoName);
}

std::string ReportFileName(std::string_view school, std::string_view className,
                           std::string_view experimentName, std::string_view testDate)
{
    return JoinedFileName({school, className, experimentName, testDate}, kNoReportName);
}

std::string WithDefaultExtension(std::string_view path, std::string_view extension)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string result(path);
    if (!name.empty() && name.find('.') == std::string_view::npos) {
        result += '.';
        result += extension;
    }
    return result;
}

} // namespace quendral
