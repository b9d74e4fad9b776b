#pragma once

#include "core/data/ExperimentKind.h"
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

/// A record of `kind` (MakeRecord()) with the parameters every analysis
/// needs: 50 g balls, a 993 mm pendulum, a 0.05 rad rail.
inline ExperimentRecord AnalysableRecord(ExperimentKind kind,
                                         const std::function<double(double)>& disp1,
                                         const std::function<double(double)>& disp2,
                                         int count = 400, double step = 0.01)
{
    ExperimentRecord record = MakeRecord(ToUtf8(KindName(kind)), count, step, disp1, disp2);
    record.ballMass1 = 5000;
    record.ballMass2 = 5000;
    record.pendulumLength = 99300;
    record.railAngle = 0.05;
    return record;
}

} // namespace quendral::testing
