#include "core/analysis/Collision.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quendral {
namespace {

using testing::MakeRecord;

double Evaluate(const ParabolaFit& f, double t)
{
    return f.c0 + f.c1 * t + f.c2 * t * t;
}

void ExpectFit(const ParabolaFit& actual, const ParabolaFit& expected, const char* name)
{
    EXPECT_FALSE(actual.failed) << name;
    EXPECT_NEAR(actual.c0, expected.c0, 1e-9) << name;
    EXPECT_NEAR(actual.c1, expected.c1, 1e-9) << name;
    EXPECT_NEAR(actual.c2, expected.c2, 1e-9) << name;
}

// 101 samples over 1 s; halfCount 50 puts the collision sample at 0.5 s. The
// samples between the two fit ranges follow the before parabola.
ExperimentRecord CollisionRecord(const ParabolaFit& b1, const ParabolaFit& a1,
                                 const ParabolaFit& b2, const ParabolaFit& a2)
{
    ExperimentRecord r = MakeRecord(
        "动量守恒定律实验", 101, 0.01, [&](double t) { return Evaluate(t < 0.55 ? b1 : a1, t); },
        [&](double t) { return Evaluate(t < 0.55 ? b2 : a2, t); });
    r.dispSpan = 1.0;
    r.ballMass1 = 5000;  // 0.05 kg
    r.ballMass2 = 10000; // 0.1 kg
    return r;
}

// Ball 1: before and after differ by 0.1·(t − 0.5)(t + 1); ball 2 by
// (t − 0.5)(0.6 − 0.1·t): both meet at 0.5 s and again outside the plot.
const ParabolaFit kBall1Before{0.1, 0.4, -0.1};
const ParabolaFit kBall1After{0.15, 0.35, -0.2};
const ParabolaFit kBall2Before{0.9, -0.2, -0.05};
const ParabolaFit kBall2After{0.6, 0.45, -0.15};

// The collision record with every time of the before range equal: no
// parabola can be fitted there.
ExperimentRecord RepeatedBeforeTimes()
{
    ExperimentRecord r = CollisionRecord(kBall1Before, kBall1After, kBall2Before, kBall2After);
    for (int i = 0; i <= 44; ++i)
        r.time[i] = 0.0;
    return r;
}

TEST(FitCollision, FindsTheCollisionAtHalfASecond)
{
    const ExperimentRecord r =
        CollisionRecord(kBall1Before, kBall1After, kBall2Before, kBall2After);
    FitResults results;
    ASSERT_TRUE(FitCollision(r, results));
    ExpectFit(results.ball1Before, kBall1Before, "ball 1 before");
    ExpectFit(results.ball1After, kBall1After, "ball 1 after");
    ExpectFit(results.ball2Before, kBall2Before, "ball 2 before");
    ExpectFit(results.ball2After, kBall2After, "ball 2 after");
    EXPECT_NEAR(results.collisionTime1, 0.5, 1e-9);
    EXPECT_NEAR(results.collisionTime2, 0.5, 1e-9);
    EXPECT_NEAR(results.collisionTime, 0.5, 1e-9);

    const std::array<std::string, 24> expected = {
        "0.300000",  "0.150000",  "-0.250000", "0.300000",  "",          "",
        "-0.200000", "-0.400000", "-0.100000", "-0.300000", "",          "",
        "0.050000",  "0.050000",  "0.100000",  "0.100000",  "",          "",
        "0.015000",  "0.007500",  "-0.025000", "0.030000",  "-0.010000", "0.037500",
    };
    EXPECT_EQ(MomentumTableCells(results, r.ballMass1, r.ballMass2), expected);
}

TEST(FitCollision, TakesTheEarlierOfTwoCrossingsInsideThePlot)
{
    // Ball 1's parabolas differ by 0.5·(t − 0.3)(t − 0.7); ball 2 meets at 0.5 s.
    const ParabolaFit after1{kBall1Before.c0 - 0.5 * 0.21, kBall1Before.c1 + 0.5,
                             kBall1Before.c2 - 0.5};
    const ExperimentRecord r = CollisionRecord(kBall1Before, after1, kBall2Before, kBall2After);
    FitResults results;
    ASSERT_TRUE(FitCollision(r, results));
    EXPECT_NEAR(results.collisionTime1, 0.3, 1e-9);
    EXPECT_NEAR(results.collisionTime2, 0.5, 1e-9);
    EXPECT_NEAR(results.collisionTime, 0.5, 1e-9);
}

TEST(FitCollision, RangesTooShortToFitChangeNothing)
{
    struct Case {
        int count, h;
        bool fits;
    };
    // The before range holds h − 5 samples, the after range count − h − 10.
    const Case cases[] = {
        {30, 7, false},  {30, 8, true},   {30, 17, true}, {30, 18, false}, {30, 0, false},
        {30, 30, false}, {30, -3, false}, {0, 0, false},  {20, 10, false},
    };
    for (const Case& c : cases) {
        ExperimentRecord r =
            MakeRecord("动量守恒定律实验", c.count, 0.01, [](double t) { return 0.1 + t * t; });
        r.halfCount = c.h;
        FitResults results;
        results.collisionTime = 7.0;
        results.ball1Before.c0 = 7.0;
        EXPECT_EQ(FitCollision(r, results), c.fits) << c.count << " samples, h = " << c.h;
        if (!c.fits) {
            EXPECT_EQ(results.collisionTime, 7.0);
            EXPECT_EQ(results.ball1Before.c0, 7.0);
        }
    }
}

TEST(FitCollision, FailedFitGivesNoCrossing)
{
    // No parabola before the collision, so no collision time.
    const ExperimentRecord r = RepeatedBeforeTimes();
    FitResults results;
    ASSERT_TRUE(FitCollision(r, results));
    EXPECT_TRUE(results.ball1Before.failed);
    EXPECT_EQ(results.collisionTime1, -1.0);
    EXPECT_EQ(results.collisionTime2, -1.0);
}

TEST(IntersectParabolas, Cases)
{
    struct Case {
        const char* name;
        ParabolaFit before, after;
        double sMax, tMax;
        double r1, r2;
    };
    const Case cases[] = {
        {"no crossing", {0.0, 0.0, 1.0}, {-1.0, 0.0, 0.0}, 1.0, 1.0, -1.0, -1.0},
        {"touching only", {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}, 1.0, 1.0, -1.0, -1.0},
        // Difference (t − 0.2)(t − 0.6): r1 = (−B + √D)/(2A) is the later root.
        {"both inside", {0.12, 0.0, 1.0}, {0.0, 0.8, 0.0}, 1.0, 1.0, 0.6, 0.2},
        {"one after the last time", {0.12, 0.0, 1.0}, {0.0, 0.8, 0.0}, 1.0, 0.5, 0.0, 0.2},
        {"displacement above the box", {0.12, 0.0, 1.0}, {0.0, 0.8, 0.0}, 0.3, 1.0, 0.0, 0.2},
        {"negative times", {0.12, 0.0, 1.0}, {0.0, -0.8, 0.0}, 1.0, 1.0, 0.0, 0.0},
        // Roots 0.2 (displacement −0.16 there) and −1.
        {"negative displacement", {-0.2, 0.0, 1.0}, {0.0, -0.8, 0.0}, 1.0, 1.0, 0.0, 0.0},
        // Equal c2: A = 0, the roots are not finite numbers.
        {"straight difference", {0.1, 0.3, 0.5}, {0.0, 0.5, 0.5}, 1.0, 1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const ParabolaCrossing r = IntersectParabolas(c.before, c.after, c.sMax, c.tMax);
        EXPECT_NEAR(r.r1, c.r1, 1e-12) << c.name;
        EXPECT_NEAR(r.r2, c.r2, 1e-12) << c.name;
    }
}

TEST(ComputeCollisionSeries, VelocitiesSwitchPerBallMomentaAtTheLaterTime)
{
    FitResults results;
    results.ball1Before = {0.0, 1.0, 0.0};
    results.ball1After = {0.0, 2.0, 0.0};
    results.ball2Before = {0.0, 3.0, 0.0};
    results.ball2After = {0.0, 4.0, 0.0};
    results.collisionTime1 = 0.48;
    results.collisionTime2 = 0.52;
    results.collisionTime = 0.52;
    const double times[] = {0.47, 0.48, 0.49, 0.51, 0.53};
    const CollisionSeries s = ComputeCollisionSeries(results, times, 5, 100000, 200000);
    EXPECT_EQ(s.velocity1, (std::vector<double>{1, 1, 2, 2, 2}));
    EXPECT_EQ(s.velocity2, (std::vector<double>{3, 3, 3, 3, 4}));
    EXPECT_EQ(s.momentum1, (std::vector<double>{1, 1, 1, 1, 2}));
    EXPECT_EQ(s.momentum2, (std::vector<double>{6, 6, 6, 6, 8}));
    EXPECT_EQ(s.momentumTotal, (std::vector<double>{7, 7, 7, 7, 10}));
}

TEST(MomentumTableCells, EqualMassesExchangingVelocitiesConserveMomentum)
{
    FitResults results;
    results.ball1Before = {0.0, 0.4, 0.0};
    results.ball1After = {0.2, 0.0, 0.0};
    results.ball2Before = {0.5, 0.0, 0.0};
    results.ball2After = {0.3, 0.4, 0.0};
    results.collisionTime1 = results.collisionTime2 = results.collisionTime = 0.5;
    const auto cells = MomentumTableCells(results, 5000, 5000);
    EXPECT_EQ(cells[22], "0.020000");
    EXPECT_EQ(cells[23], cells[22]);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cells[row * 6 + 4], "") << "row " << row;
        EXPECT_EQ(cells[row * 6 + 5], "") << "row " << row;
    }
}

TEST(MomentumTableCells, AFailedFitShowsNoValuesNotZeros)
{
    // Both balls' before fits fail.
    const ExperimentRecord r = RepeatedBeforeTimes();
    FitResults results;
    ASSERT_TRUE(FitCollision(r, results));
    const auto cells = MomentumTableCells(results, r.ballMass1, r.ballMass2);
    // Rows: velocity, acceleration, mass, momentum; columns: ball 1 before
    // and after, ball 2 before and after, system before and after.
    const auto cell = [&](int row, int column) { return cells[row * 6 + column]; };
    for (const int row : {0, 1, 3}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 0), "nan");
        EXPECT_EQ(cell(row, 2), "nan");
        EXPECT_NE(cell(row, 1), "nan");
        EXPECT_NE(cell(row, 3), "nan");
    }
    EXPECT_EQ(cell(3, 4), "nan");
    EXPECT_NE(cell(3, 5), "nan");
    // The after fits are evaluated at the "do not meet" time −1 s.
    EXPECT_EQ(cell(1, 1), "-0.400000");
    EXPECT_EQ(cell(2, 0), "0.050000");
    EXPECT_EQ(cell(2, 2), "0.100000");
}

} // namespace
} // namespace quendral
