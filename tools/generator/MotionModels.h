#pragma once

#include <functional>
#include <vector>

namespace quendral::generator {

/// Position (m, or rad for a pendulum angle) and its rate of change.
struct MotionState {
    double position = 0.0;
    double velocity = 0.0;
};

/// Acceleration of a one-dimensional motion as a function of its state.
using AccelerationLaw = std::function<double(const MotionState&)>;

/// Integrates position'' = law(state) from `start` at time 0 with the
/// classical Runge–Kutta method, several steps per sample interval, and
/// returns the states at times (firstSample + i)·interval, i = 0 … count−1.
std::vector<MotionState> SampleMotion(MotionState start, const AccelerationLaw& law,
                                      double interval, int firstSample, int count);

/// A ball sliding on a rail that brakes it with a constant `deceleration`
/// (m/s², ≥ 0) while it moves: its state `elapsed` seconds after `start`.
/// Once stopped it stays at rest.
MotionState Slide(MotionState start, double deceleration, double elapsed);

/// Air drag per unit mass of a sphere, c in a = −c·v·|v| (1/m): ½·ρ·Cd·A / m
/// for still air at room temperature and a smooth sphere (Cd ≈ 0.47).
double SphereDragPerMass(double diameter, double mass);

} // namespace quendral::generator
