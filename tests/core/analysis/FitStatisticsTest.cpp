#include "core/analysis/FitStatistics.h"
#include "TestRecords.h"
#include "core/analysis/FitQuality.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/LeastSquares.h"
#include "core/analysis/SineEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace quendral {
namespace {

// Expected values below were worked out apart from this code: the first line
// set by hand (Stt = 10, SSE = 3.6, SST = 10), the others in exact rational
// arithmetic from the normal equations and σ²·(XᵀX)⁻¹.

TEST(FitStatistics, LineAgainstWorkedValues)
{
    struct Case {
        const char* name;
        std::vector<double> t, s;
        double rSquared, interceptError, slopeError;
    };
    const Case cases[] = {
        {"exact line", {0.0, 0.1, 0.2, 0.3}, {0.01, 0.06, 0.11, 0.16}, 1.0, 0.0, 0.0},
        {"noisy, by hand",
         {0, 1, 2, 3, 4},
         {1, 3, 2, 5, 4},
         0.64,
         0.848528137423857,
         0.34641016151377546},
        {"late times",
         {10, 10.5, 11, 11.5, 12, 12.5},
         {1, 2.1, 2.9, 4.2, 4.8, 6.1},
         0.993820629632148,
         0.8871059215785753,
         0.07862768548781064},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.t.size());
        const LineFit fit = FitLine(c.s.data(), c.t.data(), n);
        const LineStatistics stats = ComputeLineStatistics(fit, c.s.data(), c.t.data(), n);
        EXPECT_NEAR(stats.rSquared, c.rSquared, 1e-12) << c.name;
        EXPECT_NEAR(stats.interceptError, c.interceptError, 1e-9) << c.name;
        EXPECT_NEAR(stats.slopeError, c.slopeError, 1e-9) << c.name;
    }
}

TEST(FitStatistics, ParabolaAgainstWorkedValues)
{
    const std::vector<double> noisy = {0.002, 0.048, 0.199, 0.437, 0.786, 1.226, 1.764};
    struct Case {
        const char* name;
        std::vector<double> t, s;
        double rSquared, c0Error, c1Error, c2Error;
    };
    const Case cases[] = {
        {"exact parabola",
         {0.0, 0.1, 0.2, 0.3, 0.4},
         {0.01, 0.0649, 0.2178, 0.4687, 0.8176},
         1.0,
         0.0,
         0.0,
         0.0},
        {"noisy fall",
         {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6},
         noisy,
         0.9999878102026387,
         0.002467015970854975,
         0.01925813725000775,
         0.030837699635687187},
        // The same samples two seconds later: c0 and c1 change and their
        // errors with them, c2's error does not.
        {"noisy fall, late times",
         {2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6},
         noisy,
         0.9999878102026387,
         0.16236685806727758,
         0.14195394042369539,
         0.030837699635687187},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.t.size());
        const ParabolaFit fit = FitParabola(c.s.data(), c.t.data(), n);
        const ParabolaStatistics stats = ComputeParabolaStatistics(fit, c.s.data(), c.t.data(), n);
        EXPECT_NEAR(stats.rSquared, c.rSquared, 1e-9) << c.name;
        EXPECT_NEAR(stats.c0Error, c.c0Error, 1e-7) << c.name;
        EXPECT_NEAR(stats.c1Error, c.c1Error, 1e-7) << c.name;
        EXPECT_NEAR(stats.c2Error, c.c2Error, 1e-7) << c.name;
    }
}

