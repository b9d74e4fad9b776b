#pragma once

#include <string_view>

namespace quendral {

/// Beyond this a value is no measurement of the rig, and its "%f" text
/// alone would run to hundreds of digits.
inline constexpr double kLargestImportValue = 1e9;

enum class NumberStatus {
    Ok,
    /// An empty cell or one a tool marks as missing ("NaN", "nan"): the row
    /// may be left out.
    Missing,
    NotNumber,
    /// Infinite, or a number too large to be a double.
    NotFinite,
    /// Finite but beyond kLargestImportValue.
    TooLarge,
};

/// Reads one field as a number: blanks around it and a leading '+' are
/// allowed, exponents too; with `decimalComma` a comma is read as the
/// decimal point. `value` is set only when Ok.
NumberStatus ParseNumberField(std::string_view field, bool decimalComma, double& value);

/// The whole microseconds the data-file writer prints for `seconds` (its
/// text is "%f" of the value): the exact decimal value rounded, not the
/// rounded product `seconds * 1e6`, which differs near half a microsecond.
double WrittenMicroseconds(double seconds);

} // namespace quendral
