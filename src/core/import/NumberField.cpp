/*
 * Reads table cells as numbers, with their missing marks and limits, and gives the whole
 * microseconds the data-file writer stores for a time.
 */
#include "NumberField.h"

#include "FieldSplitter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quendral {
namespace {

bool IsMissingMark(std::string_view field)
{
    return field.empty() || field == "NaN" || field == "nan" || field == "NAN" || field == "-nan";
}

} // namespace

NumberStatus ParseNumberField(std::string_view field, bool decimalComma, double& value)
{
    field = Trim(field);
    if (IsMissingMark(field))
        return NumberStatus::Missing;
    // std::from_chars accepts no leading '+', so it is dropped here; a lone "+" is then refused.
    if (field.front() == '+')
        field.remove_prefix(1);
    if (field.empty())
        return NumberStatus::NotNumber;
    char small[64];
    std::string large;
    std::string_view text = field;
    // Every comma becomes '.', so "1,5" reads as 1.5, while "1,2,3" becomes "1.2.3", stops at the
    // second point and fails the end check. Fields of 64 bytes or more are copied to the heap.
    if (decimalComma && field.find(',') != std::string_view::npos) {
        char* copy = small;
        if (field.size() >= sizeof small) {
            large.assign(field);
            copy = large.data();
        } else {
            field.copy(small, field.size());
        }
        for (std::size_t k = 0; k < field.size(); ++k)
            if (copy[k] == ',')
                copy[k] = '.';
        text = std::string_view(copy, field.size());
    }
    double parsed = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (end != text.data() + text.size())
        return NumberStatus::NotNumber;
    if (error == std::errc::result_out_of_range) {
        // Overflow is not finite; underflow reads as the tiny value it is.
        const std::string copy(text);
        parsed = std::strtod(copy.c_str(), nullptr);
    } else if (error != std::errc()) {
        return NumberStatus::NotNumber;
    }
    // Text such as "inf" parses to infinity and is refused here.
    if (!std::isfinite(parsed))
        return NumberStatus::NotFinite;
    if (std::fabs(parsed) > kLargestImportValue)
        return NumberStatus::TooLarge;
    value = parsed;
    return NumberStatus::Ok;
}

double WrittenMicroseconds(double seconds)
{
    const double product = seconds * 1e6;
    const double fraction = product - std::floor(product);
    // Away from a half the product's rounding error cannot change the
    // result; near one only the printed text tells.
    if (std::fabs(fraction - 0.5) > 1e-3)
        return std::nearbyint(product);
    char text[64];
    std::snprintf(text, sizeof text, "%f", seconds);
    return std::nearbyint(std::strtod(text, nullptr) * 1e6);
}

} // namespace quendral