// No more samples than coefficients leaves no residual degree of freedom:
// the errors are unknown, not zero. A failed fit has no statistics at all.
TEST(FitStatistics, UndeterminedErrorsAreNotANumber)
{
    const std::vector<double> t = {0.0, 0.1, 0.2};
    const std::vector<double> s = {0.0, 0.2, 0.1};
    const LineStatistics line =
        ComputeLineStatistics(FitLine(s.data(), t.data(), 2), s.data(), t.data(), 2);
    EXPECT_DOUBLE_EQ(line.rSquared, 1.0);
    EXPECT_TRUE(std::isnan(line.slopeError) && std::isnan(line.interceptError));

    const ParabolaStatistics parabola =
        ComputeParabolaStatistics(FitParabola(s.data(), t.data(), 3), s.data(), t.data(), 3);
    EXPECT_NEAR(parabola.rSquared, 1.0, 1e-12);
    EXPECT_TRUE(std::isnan(parabola.c0Error) && std::isnan(parabola.c2Error));

    const ParabolaStatistics failed =
        ComputeParabolaStatistics(FitParabola(s.data(), t.data(), 2), s.data(), t.data(), 2);
    EXPECT_TRUE(std::isnan(failed.rSquared) && std::isnan(failed.c1Error));

    // Values that never vary are met exactly by the fit.
    const std::vector<double> flat = {0.3, 0.3, 0.3};
    EXPECT_DOUBLE_EQ(
        ComputeLineStatistics(FitLine(flat.data(), t.data(), 3), flat.data(), t.data(), 3).rSquared,
        1.0);
}

TEST(FitStatistics, PeriodFromTheSpreadOfCrossingIntervals)
{
    // On the rig's sample grid the interval from the first crossing is left
    // out, as the estimate's period leaves it out; interpolated crossings
    // keep it.
    CentreCrossings crossings;
    crossings.times = {1.0, 2.0, 3.1, 4.3};
    std::vector<double> intervals = CrossingIntervals(crossings);
    ASSERT_EQ(intervals.size(), 2u);
    EXPECT_NEAR(intervals[0], 1.1, 1e-12);
    EXPECT_NEAR(intervals[1], 1.2, 1e-12);
    crossings.interpolated = true;
    intervals = CrossingIntervals(crossings);
    ASSERT_EQ(intervals.size(), 3u);
    EXPECT_NEAR(intervals[0], 1.0, 1e-12);

    struct Case {
        const char* name;
        std::vector<double> intervals;
        double period, periodError;
    };
    // The sampling's limit: step/(√6·N).
    EXPECT_NEAR(PeriodResolution(0.01, 5), 0.000816496580927726, 1e-15);
    EXPECT_TRUE(std::isnan(PeriodResolution(0.01, 0)));

    const Case cases[] = {
        // s = 0.0158114, u = s/√5.
        {"five periods", {2.01, 1.99, 2.02, 1.98, 2.00}, 2.0, 0.007071067811865465},
        {"equal periods", {1.5, 1.5, 1.5}, 1.5, 0.0},
        {"one period", {1.7}, 1.7, NAN},
        {"none", {}, NAN, NAN},
    };
    for (const Case& c : cases) {
        const PeriodStatistics stats = ComputePeriodStatistics(c.intervals);
        EXPECT_EQ(stats.intervals, static_cast<int>(c.intervals.size())) << c.name;
        for (const auto& [got, want] :
             {std::pair{stats.period, c.period}, std::pair{stats.periodError, c.periodError}}) {
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got)) << c.name;
            else
                EXPECT_NEAR(got, want, 1e-12) << c.name;
        }
    }
}

// A small deterministic wobble on top of a model, ±0.3 mm.
double Wobble(double t)
{
    return 0.0003 * std::sin(97.0 * t) * std::cos(13.0 * t);
}

