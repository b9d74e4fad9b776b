#pragma once

#include "core/data/ExperimentRecord.h"
#include "core/data/GbkText.h"

#include <functional>
#include <string_view>
#include <vector>

namespace quendral::testing {

/// A loaded-looking record: `count` samples at t = start + i·step, ball 1 at
/// s1(t) and ball 2 at s2(t) (0 when not given), derived series zeroed.
inline ExperimentRecord MakeRecord(std::string_view kindUtf8, int count, double step,
                                   const std::function<double(double)>& s1,
                                   const std::function<double(double)>& s2 = {}, double start = 0.0)
{
    ExperimentRecord record;
    record.experimentName = GbkText::FromUtf8(kindUtf8);
    record.sampleCount = count;
    record.halfCount = count / 2;
    const auto n = static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = start + static_cast<double>(i) * step;
        record.time.push_back(t);
        record.disp1.push_back(s1(t));
        record.disp2.push_back(s2 ? s2(t) : 0.0);
    }
    for (auto* series : {&record.vel1, &record.vel2, &record.acc1, &record.acc2})
        series->assign(n, 0.0);
    return record;
}

} // namespace quendral::testing
