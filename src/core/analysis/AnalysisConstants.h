#pragma once

namespace quendral {

// The analyses work with these rounded values, not with full-precision π:
// the printed results of a pendulum or a Newton check depend on them.
inline constexpr double kPi = 3.1415926;
inline constexpr double kTwoPi = 6.2831852;
inline constexpr double kHalfPi = 1.5707963;
inline constexpr double kSixPi = 18.8495556;
/// kTwoPi squared, as the pendulum law uses it.
inline constexpr double kTwoPiSquared = 39.47841625749904;

/// Gravitational acceleration of the Newton and energy checks, m/s².
inline constexpr double kGravity = 9.8;

/// Masses are stored in 0.01 g; dividing by this gives kg. Lengths in
/// 0.01 mm divided by it give m.
inline constexpr double kStoredUnitsPerSiUnit = 100000.0;

} // namespace quendral
