#pragma once

#include <string>

namespace quendral {

/// printf-style formatting into a std::string, of any length. `format` must
/// be a literal of the program: texts from files are appended, never used as
/// the format.
std::string PrintfText(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// As PrintfText(), appending to `out`.
void AppendPrintf(std::string& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

} // namespace quendral
