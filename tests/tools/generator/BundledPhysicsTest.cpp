// The analyses of the program, run on the bundled files, must recover what
// the physical models put in.

#include "BundledSlot.h"

#include "core/analysis/Analyses.h"
#include "core/analysis/Collision.h"
#include "core/analysis/EnergyCheck.h"
#include "core/analysis/LeastSquares.h"
#include "core/analysis/NewtonCheck.h"
#include "core/analysis/SineEstimate.h"
#include "core/data/DataFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace quendral {
namespace {

using testing::LoadedSlot;
using testing::LoadSlot;

constexpr double kStandardGravity = 9.8;

double RelativeError(double value, double expected)
{
    return std::fabs(value - expected) / std::fabs(expected);
}

LoadedSlot MustLoad(int slot)
{
    LoadedSlot loaded = LoadSlot(slot);
    EXPECT_TRUE(loaded.loaded) << "slot " << slot;
    return loaded;
}

TEST(BundledLinearMotion, UniformMotionGivesTheModelsVelocity)
{
    const auto loaded = MustLoad(0);
    const LineFit fit = FitLine(loaded.record);
    ASSERT_FALSE(fit.failed);
    EXPECT_LT(RelativeError(fit.slope, loaded.model.velocity), 0.02)
        << fit.slope << " vs " << loaded.model.velocity;
}

TEST(BundledLinearMotion, ParabolaGivesTheModelsAcceleration)
{
    for (int slot : {1, 2, 3}) {
        const auto loaded = MustLoad(slot);
        const ParabolaFit fit = FitParabola(loaded.record);
        ASSERT_FALSE(fit.failed);
        EXPECT_LT(RelativeError(2 * fit.c2, loaded.model.acceleration), 0.02)
            << "slot " << slot << ": " << 2 * fit.c2 << " vs " << loaded.model.acceleration;
    }
    // The accelerated run speeds up, the other two slow down.
    EXPECT_GT(MustLoad(1).model.acceleration, 0);
    EXPECT_LT(MustLoad(2).model.acceleration, 0);
    EXPECT_LT(MustLoad(3).model.acceleration, 0);
}

TEST(BundledLinearMotion, OtherExperimentTurnsWithinTheRecord)
{
    // Up the incline and back: the displacement peaks well inside the record.
    const auto loaded = MustLoad(3);
    const auto& s = loaded.record.disp1;
    const auto peak = std::max_element(s.begin(), s.end()) - s.begin();
    EXPECT_GT(peak, loaded.record.sampleCount / 4);
    EXPECT_LT(peak, loaded.record.sampleCount * 3 / 4);
}

// Largest speed between neighbouring raw samples, m/s.
double FastestStep(const ExperimentRecord& record)
{
    double fastest = 0.0;
    for (int i = 0; i + 1 < record.sampleCount; ++i)
        fastest = std::fmax(fastest, std::fabs(record.disp1[i + 1] - record.disp1[i]) /
                                         (record.time[i + 1] - record.time[i]));
    return fastest;
}

TEST(BundledPendulum, SineEstimateGivesGAndThePeriodOfTheString)
{
    for (int slot = 4; slot < 8; ++slot) {
        const auto loaded = MustLoad(slot);
        const SineEstimate estimate = EstimateSine(
            loaded.record.disp1.data(), loaded.record.time.data(), loaded.record.sampleCount);
        ASSERT_TRUE(estimate.measured()) << "slot " << slot;
        const SineFit& sine = estimate.sine;
        // At least five full periods, each passage leaving samples in the
        // centre band: read on the sample grid, as the rig's files always were.
        EXPECT_GE(estimate.crossings.times.size(), 5u) << "slot " << slot;
        EXPECT_FALSE(estimate.crossings.interpolated) << "slot " << slot;
        const double g = PendulumGravity(loaded.record.pendulumLength, sine.frequency);
        EXPECT_LT(RelativeError(g, kStandardGravity), 0.02) << "slot " << slot << ": g " << g;
        EXPECT_LT(RelativeError(1 / sine.frequency, loaded.model.pendulumPeriod), 0.01)
            << "slot " << slot;
        std::printf("slot %d: T %.5f s, g %.4f m/s²\n", slot, 1 / sine.frequency, g);
    }
}

TEST(BundledPendulum, TwoRecordsHoldGlitchesForTheDespiking)
{
    // A glitch moves faster than the 3 m/s the despiking looks for; the swing
    // itself never does.
    for (int slot : {4, 6})
        EXPECT_LT(FastestStep(MustLoad(slot).record), 1.0) << "slot " << slot;
    for (int slot : {5, 7})
        EXPECT_GT(FastestStep(MustLoad(slot).record), 3.0) << "slot " << slot;
}

// Stray light can strike anywhere, also next to the centre, where a wrong
// reading (or what despiking leaves of it) could pass for a passage. Glitches
// of 1-30 cm at random samples, in either direction, never move the period
// by more than half a percent.
TEST(BundledPendulum, GlitchesAnywhereLeaveThePeriod)
{
    std::mt19937 random(20261217);
    for (int slot = 4; slot < 8; ++slot) {
        const auto loaded = MustLoad(slot);
        const ExperimentRecord& record = loaded.record;
        const int count = record.sampleCount;
        const SineEstimate clean = EstimateSine(record.disp1.data(), record.time.data(), count);
        ASSERT_TRUE(clean.measured()) << "slot " << slot;
        std::uniform_int_distribution<int> where(2, count - 3);
        std::uniform_real_distribution<double> size(0.01, 0.30);
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<double> y = record.disp1;
            for (int g = 0; g < 6; ++g)
                y[static_cast<std::size_t>(where(random))] +=
                    (trial + g) % 2 ? size(random) : -size(random);
            const SineEstimate glitched = EstimateSine(y.data(), record.time.data(), count);
            ASSERT_TRUE(glitched.measured()) << "slot " << slot << ", trial " << trial;
            EXPECT_LT(RelativeError(glitched.sine.frequency, clean.sine.frequency), 0.005)
                << "slot " << slot << ", trial " << trial;
        }
    }
}

