/*
 * Checks fitting over a chosen time range. SamplesInRange gives the first index and the count of
 * the samples whose times lie between both ends, inclusive. Given a FitRange, AnalyseLine,
 * AnalyseParabola and AnalyseSine must match a fit of ball 1's samples cut out by hand, while
 * their drawn curves still span the whole record. Ranges with too few samples give the failed-fit
 * or no-period notice, and CutToRange trims every series of a record to the range.
 */
#include "core/analysis/FitRange.h"

#include "TestRecords.h"
#include "core/analysis/Analyses.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/LeastSquares.h"
#include "core/analysis/SineEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quendral {
namespace {

using testing::MakeRecord;

// Ball 1's samples of [t1, t2], cut out by hand.
struct CutSamples {
    std::vector<double> times;
    std::vector<double> values;
};

// Keeps samples with t1 <= t <= t2, both ends included, taking time and disp1 in step. Each fit
// below is then compared against exactly the range's samples.
CutSamples CutByHand(const ExperimentRecord& record, double t1, double t2)
{
    CutSamples cut;
    for (std::size_t i = 0; i < record.time.size(); ++i) {
        if (record.time[i] >= t1 && record.time[i] <= t2) {
            cut.times.push_back(record.time[i]);
            cut.values.push_back(record.disp1[i]);
        }
    }
    return cut;
}

// Noise that is the same on every run, so that a fit over part of the
// samples differs from one over all of them.
double Jitter(double t)
{
    return 2e-4 * std::sin(977.0 * t);
}

TEST(SamplesInRange, FindsTheSamplesBetweenTheEnds)
{
    const double times[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5};
    struct Case {
        double t1, t2;
        int first, count;
    };
    // Times run from 0.0 to 0.5 in steps of 0.1. [0.15, 0.45] holds 0.2, 0.3 and 0.4 from index 2,
    // and [0.2, 0.2] keeps its one sample because both ends count. [0.11, 0.19] falls between
    // samples, and ranges wholly before or after the times hold none.
    const Case cases[] = {
        {0.15, 0.45, 2, 3}, {0.0, 0.5, 0, 6},   {0.2, 0.2, 2, 1},  {-1.0, -0.5, 0, 0},
        {0.55, 2.0, 6, 0},  {0.11, 0.19, 2, 0}, {-1.0, 9.0, 0, 6},
    };
    for (const Case& c : cases) {
        const SampleSpan span = SamplesInRange(times, 6, FitRange{c.t1, c.t2});
        EXPECT_EQ(span.count, c.count) << c.t1 << " " << c.t2;
        // Where the span is empty, its first index is not checked.
        if (c.count > 0) {
            EXPECT_EQ(span.first, c.first) << c.t1 << " " << c.t2;
        }
    }
    EXPECT_EQ(SamplesInRange(times, 0, FitRange{0.0, 1.0}).count, 0);
    // Reversed ends are put in order.
    EXPECT_EQ(MakeFitRange(0.4, 0.1), (FitRange{0.1, 0.4}));
    // The ends are shown to three decimals, so 0.4806 becomes 0.481.
    EXPECT_EQ(FitRangeText(FitRange{0.12, 0.4806}), "拟合区间: 0.120–0.481 s");
}

TEST(RangeFit, EqualsTheFitOfTheSamplesCutOutByHand)
{
    const double t1 = 0.31;
    const double t2 = 0.77;
    const FitRange range{t1, t2};

    // 100 samples 0.01 s apart cover 0 to 0.99 s, and the range keeps those from 0.31 to 0.77.
    const ExperimentRecord line = MakeRecord("匀速直线运动实验", 100, 0.01,
                                             [](double t) { return 0.05 + 0.4 * t + Jitter(t); });
    FitResults lineResults;
    const auto lineAnalysis = AnalyseLine(line, lineResults, range);
    const CutSamples lineCut = CutByHand(line, t1, t2);
    const LineFit lineExpected = FitLine(lineCut.values.data(), lineCut.times.data(),
                                         static_cast<int>(lineCut.times.size()));
    ASSERT_TRUE(lineAnalysis.has_value());
    EXPECT_NEAR(lineAnalysis->fit.slope, lineExpected.slope, 1e-12);
    EXPECT_NEAR(lineAnalysis->fit.intercept, lineExpected.intercept, 1e-12);
    // Through Jitter, the range's slope differs from the whole record's by more than 1e-7. A fit
    // that ignored the range would therefore fail the checks above.
    EXPECT_GT(std::fabs(lineExpected.slope - FitLine(line).slope), 1e-7);
    // The fitted curve still covers every sample, so that it draws over the
    // whole chart: outside the range it is the range's fit.
    EXPECT_EQ(lineAnalysis->display.velocity.At(line.time.back()), lineAnalysis->fit.slope);

    const ExperimentRecord fall = MakeRecord(
        "自由落体运动实验", 300, 0.002, [](double t) { return 0.01 + 4.9 * t * t + Jitter(t); });
    FitResults fallResults;
    const FitRange fallRange{0.2, 0.5};
    const auto fallAnalysis = AnalyseParabola(fall, fallResults, fallRange);
    const CutSamples fallCut = CutByHand(fall, 0.2, 0.5);
    const ParabolaFit fallExpected = FitParabola(fallCut.values.data(), fallCut.times.data(),
                                                 static_cast<int>(fallCut.times.size()));
    ASSERT_TRUE(fallAnalysis.has_value());
    EXPECT_NEAR(fallResults.parabola.c0, fallExpected.c0, 1e-12);
    EXPECT_NEAR(fallResults.parabola.c1, fallExpected.c1, 1e-12);
    EXPECT_NEAR(fallResults.parabola.c2, fallExpected.c2, 1e-12);
    // Sample 0 at t = 0 lies before the range, yet the displayed displacement there is the range
    // fit's value.
    EXPECT_EQ(fallAnalysis->display.displacement.At(fall.time[0]),
              FittedDisplacement(fallResults.parabola, fall.time[0]));

    const auto swing = [](double t) {
        return 0.3 + 0.05 * std::sin(2 * std::numbers::pi * 0.7 * t + 0.4);
    };
    // 1200 samples 0.01 s apart span 0 to 11.99 s, which gives a 0.7 Hz swing several periods
    // inside the range.
    const ExperimentRecord pendulum = MakeRecord("单摆运动实验", 1200, 0.01, swing);
    FitResults sineResults;
    const FitRange swingRange{2.0, 9.5};
    const auto sineAnalysis = AnalyseSine(pendulum, sineResults, swingRange);
    const CutSamples swingCut = CutByHand(pendulum, 2.0, 9.5);
    SineFit sineExpected;
    CrossingList crossings{};
    ASSERT_TRUE(FitSine(swingCut.values.data(), swingCut.times.data(),
                        static_cast<int>(swingCut.times.size()), sineExpected, crossings));
    ASSERT_TRUE(sineAnalysis.has_value() && sineAnalysis->periodFound);
    EXPECT_NEAR(sineResults.sine.frequency, sineExpected.frequency, 1e-12);
    EXPECT_NEAR(sineResults.sine.amplitude, sineExpected.amplitude, 1e-12);
    EXPECT_NEAR(sineResults.sine.offset, sineExpected.offset, 1e-12);
    EXPECT_NEAR(sineResults.sine.phase, sineExpected.phase, 1e-12);
    // The crossings are the record's samples, inside the range.
    EXPECT_EQ(sineAnalysis->crossings[0], crossings[0] + 200);
}

TEST(RangeFit, TooFewSamplesGiveTheFailedFitsNotice)
{
    // 50 samples 0.01 s apart end at 0.49 s, so the range 2.0 to 3.0 below holds no sample at all.
    const ExperimentRecord line =
        MakeRecord("匀速直线运动实验", 50, 0.01, [](double t) { return 0.4 * t; });
    const ExperimentRecord fall =
        MakeRecord("自由落体运动实验", 50, 0.01, [](double t) { return 4.9 * t * t; });
    const ExperimentRecord pendulum =
        MakeRecord("单摆运动实验", 500, 0.01, [](double t) { return 0.05 * std::sin(4 * t); });
    FitResults results;
    // One sample cannot give a line, two no parabola, one swing no period.
    EXPECT_EQ(AnalyseLine(line, results, FitRange{0.1, 0.1})->display.equation, kFitFailedText);
    EXPECT_EQ(AnalyseLine(line, results, FitRange{2.0, 3.0})->display.equation, kFitFailedText);
    EXPECT_EQ(AnalyseParabola(fall, results, FitRange{0.1, 0.11})->display.equation,
              kFitFailedText);
    // sin(4t) repeats every 2π/4 ≈ 1.57 s, which is longer than this range of 1 s.
    EXPECT_EQ(AnalyseSine(pendulum, results, FitRange{0.0, 1.0})->display.equation, kNoPeriodText);
    // Over the whole 5 s record the same swing gives a period, so the notice above comes from the
    // range alone.
    EXPECT_FALSE(AnalyseSine(pendulum, results)->display.equation == kNoPeriodText);
}

TEST(CutToRange, KeepsTheSamplesOfTheRangeInEverySeries)
{
    // Ten samples 0.1 s apart have times 0 to 0.9. The range keeps 0.3, 0.4, 0.5 and 0.6, which
    // are record indexes 3 to 6.
    ExperimentRecord record = MakeRecord("其他实验", 10, 0.1, [](double t) { return 2 * t; });
    for (std::size_t i = 0; i < 10; ++i)
        record.vel1[i] = static_cast<double>(i);
    const ExperimentRecord cut = CutToRange(record, FitRange{0.25, 0.65});
    EXPECT_EQ(cut.sampleCount, 4);
    EXPECT_EQ(cut.halfCount, 2);
    ASSERT_EQ(cut.time.size(), 4u);
    EXPECT_DOUBLE_EQ(cut.time[0], 0.3);
    // vel1 holds each sample's own index, so 6.0 in the last kept slot shows that the cut ends at
    // record index 6.
    EXPECT_DOUBLE_EQ(cut.vel1[3], 6.0);
    EXPECT_EQ(cut.acc2.size(), 4u);
    EXPECT_EQ(cut.experimentName, record.experimentName);
}

} // namespace
} // namespace quendral
