#pragma once

#include <optional>

namespace quendral {

/// A value range and where its zero line sits.
struct RangeWithRatio {
    double maximum;
    double minimum;
    /// Fraction of the plot height from the top at which value 0 lies,
    /// rounded to one decimal.
    double ratio;
};

/// maximum / (maximum − minimum), or 0.5 when the two are equal, rounded to
/// one decimal (trunc(ratio·10 + 0.5) / 10).
double ZeroLineRatio(double maximum, double minimum);

/// Range of the 3·count values of a, then b, then c (a value replaces the
/// maximum only when strictly greater, the minimum only when strictly
/// smaller); with `includeZero` widened to contain 0. Nothing when count < 1.
std::optional<RangeWithRatio> RangeOfSeries(const double* a, const double* b, const double* c,
                                            int count, bool includeZero);

} // namespace quendral
