/*
 * Checks FittedCurve, which is built from a fit by named constructors and evaluated with At.
 * RangeAt must give exactly what FindMaxMin gives over At's values at the same times. An empty
 * curve, or no times, gives the default range. Velocity and acceleration curves must be the
 * derivatives of the curve above them.
 */
#include "core/analysis/FittedCurve.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quendral;

namespace {

// ParabolaFit is {c0, c1, c2, failed}, and SineFit is {offset, amplitude, frequency, phase}.
const ParabolaFit kParabola{0.02, -0.3, 4.9, false};
const SineFit kSine{0.2, 0.05, 0.7, 1.1};

struct NamedCurve {
    const char* name;
    FittedCurve curve;
};

std::vector<NamedCurve> Curves()
{
    return {{"constant", FittedCurve::Constant(-2.5)},
            {"parabola displacement", FittedCurve::ParabolaDisplacement(kParabola)},
            {"parabola velocity", FittedCurve::ParabolaVelocity(kParabola)},
            {"sine displacement", FittedCurve::SineDisplacement(kSine)},
            {"sine velocity", FittedCurve::SineVelocity(kSine)},
            {"sine acceleration", FittedCurve::SineAcceler(kSine)}};
}

} // namespace

// The range decides the overlay's zero line and scale: it must be exactly
// the one a stored series of the same values would give.
TEST(FittedCurve, RangeAtIsTheRangeOfTheValuesAtTheTimes)
{
    const std::vector<std::vector<double>> timeSets = {
        {0.5},
        {0.0, 0.01, 0.02, 0.5, 1.7, 3.0},
        {2.0, 0.1, 1.3, 0.0, 2.9}, // out of order, as a damaged file may hold
    };
    for (const NamedCurve& c : Curves()) {
        for (const std::vector<double>& times : timeSets) {
            std::vector<double> values;
            for (const double t : times)
                values.push_back(c.curve.At(t));
            const int n = static_cast<int>(times.size());
            // Both settings of FindMaxMin's flag are compared, so RangeAt must pass the flag
            // through unchanged.
            for (const bool zero : {false, true}) {
                const MaxMin expected = FindMaxMin(values.data(), n, zero);
                const MaxMin actual = c.curve.RangeAt(times.data(), n, zero);
                // The check is exact equality, so RangeAt has to reach the same doubles as At, not
                // merely close ones.
                EXPECT_EQ(actual.maximum, expected.maximum) << c.name << " n=" << n << " " << zero;
                EXPECT_EQ(actual.minimum, expected.minimum) << c.name << " n=" << n << " " << zero;
            }
        }
    }
}

TEST(FittedCurve, NoCurveOrNoTimesGiveTheDefaultRange)
{
    const double times[] = {0.0, 1.0};
    // An empty curve yields 1.0 as both maximum and minimum, whatever the times. A real curve with
    // a count of 0 also gives a maximum of 1.0.
    const MaxMin none = FittedCurve{}.RangeAt(times, 2, true);
    EXPECT_EQ(none.maximum, 1.0);
    EXPECT_EQ(none.minimum, 1.0);
    const MaxMin noTimes = FittedCurve::Constant(3.0).RangeAt(times, 0, true);
    EXPECT_EQ(noTimes.maximum, 1.0);
    EXPECT_TRUE(FittedCurve{}.empty());
    EXPECT_FALSE(FittedCurve::Constant(0.0).empty());
}

// Velocity and acceleration are the derivatives of the displacement: a
// central difference of the curve above agrees with the curve below.
TEST(FittedCurve, VelocityAndAccelerationAreTheDerivatives)
{
    const struct {
        const char* name;
        FittedCurve outer;
        FittedCurve inner;
    } cases[] = {
        {"parabola x→v", FittedCurve::ParabolaDisplacement(kParabola),
         FittedCurve::ParabolaVelocity(kParabola)},
        {"sine x→v", FittedCurve::SineDisplacement(kSine), FittedCurve::SineVelocity(kSine)},
        {"sine v→a", FittedCurve::SineVelocity(kSine), FittedCurve::SineAcceler(kSine)},
    };
    // The central difference (f(t+h) - f(t-h))/2h has a truncation error that grows with h² and a
    // rounding error that grows with 1/h. At h = 1e-5 the tolerance of 1e-6·(1 + |slope|) covers
    // both.
    constexpr double h = 1e-5;
    for (const auto& c : cases) {
        for (const double t : {0.0, 0.37, 1.25, 2.8}) {
            const double slope = (c.outer.At(t + h) - c.outer.At(t - h)) / (2 * h);
            EXPECT_NEAR(c.inner.At(t), slope, 1e-6 * (1 + std::abs(slope))) << c.name << " " << t;
        }
    }
}
