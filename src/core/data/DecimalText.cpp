#include "core/data/DecimalText.h"

#include "core/data/PrintfText.h"

#include <string_view>

namespace quendral {

std::string DecimalText(double value, int decimals)
{
    std::string text = PrintfText("%.*f", decimals, value);
    // Decided on the text printf made, so that the rounding is printf's.
    if (!text.empty() && text.front() == '-' &&
        std::string_view(text).substr(1).find_first_not_of("0.") == std::string_view::npos)
        text.erase(0, 1);
    return text;
}

} // namespace quendral
