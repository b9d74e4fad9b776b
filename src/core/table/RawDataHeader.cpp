#include "RawDataHeader.h"

#include "data/ExperimentKind.h"

#include <algorithm>

namespace quendral {

RawDataHeader CopyRawDataHeader(const ExperimentRecord& record)
{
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
    size_t available = std::min(samples.time.size(), samples.disp1.size());
    if (twoBalls)
        available = std::min(available, samples.disp2.size());
    if (samples.sampleCount <= 0)
        return 0;
    return static_cast<std::int32_t>(std::min(static_cast<size_t>(samples.sampleCount), available));
}

} // namespace quendral