TEST(FitQuality, EachKindMeasuresItsFigure)
{
    struct Case {
        const char* kind;
        std::function<double(double)> s;
        const char* symbol;
        double value;
    };
    const Case cases[] = {
        {"匀速直线运动实验", [](double t) { return 0.02 + 0.5 * t + Wobble(t); }, "v", 0.5},
        {"匀加速直线运动实验", [](double t) { return 0.01 + 0.2 * t * t + Wobble(t); }, "a", 0.4},
        {"自由落体运动实验", [](double t) { return 4.9 * t * t + Wobble(t); }, "g", 9.8},
        // Down the rail: the displacement shrinks and a = −2·c2 is positive.
        {"牛顿第二定律实验", [](double t) { return 1.0 - 0.6 * t * t + Wobble(t); }, "a", 1.2},
        {"能量守恒定律实验", [](double t) { return 0.3 - 0.5 * t * t + Wobble(t); }, "", NAN},
    };
    for (const Case& c : cases) {
        const ExperimentRecord record = testing::MakeRecord(c.kind, 200, 0.005, c.s);
        const FitQuality quality = EvaluateFitQuality(record);
        EXPECT_TRUE(quality.fitted) << c.kind;
        EXPECT_GT(quality.rSquared, 0.999) << c.kind;
        EXPECT_LT(quality.rSquared, 1.0) << c.kind;
        EXPECT_EQ(quality.symbol, c.symbol) << c.kind;
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(quality.value)) << c.kind;
            continue;
        }
        // The wobble is far below the motion: the figure comes back within
        // a few of its standard uncertainties, which are small but not zero.
        EXPECT_GT(quality.uncertainty, 0.0) << c.kind;
        EXPECT_LT(quality.uncertainty, 0.01 * c.value) << c.kind;
        EXPECT_NEAR(quality.value, c.value, 5 * quality.uncertainty + 1e-3) << c.kind;
    }
}

TEST(FitQuality, PendulumGravityCarriesThePeriodSpread)
{
    // A 0.993 m pendulum at 0.5 Hz, sampled every 10 ms for 20 s: the sample
    // grid makes the crossing intervals differ by a step now and then.
    const ExperimentRecord base = testing::MakeRecord("单摆运动实验", 2000, 0.01, [](double t) {
        return 0.2 + 0.05 * std::sin(6.2831852 * 0.5 * t + 1.0);
    });
    ExperimentRecord record = base;
    record.pendulumLength = 99300;
    const FitQuality quality = EvaluateFitQuality(record);
    ASSERT_TRUE(quality.fitted);
    EXPECT_EQ(quality.symbol, "g");
    EXPECT_NEAR(quality.period, 2.0, 0.01);
    // Every interval is a whole number of sample steps, so they barely
    // spread: the sampling's resolution keeps u(T) above 0.
    EXPECT_GT(quality.periodUncertainty, 0.0003);
    EXPECT_LT(quality.periodUncertainty, 0.005);
    EXPECT_NEAR(quality.value, PendulumGravity(99300, 1.0 / quality.period), 1e-9);
    EXPECT_NEAR(quality.uncertainty, 2 * quality.value * quality.periodUncertainty / quality.period,
                1e-12);
    EXPECT_GT(quality.rSquared, 0.99);
}

TEST(FitQuality, FailedFitsBringTheirNotice)
{
    struct Case {
        const char* kind;
        int count;
        std::string_view notice;
    };
    const Case cases[] = {
        {"自由落体运动实验", 2, kFitFailedText},
        {"匀速直线运动实验", 1, kFitFailedText},
        {"单摆运动实验", 300, kNoPeriodText},
        {"动量守恒定律实验", 12, kFitFailedText},
        {"自由落体运动实验", 0, ""},
    };
    for (const Case& c : cases) {
        const ExperimentRecord record =
            testing::MakeRecord(c.kind, c.count, 0.01, [](double) { return 0.25; });
        const FitQuality quality = EvaluateFitQuality(record);
        EXPECT_FALSE(quality.fitted) << c.kind << c.count;
        EXPECT_TRUE(std::isnan(quality.rSquared)) << c.kind << c.count;
        EXPECT_EQ(FitQualityText(quality), c.notice) << c.kind << c.count;
    }
}

TEST(FitQuality, CollisionHasNoRSquared)
{
    // Ball 1 runs into ball 2 at rest at sample 100 and stops; ball 2 leaves.
    ExperimentRecord record = testing::MakeRecord(
        "动量守恒定律实验", 200, 0.01,
        [](double t) { return t < 1.0 ? 0.1 + 0.3 * t : 0.4 + 0.01 * (t - 1.0); },
        [](double t) { return t < 1.0 ? 0.5 + Wobble(t) : 0.5 + 0.28 * (t - 1.0); });
    record.halfCount = 100;
    const FitQuality quality = EvaluateFitQuality(record);
    EXPECT_TRUE(quality.fitted);
    EXPECT_TRUE(std::isnan(quality.rSquared));
    EXPECT_EQ(FitQualityText(quality), "");
}

