/*
 * Supplies the GBK helper and two fixed records shared by the table tests. The stored exports
 * data/one_ball.csv and data/momentum.csv are written from these records, so changing a field
 * changes the expected files.
 */
#pragma once

#include "core/data/ExperimentKind.h"
#include "core/data/ExperimentRecord.h"

namespace quendral::testing {

// Records hold GBK text, so UTF-8 source literals are converted before they are stored or
// compared.
inline GbkText Gbk(const char* utf8)
{
    return GbkText::FromUtf8(utf8);
}

/// A small one-ball record; data/one_ball.csv is its export.
inline ExperimentRecord OneBallRecord()
{
    ExperimentRecord record;
    record.school = Gbk("第一中学");
    record.className = Gbk("高一(3)班");
    record.teacher = Gbk("王老师");
    record.students = Gbk("李明,张华");
    record.testDate = Gbk("2024-05-10");
    record.testTime = Gbk("10:30:15");
    record.experimentName = KindName(ExperimentKind::NewtonSecondLaw);
    record.ballText = Gbk("钢球#铝球");
    record.ballDiameter1 = 2500;
    record.ballMass1 = 6400;
    // Ball 2 is not part of a one-ball export.
    record.ballDiameter2 = 99;
    record.ballMass2 = 77;
    record.pendulumLength = 0;
    record.railAngle = 0.1;
    record.sampleCount = 3;
    record.halfCount = 1;
    record.time = {0.0, 0.02, 0.04};
    // The last value has more than six decimals; the round-trip test expects it back as -0.012346.
    record.disp1 = {0.1, 0.10196, -0.0123456789};
    // Filled even though a one-ball export leaves disp2 out.
    record.disp2 = {9.0, 9.0, 9.0};
    return record;
}

/// A small collision record, displacements already at their common zero;
/// data/momentum.csv is its export.
inline ExperimentRecord MomentumRecord()
{
    ExperimentRecord record;
    record.school = Gbk("第二中学");
    record.className = Gbk("高二(1)班");
    record.teacher = Gbk("赵老师");
    record.students = Gbk("陈静");
    record.testDate = Gbk("2024-06-01");
    record.testTime = Gbk("14:05:00");
    record.experimentName = KindName(ExperimentKind::MomentumConservation);
    record.ballText = Gbk("钢球A#钢球B");
    record.ballDiameter1 = 2000;
    record.ballMass1 = 3300;
    record.ballDiameter2 = 2500;
    record.ballMass2 = 6400;
    record.pendulumLength = 100000;
    record.railAngle = 0.523599;
    record.sampleCount = 2;
    record.halfCount = 1;
    // Two samples 1 ms apart; the cell and export tests expect the second time as 0.001000.
    record.time = {0.0, 0.001};
    record.disp1 = {0.5, 0.499};
    record.disp2 = {0.0, 0.001};
    return record;
}

} // namespace quendral::testing
