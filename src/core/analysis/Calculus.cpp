#include "core/analysis/Calculus.h"

#include "core/analysis/LeastSquares.h"

#include <algorithm>

namespace quendral {

LineFit TangentAt(const double* times, const double* values, int count, int index)
{
    if (index < 0 || index >= count) {
        LineFit failed;
        failed.failed = true;
        return failed;
    }
    const int first = std::max(0, index - kTangentHalfWidth);
    const int last = std::min(count - 1, index + kTangentHalfWidth);
    return FitLine(values + first, times + first, last - first + 1);
}

double TrapezoidArea(const double* times, const double* values, SampleSpan span)
{
    double area = 0.0;
    for (int i = span.first + 1; i < span.first + span.count; ++i)
        area += (times[i] - times[i - 1]) * (values[i] + values[i - 1]) / 2;
    return area;
}

} // namespace quendral
