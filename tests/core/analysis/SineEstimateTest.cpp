#include "core/analysis/SineEstimate.h"

#include "core/analysis/AnalysisConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace quendral {
namespace {

struct Sampled {
    std::vector<double> t, y;
};

Sampled SampleSine(double offset, double amplitude, double frequency, double phase, double start,
                   double duration, double step)
{
    Sampled s;
    const int n = static_cast<int>(duration / step + 0.5) + 1;
    for (int i = 0; i < n; ++i) {
        const double t = start + i * step;
        s.t.push_back(t);
        s.y.push_back(offset + amplitude * std::sin(2 * std::numbers::pi * frequency * t + phase));
    }
    return s;
}

std::vector<int> Held(const CrossingList& crossings)
{
    return {crossings.begin(), crossings.begin() + CrossingCount(crossings)};
}

TEST(FitSine, CleanSineGivesItsParametersAndG)
{
    const Sampled s = SampleSine(0.2, 0.05, 0.5, 1.0, 0.0, 10.0, 0.001);
    SineFit sine;
    CrossingList crossings;
    ASSERT_TRUE(FitSine(s.y.data(), s.t.data(), static_cast<int>(s.t.size()), sine, crossings));
    EXPECT_NEAR(sine.offset, 0.2, 1e-6);
    EXPECT_NEAR(sine.amplitude, 0.05, 1e-6);
    EXPECT_NEAR(sine.frequency, 0.5, 1e-3);
    EXPECT_NEAR(sine.phase, 1.0, 0.01);
    EXPECT_NEAR(PendulumGravity(99300, sine.frequency), 9.8, 0.02);

    // Falling through the centre where 2·π·0.5·t + 1 = π (mod 2π).
    const std::vector<int> held = Held(crossings);
    ASSERT_EQ(held.size(), 5u);
    for (std::size_t k = 0; k < held.size(); ++k)
        EXPECT_NEAR(s.t[held[k]], (std::numbers::pi - 1) / std::numbers::pi + 2.0 * k, 0.002);
    EXPECT_EQ(crossings[5], -1);
}

// A record at ±10 mm that falls through the centre at the given times and
// rises back halfway between falls; each passage has two samples in the band.
Sampled StepRecord(const std::vector<double>& falls, double duration, double step)
{
    const double level = 0.01;
    const double inBand = 0.0002;
    Sampled s;
    const int n = static_cast<int>(duration / step + 0.5) + 1;
    for (int i = 0; i < n; ++i)
        s.t.push_back(i * step);
    s.y.assign(n, level);
    for (std::size_t k = 0; k < falls.size(); ++k) {
        const int fall = static_cast<int>(falls[k] / step + 0.5);
        const int rise =
            k + 1 < falls.size() ? static_cast<int>((falls[k] + falls[k + 1]) / 2 / step + 0.5) : n;
        for (int i = fall; i < rise && i < n; ++i)
            s.y[i] = -level;
        s.y[fall] = inBand;
        s.y[fall + 1] = -inBand;
        if (rise + 1 < n) {
            s.y[rise] = -inBand;
            s.y[rise + 1] = inBand;
        }
    }
    return s;
}

TEST(FitSine, PeriodIgnoresTheIntervalFromTheFirstCrossing)
{
    const Sampled s = StepRecord({0.3, 1.0, 2.0, 3.0}, 3.5, 0.01);
    SineFit sine;
    CrossingList crossings;
    ASSERT_TRUE(FitSine(s.y.data(), s.t.data(), static_cast<int>(s.t.size()), sine, crossings));
    EXPECT_EQ(Held(crossings), (std::vector<int>{30, 100, 200, 300}));
    EXPECT_NEAR(sine.frequency, 1.0, 1e-9);
    EXPECT_NEAR(sine.offset, 0.0, 1e-15);
    EXPECT_NEAR(sine.amplitude, 0.01, 1e-15);
}

TEST(FitSine, PhaseIsReducedOnlyOnceEachWay)
{
    // Times starting at 20 s put the second crossing far from t = 0: one
    // addition of 2·PI leaves the phase negative, yet the same curve.
    const Sampled s = SampleSine(0.2, 0.05, 0.5, 1.0, 20.0, 10.0, 0.001);
    SineFit sine;
    CrossingList crossings;
    ASSERT_TRUE(FitSine(s.y.data(), s.t.data(), static_cast<int>(s.t.size()), sine, crossings));
    EXPECT_LT(sine.phase, -kTwoPi);
    const double turns = (sine.phase - 1.0) / kTwoPi;
    EXPECT_NEAR(turns, std::round(turns), 0.01);
}

Sampled WithSample(Sampled s, std::size_t index, double value)
{
    s.y[index] = value;
    return s;
}

TEST(FitSine, WithoutAMeasuredPeriodLeavesTheFitUnchanged)
{
    struct Case {
        const char* name;
        Sampled samples;
        PeriodProblem problem;
        int crossingsFound;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"two periods: two downward crossings", SampleSine(0.2, 0.05, 0.5, 0.0, 0.0, 4.0, 0.001),
         PeriodProblem::TooFewCrossings, 2},
        {"constant record", SampleSine(0.2, 0.0, 0.5, 0.0, 0.0, 4.0, 0.001),
         PeriodProblem::TooFewCrossings, 0},
        {"single sample", SampleSine(0.2, 0.05, 0.5, 0.0, 0.0, 0.0, 0.001),
         PeriodProblem::TooFewCrossings, 0},
        // A swing the recording lost between the falls at 2 s and 4 s makes
        // one interval of two periods.
        {"intervals of one and two periods", StepRecord({0.3, 1.0, 2.0, 4.0, 5.0}, 5.5, 0.01),
         PeriodProblem::IntervalsDisagree, 5},
        {"a sample that is not a number",
         WithSample(SampleSine(0.2, 0.05, 0.5, 0.0, 0.0, 10.0, 0.001), 500, nan),
         PeriodProblem::NotFinite, 0},
        {"an infinite sample",
         WithSample(SampleSine(0.2, 0.05, 0.5, 0.0, 0.0, 10.0, 0.001), 500,
                    std::numeric_limits<double>::infinity()),
         PeriodProblem::NotFinite, 0},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.samples.t.size());
        EXPECT_EQ(EstimateSine(c.samples.y.data(), c.samples.t.data(), n).problem, c.problem)
            << c.name;
        const SineFit before{1.0, 2.0, 3.0, 4.0};
        SineFit sine = before;
        CrossingList crossings;
        EXPECT_FALSE(FitSine(c.samples.y.data(), c.samples.t.data(), n, sine, crossings)) << c.name;
        EXPECT_EQ(sine.offset, before.offset) << c.name;
        EXPECT_EQ(sine.frequency, before.frequency) << c.name;
        EXPECT_EQ(sine.phase, before.phase) << c.name;
        EXPECT_EQ(CrossingCount(crossings), c.crossingsFound) << c.name;
    }
    SineFit sine;
    CrossingList crossings;
    EXPECT_FALSE(FitSine(nullptr, nullptr, 0, sine, crossings));
}

