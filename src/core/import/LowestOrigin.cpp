#include "LowestOrigin.h"

#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"

#include <algorithm>

namespace quendral {

double MoveOriginToLowestPosition(ExperimentRecord& record)
{
    const int count = UsableSampleCount(record);
    if (count < 1 || IsMomentum(record))
        return 0.0;
    const auto first = record.disp1.begin();
    const double lowest = *std::min_element(first, first + count);
    // A table with a non-finite value is refused before it gets here; a NaN
    // lowest position would compare false and move nothing.
    if (!(lowest < 0.0))
        return 0.0;
    for (auto it = first; it != first + count; ++it)
        *it -= lowest;
    return -lowest;
}

std::string OriginMovedText(double distance)
{
    if (distance == 0.0)
        return {};
    return PrintfText("位移原点已移到最低位置：每个位移加上 %f 米", distance);
}

} // namespace quendral
