#pragma once

#include "core/data/ExperimentRecord.h"

#include <optional>
#include <string>

namespace quendral {

/// A time range of a recording chosen for fitting, s, with t1 ≤ t2.
struct FitRange {
    double t1 = 0.0;
    double t2 = 0.0;
    friend bool operator==(const FitRange&, const FitRange&) = default;
};

/// The range between two times given in either order.
FitRange MakeFitRange(double a, double b);

/// A run of consecutive samples: indices first … first + count − 1.
struct SampleSpan {
    int first = 0;
    int count = 0;
    friend bool operator==(const SampleSpan&, const SampleSpan&) = default;
};

/// The samples i < count with t1 ≤ times[i] ≤ t2. The times must not
/// decrease (as every loaded record's do); found by bisection. Empty (count 0)
/// when no sample lies in the range or count ≤ 0.
SampleSpan SamplesInRange(const double* times, int count, const FitRange& range);

/// The samples an analysis fits: those of `range` among the first `count`
/// samples of the record, or all `count` samples without a range.
SampleSpan FitSpan(const ExperimentRecord& record, int count, const std::optional<FitRange>& range);

/// "拟合区间: 0.120–0.480 s", the times with three decimals.
std::string FitRangeText(const FitRange& range);

/// Whether a range limits the fit of this record's analysis: every kind but
/// the collision, whose fits take the samples either side of its collision
/// sample whatever is chosen.
bool RangeApplies(const ExperimentRecord& record);

/// A copy of the record holding only the samples of `range` (every series cut
/// alike, sampleCount and halfCount set from the samples kept; the header
/// texts and ball data unchanged). Used where a whole computation takes a
/// record, such as the result output; the times keep their values.
ExperimentRecord CutToRange(const ExperimentRecord& record, const FitRange& range);

} // namespace quendral
