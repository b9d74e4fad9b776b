#pragma once

#include "ExperimentRecord.h"

namespace quendral {

/// Largest and smallest value of a series.
struct MaxMin {
    double maximum;
    double minimum;
};

/// Value range a velocity or acceleration pane scales to. Starts at ±1 and
/// changes only when a record of more than 10 samples is loaded.
struct SeriesRange {
    double seriesMax = 1.0;
    double seriesMin = -1.0;
};

/// Range of the first `count` values; (1, 1) when count ≤ 0. With
/// includeZero the range is widened to contain 0. A NaN can become the
/// minimum but never the maximum.
MaxMin FindMaxMin(const double* values, int count, bool includeZero);

/// Derives vel1/vel2/acc1/acc2 by forward differences from time and the
/// displacements (every series is first sized to sampleCount, missing values
/// reading as 0); for a collision record first shifts both displacements to a
/// common zero and sets dispSpan. Updates both pane ranges when sampleCount > 10.
void DeriveKinematics(ExperimentRecord& record, SeriesRange& velocityRange,
                      SeriesRange& accelerRange);

} // namespace quendral
