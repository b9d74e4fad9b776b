/*
 * Builds a long momentum-conservation record in memory for the table benchmarks, with fixed header
 * texts, two balls, and three filled series.
 */
#pragma once

#include "data/ExperimentKind.h"
#include "data/ExperimentRecord.h"

#include <cmath>

namespace quendral::bench {

/// A collision record of `samples` samples, every series full.
inline ExperimentRecord LongRecord(int samples)
{
    ExperimentRecord record;
    record.school = GbkText::FromUtf8("第一中学");
    record.className = GbkText::FromUtf8("高一(3)班");
    record.teacher = GbkText::FromUtf8("王老师");
    record.students = GbkText::FromUtf8("李明");
    record.testDate = GbkText::FromUtf8("2024-05-10");
    record.testTime = GbkText::FromUtf8("10:30:15");
    record.experimentName = KindName(ExperimentKind::MomentumConservation);
    record.ballText = GbkText::FromUtf8("钢球A#钢球B");
    record.ballDiameter1 = 2000;
    record.ballMass1 = 3300;
    record.ballDiameter2 = 2500;
    record.ballMass2 = 6400;
    record.sampleCount = samples;
    // The half count is taken as half the samples, for example 500,000 of 1,000,000.
    record.halfCount = samples / 2;
    for (int i = 0; i < samples; ++i) {
        // Samples are 0.0005 apart, so sample 1,000 has t = 0.5.
        const double t = i * 0.0005;
        record.time.push_back(t);
        // Series 1 decreases linearly with a small sine ripple, and series 2 increases linearly.
        record.disp1.push_back(0.6 - 0.3 * t + 0.001 * std::sin(i));
        record.disp2.push_back(0.2 * t);
    }
    return record;
}

} // namespace quendral::bench