TEST(FitSine, KeepsAtMostAThousandCrossings)
{
    // 1500 periods give 1500 downward passages; the first 1000 count.
    const Sampled s = SampleSine(0.0, 0.005, 50.0, std::numbers::pi / 2, 0.0, 30.0, 0.00005);
    SineFit sine;
    CrossingList crossings;
    ASSERT_TRUE(FitSine(s.y.data(), s.t.data(), static_cast<int>(s.t.size()), sine, crossings));
    EXPECT_EQ(CrossingCount(crossings), kMaxCrossings);
    EXPECT_NEAR(sine.frequency, 50.0, 0.01);
}

TEST(FitSine, CoarseSamplingFindsEveryPassage)
{
    // A 2.42 s swing of 0.41 m at 30 frames/s moves up to 3.5 cm a frame
    // near the centre, more than the band is wide (±2 cm): passages with
    // one sample in the band or none at all.
    const double period = 2.42;
    const Sampled s = SampleSine(0.0, 0.41, 1 / period, 0.3, 0.0, 60.0, 1.0 / 30);
    const SineEstimate estimate =
        EstimateSine(s.y.data(), s.t.data(), static_cast<int>(s.t.size()));
    ASSERT_TRUE(estimate.measured());
    EXPECT_TRUE(estimate.crossings.interpolated);
    // Falls through the centre where 2·π·t/T + 0.3 = π (mod 2π).
    const double first = (std::numbers::pi - 0.3) / (2 * std::numbers::pi) * period;
    const std::size_t expected = static_cast<std::size_t>((60.0 - first) / period) + 1;
    ASSERT_EQ(estimate.crossings.times.size(), expected);
    for (std::size_t k = 0; k < expected; ++k)
        EXPECT_NEAR(estimate.crossings.times[k], first + k * period, 0.002) << "crossing " << k;
    EXPECT_NEAR(1 / estimate.sine.frequency, period, 0.0005);
    // The construction line of each crossing stands on the nearest sample.
    for (std::size_t k = 0; k < expected; ++k)
        EXPECT_NEAR(s.t[estimate.crossings.samples[k]], estimate.crossings.times[k], 0.5 / 30);
}

