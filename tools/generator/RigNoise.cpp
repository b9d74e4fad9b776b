/*
 * Turns the raw 32-bit outputs of one mt19937 into uniform and standard-normal values; Gaussian
 * makes normals in pairs and keeps the second one for the next call.
 */
#include "RigNoise.h"

#include <cmath>

namespace quendral::generator {

RigNoise::RigNoise(std::uint32_t seed) : m_engine(seed)
{
}

double RigNoise::Uniform()
{
    // The half-step offset keeps 0 and 1 out, so log() below stays finite.
    constexpr double kSpan = 4294967296.0;
    return (static_cast<double>(m_engine()) + 0.5) / kSpan;
}

double RigNoise::Gaussian()
{
    // The sine half of the previous pair is returned before any new uniforms are drawn.
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
    constexpr double kTwoPi = 6.283185307179586;
    const double radius = std::sqrt(-2.0 * std::log(Uniform()));
    const double angle = kTwoPi * Uniform();
    m_spare = radius * std::sin(angle);
    m_hasSpare = true;
    return radius * std::cos(angle);
}

} // namespace quendral::generator