TEST(BundledFreeFall, ParabolaGivesG)
{
    for (int slot = 8; slot < 12; ++slot) {
        const auto loaded = MustLoad(slot);
        const ParabolaFit fit = FitParabola(loaded.record);
        ASSERT_FALSE(fit.failed);
        EXPECT_LT(RelativeError(2 * fit.c2, kStandardGravity), 0.02)
            << "slot " << slot << ": " << 2 * fit.c2;
    }
}

TEST(BundledCollision, ImpactFoundWhereTheModelPutIt)
{
    for (int slot = 12; slot < 16; ++slot) {
        const auto loaded = MustLoad(slot);
        const ExperimentRecord& record = loaded.record;
        const double impact = loaded.model.impactTime;
        // Inside the samples the analysis leaves out of its fits.
        const int h = record.halfCount;
        EXPECT_GT(impact, record.time[h - 5]) << "slot " << slot;
        EXPECT_LT(impact, record.time[h + 9]) << "slot " << slot;

        FitResults results;
        ASSERT_TRUE(FitCollision(record, results)) << "slot " << slot;
        for (double found : {results.collisionTime1, results.collisionTime2}) {
            EXPECT_GT(found, 0.0) << "slot " << slot;
            EXPECT_LE(found, record.time.back()) << "slot " << slot;
            EXPECT_NEAR(found, impact, 0.010) << "slot " << slot;
        }
    }
}

