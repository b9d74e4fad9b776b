#include "CcdSensor.h"

#include <cmath>

namespace quendral::generator {

CcdSensor::CcdSensor(double resolution, double noiseDeviation, std::uint32_t seed)
    : m_resolution(resolution), m_noiseDeviation(noiseDeviation), m_noise(seed)
{
}

double CcdSensor::Read(double position)
{
    const double noisy = position + m_noiseDeviation * m_noise.Gaussian();
    // Scaling the whole step count keeps readings like 0.1234 exact to the
    // last printed decimal instead of accumulating 0.0001 steps.
    return static_cast<double>(std::llround(noisy / m_resolution)) * m_resolution;
}

} // namespace quendral::generator
