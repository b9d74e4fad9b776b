#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// The program keeps every file name as UTF-8 text. A std::filesystem::path
// built from a narrow string takes the system's narrow encoding instead, which
// on Windows is the ANSI code page and cannot hold every character; these
// convert through char8_t so that a name such as 实验数据 survives everywhere.

/// The path named by UTF-8 text.
std::filesystem::path PathFromUtf8(std::string_view utf8);

/// The UTF-8 text of a path.
std::string PathToUtf8(const std::filesystem::path& path);

/// The command-line arguments after the program name, as UTF-8 text. On
/// Windows they come from the wide command line, since `argv` holds them in
/// the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

/// Makes a console program's output UTF-8 text, as every message and file
/// name it prints is: on Windows the console is switched to UTF-8.
void UseUtf8Console();

} // namespace quendral
