#pragma once

#include "RecordHeader.h"

#include <cstdint>
#include <vector>

namespace quendral {

/// The one loaded experiment: the header of its data file (RecordHeader)
/// and its samples. Written only by ParseDataFile() and the kinematics
/// derivation; everything else reads it.
///
/// Units: times in s, displacements in m, velocities in m/s, accelerations in
/// m/s²; the header's as RecordHeader says. After a load all seven series
/// hold exactly sampleCount values.
struct ExperimentRecord : RecordHeader {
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
