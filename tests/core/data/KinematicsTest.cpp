/*
 * Exercises FindMaxMin and DeriveKinematics. OneBall builds a record of one experiment kind with
 * the given times and first-ball displacements, with every other series zeroed to the same length.
 * DeriveKinematics fills velocities and accelerations by forward differences, the last sample
 * repeating the one before. It sets the velocity and acceleration ranges only when there are more
 * than ten samples and otherwise leaves them alone.
 */
#include "core/data/Kinematics.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quendral {
namespace {

ExperimentRecord OneBall(std::vector<double> time, std::vector<double> disp)
{
    ExperimentRecord record;
    record.experimentName = GbkText::FromUtf8("匀加速直线运动实验");
    record.sampleCount = static_cast<int>(time.size());
    const size_t n = time.size();
    record.time = std::move(time);
    record.disp1 = std::move(disp);
    for (auto* series : {&record.disp2, &record.vel1, &record.vel2, &record.acc1, &record.acc2})
        series->assign(n, 0.0);
    return record;
}

void ExpectSeries(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // ASSERT_EQ returns from this helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "index " << i;
}

TEST(FindMaxMin, Cases)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> values;
        int count;
        bool includeZero;
        double maximum, minimum;
    };
    const Case cases[] = {
        {"no values", {}, 0, true, 1.0, 1.0},
        {"negative count", {5.0}, -1, false, 1.0, 1.0},
        {"one value with zero", {3.0}, 1, true, 3.0, 0.0},
        {"one value", {3.0}, 1, false, 3.0, 3.0},
        {"all negative with zero", {-1.0, -4.0}, 2, true, 0.0, -4.0},
        {"count limits the scan", {1.0, 2.0, 99.0}, 2, false, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty or negative count yields the result 1 and 1. includeZero widens the range to
        // cover 0, so one value 3 gives 3 to 0 and {-1, -4} gives 0 to -4.
        const MaxMin r = FindMaxMin(c.values.data(), c.count, c.includeZero);
        EXPECT_EQ(r.maximum, c.maximum);
        EXPECT_EQ(r.minimum, c.minimum);
    }
    const double withNan[] = {1.0, 2.0, nan};
    // A NaN at the end leaves the maximum at 2 but comes out as the minimum.
    const MaxMin r = FindMaxMin(withNan, 3, false);
    EXPECT_EQ(r.maximum, 2.0);
    EXPECT_TRUE(std::isnan(r.minimum));
}

TEST(DeriveKinematics, ForwardDifferencesRepeatTheLastValue)
{
    ExperimentRecord r = OneBall({0, 0.1, 0.2, 0.3}, {0, 0.01, 0.04, 0.09});
    SeriesRange v, a;
    DeriveKinematics(r, v, a);
    // Velocity is (d[i+1] − d[i]) / (t[i+1] − t[i]): 0.01 / 0.1 = 0.1, 0.03 / 0.1 = 0.3 and 0.05 /
    // 0.1 = 0.5, then 0.5 repeats. Accelerations difference the velocities the same way: 2, 2, 0,
    // 0.
    ExpectSeries(r.vel1, {0.1, 0.3, 0.5, 0.5});
    ExpectSeries(r.acc1, {2, 2, 0, 0});
    ExpectSeries(r.vel2, {0, 0, 0, 0});
    // Four samples leave the pane ranges alone.
    EXPECT_EQ(v.seriesMax, 1.0);
    EXPECT_EQ(v.seriesMin, -1.0);

    ExperimentRecord two = OneBall({0, 0.5}, {1, 2});
    DeriveKinematics(two, v, a);
    ExpectSeries(two.vel1, {2, 2});
    ExpectSeries(two.acc1, {0, 0});
}

TEST(DeriveKinematics, PaneRangesChangeAboveTenSamples)
{
    for (int n : {10, 11}) {
        SCOPED_TRACE(n);
        std::vector<double> time, disp;
        for (int i = 0; i < n; ++i) {
            time.push_back(i * 0.1);
            // Displacement 1 − 0.01 i² gives velocities −0.1, −0.3 and so on to −1.9, repeated
            // once. Accelerations are −2 except the last two, which are 0.
            disp.push_back(1.0 - i * i * 0.01);
        }
        ExperimentRecord r = OneBall(time, disp);
        SeriesRange v, a;
        DeriveKinematics(r, v, a);
        if (n == 10) {
            EXPECT_EQ(v.seriesMax, 1.0);
            EXPECT_EQ(a.seriesMin, -1.0);
        } else {
            // All velocities are negative: the range runs from the lowest to 0.
            EXPECT_EQ(v.seriesMax, 0.0);
            EXPECT_NEAR(v.seriesMin, -1.9, 1e-9);
            EXPECT_EQ(a.seriesMax, 0.0);
            EXPECT_NEAR(a.seriesMin, -2.0, 1e-9);
        }
    }
}

TEST(DeriveKinematics, MomentumWithoutSamplesSetsZeroSpan)
{
    ExperimentRecord r = OneBall({}, {});
    // KindName supplies the momentum name, so the momentum branch runs on an empty record.
    r.experimentName = KindName(ExperimentKind::MomentumConservation);
    SeriesRange v, a;
    DeriveKinematics(r, v, a);
    EXPECT_EQ(r.dispSpan, 0.0);
}

TEST(DeriveKinematics, EqualTimesStoreNonFiniteValuesAsTheyAre)
{
    ExperimentRecord r = OneBall({0, 0, 0.1}, {0, 1, 2});
    SeriesRange v, a;
    DeriveKinematics(r, v, a);
    // t[1] − t[0] is 0, so vel1[0] is 1 / 0, infinite, and it is stored as is; vel1[1] is (2 − 1)
    // / 0.1 = 10.
    EXPECT_TRUE(std::isinf(r.vel1[0]));
    EXPECT_DOUBLE_EQ(r.vel1[1], 10.0);
}

} // namespace
} // namespace quendral

namespace quendral {
namespace {

TEST(DeriveKinematics, SizesSeriesOfAHandBuiltRecord)
{
    ExperimentRecord r;
    r.sampleCount = 3;
    r.time = {0.0, 0.5};
    r.disp1 = {0.0, 1.0, 3.0, 99.0};
    SeriesRange v, a;
    DeriveKinematics(r, v, a);
    // Every series is resized to sampleCount 3: time gains an entry and disp1 drops its fourth,
    // 99.
    for (const auto* series : {&r.time, &r.disp1, &r.disp2, &r.vel1, &r.acc2})
        EXPECT_EQ(series->size(), 3u);
    // The missing third time reads as 0.
    EXPECT_DOUBLE_EQ(r.vel1[0], 2.0);
    // (3 − 1) / (0 − 0.5) = −4, with the third time at 0.
    EXPECT_DOUBLE_EQ(r.vel1[1], -4.0);
}

} // namespace
} // namespace quendral
