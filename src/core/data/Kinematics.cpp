#include "Kinematics.h"

#include "ExperimentKind.h"

#include <algorithm>

namespace quendral {
namespace {

// The comparisons are written so that a NaN never becomes the maximum but may
// become the minimum, as the range rule requires.
void Widen(MaxMin& range, double value)
{
    if (value > range.maximum)
        range.maximum = value;
    if (!(value >= range.minimum))
        range.minimum = value;
}

void Differentiate(const std::vector<double>& time, const std::vector<double>& values,
                   std::vector<double>& slopes, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        slopes[i] = (values[i + 1] - values[i]) / (time[i + 1] - time[i]);
    if (n > 1)
        slopes[n - 1] = slopes[n - 2];
}

SeriesRange CombinedRange(const std::vector<double>& first, const std::vector<double>& second,
                          int n)
{
    const MaxMin a = FindMaxMin(first.data(), n, true);
    const MaxMin b = FindMaxMin(second.data(), n, true);
    return {a.maximum > b.maximum ? a.maximum : b.maximum,
            a.minimum > b.minimum ? b.minimum : a.minimum};
}

} // namespace

MaxMin FindMaxMin(const double* values, int count, bool includeZero)
{
    MaxMin range{1.0, 1.0};
    if (count <= 0)
        return range;
    range = {values[0], values[0]};
    for (int i = 1; i < count; ++i)
        Widen(range, values[i]);
    if (includeZero) {
        if (!(range.maximum >= 0.0))
            range.maximum = 0.0;
        if (range.minimum > 0.0)
            range.minimum = 0.0;
    }
    return range;
}

void DeriveKinematics(ExperimentRecord& record, SeriesRange& velocityRange,
                      SeriesRange& accelerRange)
{
    // Size every series to the sample count, so a record assembled by hand
    // (a tool, a test) derives as safely as one the parser filled.
    const int n = std::max(record.sampleCount, 0);
    for (auto* series : {&record.time, &record.disp1, &record.disp2, &record.vel1, &record.vel2,
                         &record.acc1, &record.acc2})
        series->resize(static_cast<size_t>(n), 0.0);

    if (IsMomentum(record)) {
        const MaxMin ball1 = FindMaxMin(record.disp1.data(), n, false);
        const MaxMin ball2 = FindMaxMin(record.disp2.data(), n, false);
        MaxMin all{ball1.maximum, ball1.maximum};
        Widen(all, ball1.minimum);
        Widen(all, ball2.maximum);
        Widen(all, ball2.minimum);
        for (int i = 0; i < n; ++i) {
            record.disp1[i] -= all.minimum;
            record.disp2[i] -= all.minimum;
        }
        record.dispSpan = all.maximum - all.minimum;
    }

    Differentiate(record.time, record.disp1, record.vel1, n);
    Differentiate(record.time, record.disp2, record.vel2, n);
    Differentiate(record.time, record.vel1, record.acc1, n);
    Differentiate(record.time, record.vel2, record.acc2, n);

    if (n > 10) {
        velocityRange = CombinedRange(record.vel1, record.vel2, n);
        accelerRange = CombinedRange(record.acc1, record.acc2, n);
    }
}

} // namespace quendral
