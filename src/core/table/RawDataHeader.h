#pragma once

#include "core/data/ExperimentRecord.h"

#include <cstdint>

namespace quendral {

/// What the raw-data table copies from the record when it is opened: the
/// eight header texts and the ball and apparatus parameters, in the record's
/// units. The samples are not copied; they are read from the record itself.
struct RawDataHeader {
    GbkText school;
    GbkText className;
    GbkText teacher;
    GbkText students;
    GbkText testDate;
    GbkText testTime;
    GbkText experimentName;
    GbkText ballText;

    std::int32_t ballDiameter1 = 0;
    std::int32_t ballDiameter2 = 0;
    std::int32_t ballMass1 = 0;
    std::int32_t ballMass2 = 0;
    std::int32_t pendulumLength = 0;
    double railAngle = 0.0;
};

/// A copy of the record's header texts and parameters.
RawDataHeader CopyRawDataHeader(const ExperimentRecord& record);

/// True when the header names the two-ball collision experiment: the table
/// and the export then carry ball 2's displacement as well.
bool IsMomentum(const RawDataHeader& header);

/// Number of samples the table lists and the export writes: `sampleCount`,
/// but never more than the series hold (time and disp1, and disp2 when
/// `twoBalls`), and 0 for a negative count.
std::int32_t RawSampleCount(const ExperimentRecord& samples, bool twoBalls);

} // namespace quendral
