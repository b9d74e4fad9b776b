#pragma once

#include <cstddef>
#include <string>

namespace quendral {

/// Why an input was refused.
struct ImportRefusal {
    /// The input line at fault, counted from 1; 0 when no one line is.
    std::size_t line = 0;
    /// The reason, UTF-8, in the words the interface uses.
    std::string reason;
};

/// "第 N 行: reason", or the reason alone when no line is at fault.
std::string RefusalText(const ImportRefusal& refusal);

} // namespace quendral