// Only the wild samples are replaced, by the median of their windows: the
// samples around them keep their values and no part of the spikes.
TEST(DespikeSamples, ReplacesOnlyTheWildSamples)
{
    std::vector<double> t, y;
    for (int i = 0; i < 20; ++i) {
        t.push_back(i * 0.01);
        y.push_back(i * 0.001); // 0.1 m/s, far below the threshold
    }
    y[10] = 5.0;
    y[14] = -3.0; // two apart: the sample between them is no spike
    std::vector<double> expected = y;
    expected[10] = 0.011;
    expected[14] = 0.013;

    DespikeSamples(y.data(), t.data(), 20, 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_DOUBLE_EQ(y[i], expected[i]) << "sample " << i;
}

TEST(DespikeSamples, FirstTwoAndLastTwoSamplesAreNeverReplaced)
{
    const int n = 30;
    for (int wild : {0, 1, n - 2, n - 1}) {
        std::vector<double> t, y;
        for (int i = 0; i < n; ++i) {
            t.push_back(i * 0.01);
            y.push_back(0.1);
        }
        y[wild] = 5.0;
        DespikeSamples(y.data(), t.data(), n);
        EXPECT_EQ(y[wild], 5.0) << "sample " << wild;
    }
}

TEST(DespikeSamples, LeavesSlowRecordsAlone)
{
    const Sampled s = SampleSine(0.2, 0.05, 0.5, 1.0, 0.0, 4.0, 0.001);
    std::vector<double> y = s.y;
    DespikeSamples(y.data(), s.t.data(), static_cast<int>(y.size()));
    EXPECT_EQ(y, s.y);
}

TEST(DownwardCrossings, PassageRules)
{
    // max 1, min −1: centre 0, band ±0.05 with its edges outside; sample i
    // at i s.
    struct Case {
        const char* name;
        std::vector<double> y;
        std::vector<double> times;
        std::vector<int> samples;
        bool interpolated;
    };
    const Case cases[] = {
        {"two samples in the band: the first", {1, 1, 0.01, -0.01, -1}, {2}, {2}, false},
        {"midway sample, halved down", {1, 0.04, 0.0, -0.02, -0.04, -1}, {2}, {2}, false},
        {"several passages in order",
         {1, 0.01, -0.01, -1, -1, -0.01, 0.01, 1, 1, 0.02, -0.02, -1},
         {1, 9},
         {1, 9},
         false},
        // One sample alone beyond the band, between two that are not, is a
        // glitch: it neither makes a passage nor breaks one.
        {"a one-sample dip makes no passage", {1, 1, -1, 1, 1, 0.01, -0.01, -1}, {5}, {5}, false},
        {"a one-sample jump makes no passage",
         {1, 1, 0.01, -0.01, -1, -1, 1, -1, -1},
         {2},
         {2},
         false},
        {"a one-sample jump within a passage breaks nothing",
         {1, 1, 0.01, 1, -0.01, 0.02, -1, -1},
         {3},
         {3},
         false},
        {"rising through the band is no fall", {-1, -0.01, 0.01, 1}, {}, {}, false},
        {"leaving the band where it came in is no fall", {1, 0.01, 0.02, 1}, {}, {}, false},
        {"a record starting in the band was never above", {0.0, 0.01, -0.01, -1}, {}, {}, false},
        {"a record ending in the band adds nothing",
         {1, 1, 0.01, -0.01, -1, -1, 0.02, 1, 1, 0.01},
         {2},
         {2},
         false},
        // Interpolated: leaving 0.05 at 0.95 s, reaching −0.05 at 1.05 s.
        {"one sample in the band", {1, 0.0, -1}, {1.0}, {1}, true},
        {"band edges count as outside", {1, 0.05, -0.05, -1}, {1.5}, {1}, true},
        {"a step over the whole band", {1, -1}, {0.5}, {0}, true},
        // One coarse passage makes the whole record interpolated.
        {"dense and coarse passages", {1, 0.01, -0.01, -1, -1, 1, 1, -1}, {1.5, 6.5}, {1, 6}, true},
    };
    for (const Case& c : cases) {
        std::vector<double> t;
        for (std::size_t i = 0; i < c.y.size(); ++i)
            t.push_back(static_cast<double>(i));
        const CentreCrossings found =
            DownwardCrossings(c.y.data(), t.data(), static_cast<int>(c.y.size()), 1.0, -1.0);
        ASSERT_EQ(found.times.size(), c.times.size()) << c.name;
        for (std::size_t k = 0; k < c.times.size(); ++k)
            EXPECT_NEAR(found.times[k], c.times[k], 1e-12) << c.name << ", crossing " << k;
        EXPECT_EQ(Held(found.samples), c.samples) << c.name;
        if (!c.times.empty()) {
            EXPECT_EQ(found.interpolated, c.interpolated) << c.name;
        }
    }
}

} // namespace
} // namespace quendral
