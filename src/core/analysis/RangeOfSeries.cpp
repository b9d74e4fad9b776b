#include "core/analysis/RangeOfSeries.h"

#include <algorithm>
#include <cmath>

namespace quendral {

double ZeroLineRatio(double maximum, double minimum)
{
    const double ratio = maximum == minimum ? 0.5 : maximum / (maximum - minimum);
    return std::trunc(ratio * 10 + 0.5) / 10;
}

std::optional<RangeWithRatio> RangeOfSeries(const double* a, const double* b, const double* c,
                                            int count, bool includeZero)
{
    if (count < 1)
        return std::nullopt;
    double maximum = a[0];
    double minimum = a[0];
    const double* seen[3] = {};
    int seenCount = 0;
    for (const double* series : {a, b, c}) {
        // A series given again changes neither end: one pass each.
        if (std::find(seen, seen + seenCount, series) != seen + seenCount)
            continue;
        seen[seenCount++] = series;
        for (int i = 0; i < count; ++i) {
            if (series[i] > maximum)
                maximum = series[i];
            if (series[i] < minimum)
                minimum = series[i];
        }
    }
    if (includeZero) {
        if (maximum < 0)
            maximum = 0;
        if (minimum > 0)
            minimum = 0;
    }
    return RangeWithRatio{maximum, minimum, ZeroLineRatio(maximum, minimum)};
}

} // namespace quendral
