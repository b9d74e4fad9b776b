#pragma once

#include "data/ExperimentRecord.h"

#include <algorithm>

namespace quendral {

/// The record's sampleCount, but never more than its time, disp1 and disp2
/// series hold, so an analysis never reads past a series. Below 0 gives 0.
inline int UsableSampleCount(const ExperimentRecord& record)
{
    const std::size_t held =
        std::min({record.time.size(), record.disp1.size(), record.disp2.size()});
    if (record.sampleCount < 1)
        return 0;
    return static_cast<std::size_t>(record.sampleCount) < held ? record.sampleCount
                                                               : static_cast<int>(held);
}

} // namespace quendral
