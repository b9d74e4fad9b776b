#pragma once

#include <cstdint>
#include <random>

namespace quendral::generator {

/// Deterministic noise source for the simulated rig.
///
/// std::mt19937's output sequence is fixed by the C++ standard, but the
/// standard library's distributions are not: each library may map the raw
/// numbers differently. Uniform and Gaussian values are therefore derived
/// here from the raw 32-bit outputs, so a seed gives the same values on every
/// platform and compiler.
class RigNoise {
public:
    explicit RigNoise(std::uint32_t seed);

    /// Uniform in the open interval (0, 1).
    double Uniform();
    /// Standard normal (mean 0, deviation 1), by the Box–Muller transform.
    double Gaussian();

private:
    std::mt19937 m_engine;
    bool m_hasSpare = false;
    double m_spare = 0.0;
};

} // namespace quendral::generator
