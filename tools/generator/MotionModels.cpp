/*
 * Integrates one-dimensional motions for the generator. SampleMotion steps a state through an
 * AccelerationLaw with classical fourth-order Runge–Kutta, taking kStepsPerSample substeps per
 * sample interval and keeping the states from firstSample on. Derivative turns a state into its
 * rate (velocity, acceleration), and Advance builds the trial states that the four stages
 * evaluate. Slide gives a closed-form braked motion, and SphereDragPerMass gives the drag constant
 * that a law can use.
 */
#include "MotionModels.h"

#include <cmath>

namespace quendral::generator {
namespace {

// Small enough that the integration error stays far below the sensor's
// 0.1 mm resolution over the longest record.
constexpr int kStepsPerSample = 20;

MotionState Derivative(const MotionState& state, const AccelerationLaw& law)
{
    return {state.velocity, law(state)};
}

MotionState Advance(const MotionState& state, const MotionState& rate, double step)
{
    return {state.position + rate.position * step, state.velocity + rate.velocity * step};
}

MotionState RungeKuttaStep(const MotionState& state, const AccelerationLaw& law, double step)
{
    const MotionState k1 = Derivative(state, law);
    const MotionState k2 = Derivative(Advance(state, k1, step / 2), law);
    const MotionState k3 = Derivative(Advance(state, k2, step / 2), law);
    const MotionState k4 = Derivative(Advance(state, k3, step), law);
    return {
        state.position + step / 6 * (k1.position + 2 * k2.position + 2 * k3.position + k4.position),
        state.velocity + step / 6 * (k1.velocity + 2 * k2.velocity + 2 * k3.velocity + k4.velocity),
    };
}

} // namespace

std::vector<MotionState> SampleMotion(MotionState start, const AccelerationLaw& law,
                                      double interval, int firstSample, int count)
{
    std::vector<MotionState> samples;
    samples.reserve(static_cast<size_t>(count));
    const double step = interval / kStepsPerSample;
    MotionState state = start;
    // Samples before firstSample are still integrated, so the returned states start at time
    // firstSample·interval, not 0; for example, firstSample 2 and count 3 give the states at 2, 3
    // and 4 intervals.
    for (int sample = 0; sample < firstSample + count; ++sample) {
        if (sample >= firstSample)
            samples.push_back(state);
        for (int i = 0; i < kStepsPerSample; ++i)
            state = RungeKuttaStep(state, law, step);
    }
    return samples;
}

MotionState Slide(MotionState start, double deceleration, double elapsed)
{
    const double speed = std::fabs(start.velocity);
    // With no speed or no braking the ball keeps its velocity unchanged for the whole elapsed
    // time.
    if (speed == 0.0 || deceleration <= 0.0)
        return {start.position + start.velocity * elapsed, start.velocity};
    const double direction = start.velocity > 0 ? 1.0 : -1.0;
    // Braking lasts only until the speed reaches zero at speed/deceleration; for example, 0.5 m/s
    // braked at 0.25 m/s² stops after 2 s, and any later elapsed time leaves it at rest there.
    const double moving = std::fmin(elapsed, speed / deceleration);
    return {
        start.position + start.velocity * moving - direction * deceleration * moving * moving / 2,
        direction * (speed - deceleration * moving),
    };
}

double SphereDragPerMass(double diameter, double mass)
{
    constexpr double kAirDensity = 1.20; // kg/m³ at about 20 °C
    constexpr double kDragCoefficient = 0.47;
    constexpr double kPi = 3.141592653589793;
    // The cross-section π·d²/4 is the area that faces the air.
    const double area = kPi * diameter * diameter / 4;
    return 0.5 * kAirDensity * kDragCoefficient * area / mass;
}

} // namespace quendral::generator
