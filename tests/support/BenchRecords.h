#pragma once

#include "core/data/ExperimentKind.h"
#include "core/data/ExperimentRecord.h"

#include <cmath>
#include <cstddef>

// The long records the benchmarks time: built here beside the tests' record
// builders, so a benchmark and a test never disagree on what a record is.
namespace quendral::testing {

/// The header texts and ball 1 of every benchmark record.
inline void FillBenchHeader(ExperimentRecord& record, ExperimentKind kind)
{
    record.school = GbkText::FromUtf8("第一中学");
    record.className = GbkText::FromUtf8("高一(3)班");
    record.teacher = GbkText::FromUtf8("王老师");
    record.students = GbkText::FromUtf8("李明");
    record.testDate = GbkText::FromUtf8("2024-05-10");
    record.testTime = GbkText::FromUtf8("10:30:15");
    record.experimentName = KindName(kind);
    record.ballText = GbkText::FromUtf8("钢球A#钢球B");
    record.ballDiameter1 = 2000;
    record.ballMass1 = 3300;
}

/// A collision record of `samples` samples at 2 kHz, every series full.
inline ExperimentRecord LongRecord(int samples)
{
    ExperimentRecord record;
    FillBenchHeader(record, ExperimentKind::MomentumConservation);
    record.ballDiameter2 = 2500;
    record.ballMass2 = 6400;
    record.sampleCount = samples;
    record.halfCount = samples / 2;
    for (int i = 0; i < samples; ++i) {
        const double t = i * 0.0005;
        record.time.push_back(t);
        record.disp1.push_back(0.6 - 0.3 * t + 0.001 * std::sin(i));
        record.disp2.push_back(0.2 * t);
    }
    return record;
}

/// A loaded-looking record of `samples` samples of the given kind over 2 s: a
/// ball accelerating from rest, a second ball for the collision.
inline ExperimentRecord ReportRecord(ExperimentKind kind, int samples)
{
    ExperimentRecord record;
    FillBenchHeader(record, kind);
    record.ballMass2 = 6400;
    record.railAngle = 0.05;
    record.sampleCount = samples;
    record.halfCount = samples / 2;
    const double step = 2.0 / samples;
    for (int i = 0; i < samples; ++i) {
        const double t = i * step;
        record.time.push_back(t);
        record.disp1.push_back(0.05 + 0.2 * t + 0.15 * t * t + 0.0005 * std::sin(i));
        record.disp2.push_back(t < 1.0 ? 0.8 : 0.8 + 0.3 * (t - 1.0));
    }
    for (auto* series : {&record.vel1, &record.vel2, &record.acc1, &record.acc2})
        series->assign(static_cast<std::size_t>(samples), 0.0);
    return record;
}

} // namespace quendral::testing
