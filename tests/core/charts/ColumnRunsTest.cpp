/*
 * Checks that a curve's points can be built column by column: MapColumnRuns groups consecutive
 * samples that land on the same pixel column, and KeptCurvePoints keeps from each run the points a
 * CurvePolyline fed sample by sample would keep. SampleBySample is that reference; ByColumns runs
 * the column path and returns the reference instead when KeptCurvePoints returns false. Random
 * curves from fixed seeds make each trial repeatable.
 */
#include "core/charts/ColumnRuns.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/CurvePolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace quendral {
namespace {

using Points = std::vector<Point>;

// Rows are measured from y 300; points clamp to one row beyond the top 100 and the bottom 500,
// i.e. 99 to 501.
constexpr int kOriginY = 300;
constexpr int kTop = 100;
constexpr int kBottom = 500;

// The reference: every sample's point added to a CurvePolyline, the row
// computed in doubles as a report curve's sample point is.
Points SampleBySample(const std::vector<double>& times, const std::vector<double>& values,
                      int originX, double xScale, double yScale)
{
    CurvePolyline line;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::optional<int> dx = ScaledPixel(times[i], xScale);
        // Times without a pixel and NaN values are skipped, but an infinite value is kept:
        // trunc(±∞) stays infinite and clamps to row 99 or 501.
        if (!dx || std::isnan(values[i]))
            continue;
        const double y = kOriginY - std::trunc(yScale * values[i] + 0.5);
        line.Add({originX + *dx, static_cast<int>(std::clamp(y, kTop - 1.0, kBottom + 1.0))});
    }
    return line.points();
}

Points ByColumns(const std::vector<double>& times, const std::vector<double>& values, int originX,
                 double xScale, double yScale)
{
    const auto runs = MapColumnRuns(times.data(), static_cast<int>(times.size()), originX, xScale);
    // The times in these tests are finite, so a mapping must exist.
    EXPECT_TRUE(runs.has_value());
    Points points;
    const ValueRows rows(kOriginY, yScale, kTop, kBottom);
    // Values are read by sample index through the lambda; on false the reference points are
    // returned in place of the column result.
    if (!KeptCurvePoints(
            *runs, [&](int i) { return values[i]; }, rows, points))
        return SampleBySample(times, values, originX, xScale, yScale);
    return points;
}

// Column by column the kept points are exactly those of the sample-by-sample
// line, for curves that stay in a row, creep, zig-zag within a few rows,
// spike, hold NaN and infinities, run backwards in time, with either sign of
// scale.
TEST(AppendColumnPoints, KeepsThePointsOfTheSampleBySampleLine)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A fixed seed makes every failing trial reproducible.
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const struct {
        const char* name;
        int samples;
        double noise;
        double spikes;
        double holes;
        bool backwards;
        double yScale;
    } cases[] = {
        {"flat", 5000, 0.0, 0.0, 0.0, false, 200.0},
        {"creeping", 5000, 0.0, 0.0, 0.0, false, 3000.0},
        {"noisy within a few rows", 20000, 0.02, 0.0, 0.0, false, 200.0},
        {"spiky", 20000, 0.01, 0.01, 0.0, false, 200.0},
        {"holes and infinities", 20000, 0.02, 0.005, 0.05, false, 200.0},
        {"negative scale", 20000, 0.02, 0.005, 0.0, false, -150.0},
        {"times going back", 3000, 0.02, 0.0, 0.02, true, 200.0},
        {"few samples", 7, 0.3, 0.0, 0.2, false, 50.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<double> times(c.samples), values(c.samples);
            for (int i = 0; i < c.samples; ++i) {
                const double t = i * 0.001;
                // In the backwards case about one time in ten is replaced by a random earlier
                // time.
                times[i] = c.backwards && unit(random) < 0.1 ? t * unit(random) : t;
                double v = 0.5 * std::sin(t * 3.0) + c.noise * (unit(random) - 0.5);
                if (unit(random) < c.spikes)
                    v += unit(random) < 0.5 ? 3.0 : -3.0;
                if (unit(random) < c.holes)
                    v = unit(random) < 0.6 ? nan : (unit(random) < 0.5 ? inf : -inf);
                values[i] = v;
            }
            // The last time maps to 100 + 37 × trial pixels, so runs range from dozens of samples
            // per column to a few.
            const double xScale = (100 + trial * 37) / times.back();
            ASSERT_EQ(ByColumns(times, values, 20, xScale, c.yScale),
                      SampleBySample(times, values, 20, xScale, c.yScale))
                << "trial " << trial;
        }
    }
}

// A line says it never turns within a run whose times rise; bisecting such
// runs keeps the same points.
TEST(AppendColumnPoints, BisectsRunsOfAMonotoneCurve)
{
    struct Line {
        const std::vector<double>* times;
        double offset;
        double slope;
        double operator()(int i) const { return offset + slope * (*times)[i]; }
        // MonotoneOver answers from the run's rising flag alone: a straight line in time is
        // monotone wherever its times rise.
        bool MonotoneOver(const ColumnRun& run) const { return run.rising; }
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 60; ++trial) {
        const int samples = 50 + trial * 500;
        std::vector<double> times(samples);
        for (int i = 0; i < samples; ++i)
            times[i] = trial % 3 == 2 && unit(random) < 0.05 ? i * 0.001 * unit(random) : i * 0.001;
        const Line line{&times, unit(random) - 0.5, (unit(random) - 0.5) * (trial % 5 + 0.01)};
        std::vector<double> values(samples);
        for (int i = 0; i < samples; ++i)
            values[i] = line(i);
        const double xScale = (50 + trial * 13) / times.back();
        // The sign of yScale alternates, so both rising and falling rows are covered.
        const double yScale = trial % 2 == 0 ? 400.0 : -900.0;
        const auto runs = MapColumnRuns(times.data(), samples, 20, xScale);
        ASSERT_TRUE(runs);
        Points points;
        ASSERT_TRUE(
            KeptCurvePoints(*runs, line, ValueRows(kOriginY, yScale, kTop, kBottom), points));
        ASSERT_EQ(points, SampleBySample(times, values, 20, xScale, yScale)) << "trial " << trial;
    }
}

TEST(MapColumnRuns, SplitsWhereTheColumnChangesAndRefusesTimesWithoutPixel)
{
    const std::vector<double> times{0.0, 0.04, 0.4, 0.45, 0.2, 1.0};
    // Column = 10 + round(10 t): 0 and 0.04 both give 10 and share the run [0, 2); 0.45 gives 4.5
    // + 0.5 → 15; 0.2, going back, gets its own run at column 12.
    const auto runs = MapColumnRuns(times.data(), 6, 10, 10.0);
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 5u);
    const int expected[][3] = {{0, 2, 10}, {2, 3, 14}, {3, 4, 15}, {4, 5, 12}, {5, 6, 20}};
    for (std::size_t k = 0; k < runs->size(); ++k) {
        EXPECT_EQ((*runs)[k].begin, expected[k][0]);
        EXPECT_EQ((*runs)[k].end, expected[k][1]);
        EXPECT_EQ((*runs)[k].x, expected[k][2]);
    }
    const std::vector<double> broken{0.0, std::nan(""), 1.0};
    // A NaN time has no pixel, so the whole mapping is refused.
    EXPECT_FALSE(MapColumnRuns(broken.data(), 3, 0, 10.0));
}

} // namespace
} // namespace quendral
