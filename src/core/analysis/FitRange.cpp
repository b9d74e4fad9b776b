/*
 * Turns a chosen pair of times into a range and the range into sample indices. SamplesInRange
 * bisects the non-decreasing time series, and FitSpan falls back to every sample when no range is
 * chosen. CutToRange finds the span on the time series and cuts every other series of a copied
 * record by that same span.
 */
#include "core/analysis/FitRange.h"

#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"

#include <algorithm>

namespace quendral {

FitRange MakeFitRange(double a, double b)
{
    return a <= b ? FitRange{a, b} : FitRange{b, a};
}

SampleSpan SamplesInRange(const double* times, int count, const FitRange& range)
{
    // The negated test also rejects a range holding NaN, since any comparison with NaN is false.
    if (count <= 0 || !(range.t1 <= range.t2))
        return {};
    const double* end = times + count;
    const double* low = std::lower_bound(times, end, range.t1);
    // Searching from low keeps high ≥ low, so the count is never negative; e.g. times 0, 0.1, 0.2,
    // 0.3 and range 0.1–0.2 give first 1, count 2.
    const double* high = std::upper_bound(low, end, range.t2);
    return SampleSpan{static_cast<int>(low - times), static_cast<int>(high - low)};
}

SampleSpan FitSpan(const ExperimentRecord& record, int count, const std::optional<FitRange>& range)
{
    if (!range || count <= 0)
        return SampleSpan{0, std::max(count, 0)};
    return SamplesInRange(record.time.data(), count, *range);
}

std::string FitRangeText(const FitRange& range)
{
    return PrintfText("拟合区间: %.3f–%.3f s", range.t1, range.t2);
}

bool RangeApplies(const ExperimentRecord& record)
{
    return !IsMomentum(record);
}

ExperimentRecord CutToRange(const ExperimentRecord& record, const FitRange& range)
{
    ExperimentRecord cut = record;
    const int n = UsableSampleCount(record);
    const SampleSpan span = SamplesInRange(record.time.data(), n, range);
    for (std::vector<double>* series :
         {&cut.time, &cut.disp1, &cut.disp2, &cut.vel1, &cut.vel2, &cut.acc1, &cut.acc2}) {
        if (series->size() < static_cast<std::size_t>(span.first + span.count)) {
            series->clear();
            continue;
        }
        const auto begin = series->begin() + span.first;
        *series = std::vector<double>(begin, begin + span.count);
    }
    cut.sampleCount = span.count;
    cut.halfCount = span.count / 2;
    return cut;
}

} // namespace quendral
