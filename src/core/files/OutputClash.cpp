#include "OutputClash.h"

#include "FilePath.h"

#include <system_error>

namespace quendral {
namespace {

namespace fs = std::filesystem;

// The path with its existing part resolved (links, "." and ".."); the path
// made absolute when even that fails, so that two spellings still compare.
fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error)
        absolute = path;
    fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

} // namespace

bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    if (!error)
        return same;
    // One of them does not exist yet (or cannot be reached): the same file
    // only if both name the same place.
    return Resolved(a) == Resolved(b);
}

bool HasControlCharacter(const fs::path& path)
{
    for (const char c : PathToUtf8(path)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return true;
    }
    return false;
}

std::optional<OutputClash> FindOutputClash(const std::vector<fs::path>& inputs,
                                           const std::vector<fs::path>& outputs)
{
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const fs::path& output = outputs[k];
        if (HasControlCharacter(output))
            return OutputClash{OutputClashKind::ControlCharacter, output};
        for (const fs::path& input : inputs)
            if (SameFile(input, output))
                return OutputClash{OutputClashKind::OutputIsInput, output};
        for (std::size_t j = 0; j < k; ++j)
            if (SameFile(outputs[j], output))
                return OutputClash{OutputClashKind::OutputsAreSame, output};
    }
    return std::nullopt;
}

std::string OutputClashText(const OutputClash& clash)
{
    std::string path = PathToUtf8(clash.output);
    switch (clash.kind) {
    case OutputClashKind::OutputIsInput:
        return "输出文件与输入文件相同: " + path;
    case OutputClashKind::OutputsAreSame:
        return "两个输出文件相同: " + path;
    case OutputClashKind::ControlCharacter:
        break;
    }
    // The name cannot be shown as it is: its control characters are written
    // as \xNN so that the message names it on one line.
    std::string shown;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return "输出文件名含有控制字符(如换行、制表符),请换一个文件名: " + shown;
}

} // namespace quendral
