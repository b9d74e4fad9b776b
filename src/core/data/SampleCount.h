#pragma once

#include "core/data/ExperimentRecord.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace quendral {

/// The record's sampleCount, but never more than any of `series` holds, so
/// that an operation reading those series never reads past one; 0 when
/// sampleCount is below 1.
inline int UsableSampleCount(const ExperimentRecord& record,
                             std::initializer_list<const std::vector<double>*> series)
{
    if (record.sampleCount < 1)
        return 0;
    std::size_t count = static_cast<std::size_t>(record.sampleCount);
    for (const std::vector<double>* held : series)
        count = std::min(count, held->size());
    return static_cast<int>(count);
}

/// The samples an analysis may read: never more than the time, disp1 and
/// disp2 series hold.
inline int UsableSampleCount(const ExperimentRecord& record)
{
    return UsableSampleCount(record, {&record.time, &record.disp1, &record.disp2});
}

} // namespace quendral
