#include "RangeArgument.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace quendral {
namespace {

// The white space a time may have around it: the ASCII blanks and the
// Unicode separators (no-break, en, em, thin, ideographic space, ...), in
// UTF-8.
constexpr std::string_view kSpaces[] = {" ",
                                        "\t",
                                        "\n",
                                        "\v",
                                        "\f",
                                        "\r",
                                        "\xC2\x85",
                                        "\xC2\xA0",
                                        "\xE1\x9A\x80",
                                        "\xE2\x80\x80",
                                        "\xE2\x80\x81",
                                        "\xE2\x80\x82",
                                        "\xE2\x80\x83",
                                        "\xE2\x80\x84",
                                        "\xE2\x80\x85",
                                        "\xE2\x80\x86",
                                        "\xE2\x80\x87",
                                        "\xE2\x80\x88",
                                        "\xE2\x80\x89",
                                        "\xE2\x80\x8A",
                                        "\xE2\x80\xA8",
                                        "\xE2\x80\xA9",
                                        "\xE2\x80\xAF",
                                        "\xE2\x81\x9F",
                                        "\xE3\x80\x80"};

std::string_view Trimmed(std::string_view text)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool SameLetters(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (size_t k = 0; k < text.size(); ++k)
        if ((text[k] | 0x20) != lower[k])
            return false;
    return true;
}

// Digits with at most one point among or around them and at least one digit,
// then an optional exponent with at least one digit.
bool IsDecimal(std::string_view text)
{
    size_t at = 0;
    size_t digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (IsDigit(text[at]))
            ++digits;
        else if (text[at] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (at == text.size())
        return true;
    if (text[at] != 'e' && text[at] != 'E')
        return false;
    if (++at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    if (at == text.size())
        return false;
    for (; at < text.size(); ++at)
        if (!IsDigit(text[at]))
            return false;
    return true;
}

// A time as a command-line number: a sign, then a decimal or "inf" in any
// case; "nan" in any case without a sign. Nothing for any other text, and for
// a decimal beyond a double or so small that it would read as zero.
std::optional<double> ParseTime(std::string_view text)
{
    const bool negative = text.starts_with('-');
    const bool sign = negative || text.starts_with('+');
    const std::string_view magnitude = text.substr(sign ? 1 : 0);
    if (SameLetters(magnitude, "inf"))
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (!sign && SameLetters(magnitude, "nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (!IsDecimal(magnitude))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
    if (error != std::errc() || end != magnitude.data() + magnitude.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::variant<FitRange, std::string> ParseRange(std::string_view text)
{
    const std::string shown = "--range " + std::string(text) + ": ";
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos)
        return shown + "应为 T1:T2,即两个以秒为单位的时刻,以冒号分开";
    const std::string_view parts[2] = {text.substr(0, colon), text.substr(colon + 1)};
    double times[2] = {};
    for (int k = 0; k < 2; ++k) {
        const std::optional<double> time = ParseTime(Trimmed(parts[k]));
        if (!time)
            return shown + "\"" + std::string(parts[k]) + "\" 不是数";
        if (!std::isfinite(*time))
            return shown + "\"" + std::string(parts[k]) + "\" 不是有限的数";
        times[k] = *time;
    }
    if (!(times[0] < times[1]))
        return shown + "起点 " + std::string(Trimmed(parts[0])) + " 秒应早于终点 " +
               std::string(Trimmed(parts[1])) + " 秒";
    return FitRange{times[0], times[1]};
}

} // namespace quendral
