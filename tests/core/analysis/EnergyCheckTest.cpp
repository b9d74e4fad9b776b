/*
 * Checks ComputeEnergySeries, which turns sample times, ball 1's measured displacements, a
 * parabola fit and a ball mass into kinetic, potential and mechanical energy at each sample.
 * Potential follows the fitted displacement, scaled so that the largest measured displacement
 * gives the largest kinetic energy. The tests pin that scale and the chart top, and what happens
 * when the scale cannot be set or the fit or samples are missing.
 */
#include "core/analysis/EnergyCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quendral {
namespace {

TEST(EnergySeries, PotentialIsScaledToTheLargestKineticEnergy)
{
    // m = 0.05 kg moving at 2 m/s: KEmax = 0.1 J; the measured maximum is 0.5 m.
    const double times[] = {0.0, 0.1, 0.2};
    const double disp1[] = {0.1, 0.5, 0.3};
    // With c2 = 0 the fitted velocity is c1 = 2 at every time, so every sample's kinetic energy
    // equals KEmax.
    const ParabolaFit fit{0.5, 2.0, 0.0};
    const EnergySeries e = ComputeEnergySeries(times, disp1, 3, fit, 5000);
    ASSERT_TRUE(e.scaleDefined);
    EXPECT_NEAR(e.kineticMax, 0.1, 1e-12);
    EXPECT_NEAR(e.k1, 0.2040816, 1e-6);
    EXPECT_NEAR(e.displacementMax, 0.5, 0.0);
    // k is k1 divided by displacementMax: 0.2040816 / 0.5 = 0.4081633.
    EXPECT_NEAR(e.k, 0.4081633, 1e-6);
    for (int i = 0; i < 3; ++i) {
        const double s = 0.5 + 2.0 * times[i];
        EXPECT_NEAR(e.kinetic[i], 0.1, 1e-12);
        EXPECT_NEAR(e.potential[i], e.kineticMax * s / e.displacementMax, 1e-12) << i;
        EXPECT_DOUBLE_EQ(e.mechanical[i], e.kinetic[i] + e.potential[i]);
    }
    EXPECT_NEAR(e.potential[0], 0.1, 1e-12); // S = Smax gives PE = KEmax
    // At t = 0.2 the fit gives S = 0.9, so the largest potential is 0.1·0.9/0.5 = 0.18 J. The top
    // is 1.5 times the largest mechanical energy, 1.5·0.28 = 0.42.
    EXPECT_NEAR(e.valueTop, 1.5 * (0.1 + 0.1 * 0.9 / 0.5), 1e-12);
}

TEST(EnergySeries, NegativeFittedDisplacementGivesNegativePotential)
{
    const double times[] = {0.0, 0.2};
    const double disp1[] = {0.2, 0.4};
    // The fit S(t) = -0.2 + t sets the sign, not the positive measured values, so S(0) = -0.2
    // gives negative potential.
    const EnergySeries e = ComputeEnergySeries(times, disp1, 2, ParabolaFit{-0.2, 1.0, 0.0}, 5000);
    EXPECT_LT(e.potential[0], 0.0);
    EXPECT_EQ(e.potential[1], 0.0); // S(0.2) = 0
}

TEST(EnergySeries, UndefinedScaleLeavesPotentialAtZero)
{
    struct Case {
        const char* name;
        int ballMass;
        double disp1[3];
    };
    // Mass 0, or a largest measured displacement of 0, leaves the scale undefined. Potential must
    // then stay zero and no value may turn NaN or infinite.
    const Case cases[] = {
        {"mass 0", 0, {0.1, 0.5, 0.3}},
        {"largest displacement 0", 5000, {0.0, -0.2, -0.4}},
    };
    const double times[] = {0.0, 0.1, 0.2};
    for (const Case& c : cases) {
        const EnergySeries e =
            ComputeEnergySeries(times, c.disp1, 3, ParabolaFit{0.5, 2.0, 1.0}, c.ballMass);
        EXPECT_FALSE(e.scaleDefined) << c.name;
        EXPECT_EQ(e.k1, 0.0) << c.name;
        EXPECT_EQ(e.k, 0.0) << c.name;
        ASSERT_EQ(e.potential.size(), 3u) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e.potential[i], 0.0) << c.name;
            EXPECT_EQ(e.mechanical[i], e.kinetic[i]) << c.name;
            EXPECT_TRUE(std::isfinite(e.kinetic[i])) << c.name;
        }
        EXPECT_TRUE(std::isfinite(e.valueTop)) << c.name;
    }
}

TEST(EnergySeries, FailedFitOrNoSamplesGiveNoSeries)
{
    const double times[] = {0.1, 0.1};
    const double disp1[] = {0.2, 0.4};
    ParabolaFit failed;
    failed.failed = true;
    // Either a fit marked failed or a count of 0 is enough for an empty series.
    EXPECT_TRUE(ComputeEnergySeries(times, disp1, 2, failed, 5000).kinetic.empty());
    EXPECT_TRUE(ComputeEnergySeries(times, disp1, 0, ParabolaFit{}, 5000).kinetic.empty());
}

} // namespace
} // namespace quendral