TEST(FitQuality, TextRoundsTheFigureToItsUncertainty)
{
    struct Case {
        double value, uncertainty;
        const char* text;
    };
    const Case cases[] = {
        {9.79123, 0.0213, "(9.79±0.02)"},
        {9.79123, 0.0123, "(9.791±0.012)"},
        {0.4999, 0.00004, "(0.49990±0.00004)"},
        {1234.4, 25.0, "(1234±25)"},
        {0.5, 0.0, "(0.500000±0.000000)"},
        {9.8, 3e-15, "(9.800000±0.000000)"},
        {9.79123, NAN, "9.791"},
        // A figure shown as zero carries no sign.
        {-0.0004, 0.01, "(0.000±0.010)"},
        {-0.0002, NAN, "0.000"},
        {-0.0006, NAN, "-0.001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeasurementText(c.value, c.uncertainty), c.text) << c.text;

    FitQuality quality;
    quality.fitted = true;
    quality.rSquared = 0.999981;
    quality.symbol = "g";
    quality.unit = "m/s²";
    quality.value = 9.7912;
    quality.uncertainty = 0.021;
    EXPECT_EQ(FitQualityText(quality), "R²=0.99998  g=(9.79±0.02)m/s²");
    EXPECT_EQ(FitNoticeText(quality), "");
    quality.rSquared = -2.2449;
    EXPECT_EQ(FitQualityText(quality), "拟合较差 R²=-2.24  g=(9.79±0.02)m/s²");
    EXPECT_EQ(FitNoticeText(quality), "拟合较差 R²=-2.24");
    quality.rSquared = -0.001;
    EXPECT_EQ(FitNoticeText(quality), "拟合较差 R²=0.00");
    quality.symbol = "";
    quality.rSquared = 0.999981;
    EXPECT_EQ(FitQualityText(quality), "R²=0.99998");
}

TEST(FitQuality, PoorFitsAreMarked)
{
    struct Case {
        const char* name;
        ExperimentRecord record;
        bool poor;
    };
    // A swing read as a uniform motion; the same swing as a pendulum; a fall
    // whose every other sample is off by 5 cm.
    const auto swing = [](double t) { return 0.3 + 0.1 * std::sin(2 * std::numbers::pi * t); };
    const auto shaken = [](double t) {
        const bool odd = static_cast<int>(t * 100 + 0.5) % 2 == 1;
        return 0.01 + 4.9 * t * t * 0.01 + (odd ? 0.05 : 0.0);
    };
    const Case cases[] = {
        {"line through a swing", testing::MakeRecord("匀速直线运动实验", 400, 0.01, swing), true},
        {"sine of the swing", testing::MakeRecord("单摆运动实验", 400, 0.01, swing), false},
        {"noisy fall", testing::MakeRecord("自由落体运动实验", 100, 0.01, shaken), true},
        {"clean fall",
         testing::MakeRecord("自由落体运动实验", 100, 0.01, [](double t) { return 4.9 * t * t; }),
         false},
    };
    for (const Case& c : cases) {
        const FitQuality quality = EvaluateFitQuality(c.record);
        ASSERT_TRUE(quality.fitted) << c.name;
        EXPECT_EQ(IsPoorFit(quality.rSquared), c.poor) << c.name << ": R² " << quality.rSquared;
        const std::string notice = FitNoticeText(quality);
        EXPECT_EQ(notice.empty(), !c.poor) << c.name;
        EXPECT_EQ(FitQualityText(quality).rfind(notice, 0), 0u) << c.name;
    }
    EXPECT_FALSE(IsPoorFit(NAN));
    EXPECT_FALSE(IsPoorFit(kPoorFitRSquared));
    EXPECT_TRUE(IsPoorFit(std::nextafter(kPoorFitRSquared, 0.0)));
}

} // namespace
} // namespace quendral
