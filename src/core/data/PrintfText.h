#pragma once

#include <string>

// Lets the compiler check the arguments against the literal format. MinGW's
// C++ runtime formats as C99 does (%zu included), not as the Microsoft one.
#if defined(__MINGW32__)
#define QUENDRAL_PRINTF_FORMAT(formatIndex, firstArgument)                                         \
    __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#elif defined(__GNUC__)
#define QUENDRAL_PRINTF_FORMAT(formatIndex, firstArgument)                                         \
    __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define QUENDRAL_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

namespace quendral {

/// printf-style formatting into a std::string, of any length. `format` must
/// be a literal of the program: texts from files are appended, never used as
/// the format.
std::string PrintfText(const char* format, ...) QUENDRAL_PRINTF_FORMAT(1, 2);

/// As PrintfText(), appending to `out`.
void AppendPrintf(std::string& out, const char* format, ...) QUENDRAL_PRINTF_FORMAT(2, 3);

} // namespace quendral