TEST(BundledCollision, MomentumTableConservesMomentum)
{
    int elastic = 0;
    for (int slot = 12; slot < 16; ++slot) {
        const auto loaded = MustLoad(slot);
        FitResults results;
        ASSERT_TRUE(FitCollision(loaded.record, results));
        const auto cells =
            MomentumTableCells(results, loaded.record.ballMass1, loaded.record.ballMass2);
        // Momentum row, system before and after.
        const double before = std::atof(cells[3 * 6 + 4].c_str());
        const double after = std::atof(cells[3 * 6 + 5].c_str());
        EXPECT_LT(RelativeError(before, loaded.model.momentumBefore), 0.05) << "slot " << slot;
        if (loaded.model.elastic) {
            ++elastic;
            EXPECT_LT(RelativeError(after, before), 0.05) << "slot " << slot;
        }
    }
    EXPECT_EQ(elastic, 2);
}

TEST(BundledNewton, ThreeRecordsVerifyTheLawAndOneDoesNot)
{
    int verified = 0;
    const std::string verdictClause = ",基本验证了牛顿第二定律F=ma";
    for (int slot = 16; slot < 20; ++slot) {
        const auto loaded = MustLoad(slot);
        const ParabolaFit fit = FitParabola(loaded.record);
        ASSERT_FALSE(fit.failed);
        const NewtonValues values =
            ComputeNewtonValues(fit, loaded.record.ballMass1, loaded.record.railAngle);
        EXPECT_LT(RelativeError(values.measuredAcceleration, -loaded.model.acceleration), 0.02)
            << "slot " << slot;
        const bool passes = NewtonVerdictText(values).find(verdictClause) != std::string::npos;
        EXPECT_EQ(passes, loaded.model.newtonVerified) << "slot " << slot;
        verified += passes;
    }
    EXPECT_EQ(verified, 3);
}

TEST(BundledEnergy, FittedKineticEnergyAtTheEndMatchesTheModel)
{
    for (int slot = 20; slot < 24; ++slot) {
        const auto loaded = MustLoad(slot);
        const ExperimentRecord& record = loaded.record;
        const ParabolaFit fit = FitParabola(record);
        const EnergySeries energy = ComputeEnergySeries(record.time.data(), record.disp1.data(),
                                                        record.sampleCount, fit, record.ballMass1);
        ASSERT_FALSE(energy.kinetic.empty());
        EXPECT_LT(RelativeError(energy.kinetic.back(), loaded.model.finalKineticEnergy), 0.03)
            << "slot " << slot << ": " << energy.kinetic.back() << " vs "
            << loaded.model.finalKineticEnergy;
    }
}

// The energy records start high and slow and end low and fast, so the
// potential energy the analysis scales from the displacement turns into the
// kinetic energy and their sum stays flat.
TEST(BundledEnergy, MechanicalEnergyStaysFlatWhilePotentialTurnsKinetic)
{
    struct Case {
        int slot;
        double spread; // (Emax − Emin) / Emax, as the generator's README lists it
    };
    const Case cases[] = {{20, 0.0084}, {21, 0.0116}, {22, 0.0077}, {23, 0.0116}};
    for (const Case& c : cases) {
        const auto loaded = MustLoad(c.slot);
        FitResults results;
        const auto analysis = AnalyseEnergy(loaded.record, results);
        ASSERT_TRUE(analysis.has_value());
        const EnergySeries& e = analysis->energy;
        ASSERT_FALSE(e.mechanical.empty()) << "slot " << c.slot;
        ASSERT_TRUE(e.scaleDefined) << "slot " << c.slot;

        const auto [lowest, highest] =
            std::minmax_element(e.mechanical.begin(), e.mechanical.end());
        const double spread = (*highest - *lowest) / *highest;
        EXPECT_LE(spread, 0.05) << "slot " << c.slot;
        EXPECT_NEAR(spread, c.spread, 0.0005) << "slot " << c.slot;
        // Nearly all potential at the first sample, nearly all kinetic at the last.
        EXPECT_LT(e.kinetic.front(), 0.05 * e.mechanical.front()) << "slot " << c.slot;
        EXPECT_LT(e.potential.back(), 0.05 * e.mechanical.back()) << "slot " << c.slot;
    }
}

} // namespace
} // namespace quendral
