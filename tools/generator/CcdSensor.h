#pragma once

#include "RigNoise.h"

#include <cstdint>

namespace quendral::generator {

/// The linear CCD as the rig's software reads it: the true position plus a
/// little Gaussian noise, rounded to the sensor's resolution.
class CcdSensor {
public:
    /// `resolution` and `noiseDeviation` in metres; `seed` fixes the noise.
    CcdSensor(double resolution, double noiseDeviation, std::uint32_t seed);

    /// One reading of a ball at `position` metres: a whole number of
    /// resolution steps.
    double Read(double position);

private:
    double m_resolution;
    double m_noiseDeviation;
    RigNoise m_noise;
};

} // namespace quendral::generator
