#pragma once

#include "GbkText.h"

#include <cstdint>
#include <vector>

namespace quendral {

/// The one loaded experiment. Written only by ParseDataFile() and the
/// kinematics derivation; everything else reads it.
///
/// Units: times in s, displacements in m, velocities in m/s, accelerations in
/// m/s²; diameters and the pendulum length in 丝 (0.01 mm), masses in 0.01 g,
/// the rail angle in radians. After a load all seven series hold exactly
/// sampleCount values.
struct ExperimentRecord {
    GbkText school;
    GbkText className;
    GbkText teacher;
    GbkText students;
    GbkText testDate;
    GbkText testTime;
    GbkText experimentName;
    /// Ball description; for a collision "ball 1#ball 2".
    GbkText ballText;

    std::int32_t ballDiameter1 = 0;
    /// Ball 2's diameter and mass change only when a collision record loads.
    std::int32_t ballDiameter2 = 0;
    std::int32_t ballMass1 = 0;
    std::int32_t ballMass2 = 0;
    std::int32_t pendulumLength = 0;
    double railAngle = 0.0;

    /// Number of samples; below 1 nothing is loaded.
    std::int32_t sampleCount = 0;
    /// sampleCount / 2, truncated: the middle sample.
    std::int32_t halfCount = 0;

    std::vector<double> time;
    std::vector<double> disp1;
    std::vector<double> disp2;
    std::vector<double> vel1;
    std::vector<double> vel2;
    std::vector<double> acc1;
    std::vector<double> acc2;

    /// Largest minus smallest displacement over both balls of the last
    /// collision record, before the shift to a common zero.
    double dispSpan = 1.5;
};

} // namespace quendral
