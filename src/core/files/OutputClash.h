#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quendral {

/// How an output of a command would destroy a file the command still needs.
enum class OutputClashKind {
    OutputIsInput,   ///< an output is the same file as an input
    OutputsAreSame,  ///< two outputs are the same file
    ControlCharacter ///< an output's name holds a control character
};

/// The first output that may not be written, and why.
struct OutputClash {
    OutputClashKind kind = OutputClashKind::OutputIsInput;
    std::filesystem::path output; ///< the output as it was given
};

/// Whether two paths name the same file: for files that both exist, their
/// identity (so a symbolic link, a hard link or a "./" form is the file it
/// reaches); otherwise their absolute paths with every existing part resolved.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

/// Whether a file name holds a byte below 0x20 or 0x7F (a newline, a tab, an
/// escape): a name that a terminal, a shell script or a file dialog shows
/// wrong, so that the file written under it can hardly be opened again.
bool HasControlCharacter(const std::filesystem::path& path);

/// Checks a command's outputs before anything is written: an output whose
/// name holds a control character, an output that is the same file as an
/// input (SameFile()), or two outputs that are the same file. The first such
/// output in the order given, its own name first, then inputs, then the
/// outputs before it; nothing when every output may be written.
std::optional<OutputClash> FindOutputClash(const std::vector<std::filesystem::path>& inputs,
                                           const std::vector<std::filesystem::path>& outputs);

/// The message for a clash, naming the output as given (UTF-8).
std::string OutputClashText(const OutputClash& clash);

} // namespace quendral
