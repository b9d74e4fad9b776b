/*
 * Builds the raw-data table's view of a record: a by-value copy of its header texts and
 * parameters, the test for the two-ball experiment and the number of sample rows. IsMomentum
 * compares the whole experiment name byte for byte with the collision kind's name, so any other
 * text counts as a single-ball record.
 */
#include "RawDataHeader.h"

#include "core/data/ExperimentKind.h"
#include "core/data/SampleCount.h"

#include <algorithm>

namespace quendral {

RawDataHeader CopyRawDataHeader(const ExperimentRecord& record)
{
    // Every field is copied, so later edits to the record do not reach a header already taken.
    RawDataHeader header;
    header.school = record.school;
    header.className = record.className;
    header.teacher = record.teacher;
    header.students = record.students;
    header.testDate = record.testDate;
    header.testTime = record.testTime;
    header.experimentName = record.experimentName;
    header.ballText = record.ballText;
    header.ballDiameter1 = record.ballDiameter1;
    header.ballDiameter2 = record.ballDiameter2;
    header.ballMass1 = record.ballMass1;
    header.ballMass2 = record.ballMass2;
    header.pendulumLength = record.pendulumLength;
    header.railAngle = record.railAngle;
    return header;
}

bool IsMomentum(const RawDataHeader& header)
{
    return header.experimentName == KindName(ExperimentKind::MomentumConservation);
}

std::int32_t RawSampleCount(const ExperimentRecord& samples, bool twoBalls)
{
    // A single-ball record passes only time and disp1, so a short or empty disp2 never lowers its
    // count.
    return twoBalls ? UsableSampleCount(samples)
                    : UsableSampleCount(samples, {&samples.time, &samples.disp1});
}

} // namespace quendral
