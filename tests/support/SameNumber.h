#pragma once

#include <cmath>

namespace quendral::testing {

/// The same double: equal values of equal sign (0.0 is not -0.0), or both NaN.
inline bool SameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

/// Within `tolerance` of each other (absolute), or both NaN; an infinity is
/// near only the same infinity.
inline bool NearNumber(double a, double b, double tolerance)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::abs(a - b) <= tolerance;
}

} // namespace quendral::testing
