/*
 * Checks the Newton's second law comparison and its texts. ComputeNewtonValues turns a parabola
 * fit, the value 5000 and a rail angle of 0.5236 rad into a mass, two accelerations and the
 * forces. NewtonLines and NewtonPaneLabels render those values as five report lines and pane
 * labels. NewtonVerdictText judges only the rail and measured accelerations and their difference.
 * A failed fit leaves out every text that needs the measured acceleration.
 */
#include "core/analysis/NewtonCheck.h"

#include "core/analysis/FitTexts.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

TEST(NewtonCheck, ThirtyDegreeRailWithMatchingFit)
{
    // The measured acceleration is −2·c2 of the fit, so −2.45 gives 4.9 m/s². A 5000 input gives
    // 0.05 kg, and ma = 0.05·4.9 = 0.245 N.
    const ParabolaFit fit{0.01, 0.5, -2.45};
    const NewtonValues v = ComputeNewtonValues(fit, 5000, 0.5236);
    EXPECT_DOUBLE_EQ(v.mass, 0.05);
    EXPECT_DOUBLE_EQ(v.measuredAcceleration, 4.9);
    // sin(0.5236) is slightly above one half, so g·sin gives 4.90001 and not exactly 4.9.
    EXPECT_NEAR(v.railAcceleration, 4.9, 1e-4);
    EXPECT_NEAR(v.measuredForce, 0.245, 1e-12);

    // The difference is (rail − measured)/rail·100, so (4.90001 − 4.9)/4.90001 gives 0.000212 %.
    // That is within the verified band.
    const std::array<std::string, 5> expected = {
        "拟合方程：S(m) = 0.010000+0.500000*t-2.450000*t*t",
        "实验球质量:0.050000kg,导轨倾斜角:30.000071度",
        "导轨斜面上的加速度分量:4.900010米/秒秒,导轨斜面上的重力分量F=0.245001牛顿",
        "测量出来的实验球加速度:4.900000米/秒秒,导轨斜面上测量的合力ma=0.245000牛顿",
        "上述两种力相差:0.000212%,基本验证了牛顿第二定律F=ma",
    };
    EXPECT_EQ(NewtonLines(fit, v), expected);

    const NewtonLabels labels = NewtonPaneLabels(fit, v);
    EXPECT_EQ(labels.title, "验证牛顿第二定律示意图");
    EXPECT_EQ(labels.gravityComponent, "重力分量F=mg*sin()=0.245001牛顿");
    EXPECT_EQ(labels.measuredAcceleration, "测量出的加速度a=4.900000m/ss");
    EXPECT_EQ(labels.measuredForce, "ma=0.245000牛顿");
    EXPECT_EQ(labels.slopeAcceleration, "下滑加速度:4.900000m/ss");
    EXPECT_EQ(labels.gravityAcceleration, "重力加速度分量:4.900010m/ss");
}

TEST(NewtonCheck, VerdictLine)
{
    struct Case {
        const char* name;
        double railAcceleration, measured;
        const char* verdict;
    };
    // A difference of exactly ±10 % still counts as verified, and −10.000002 % does not. A zero
    // rail acceleration is compared only when the ball is also at rest.
    const Case cases[] = {
        {"5 %", 5.0, 4.75, "上述两种力相差:5.000000%,基本验证了牛顿第二定律F=ma"},
        {"25 %", 4.0, 3.0, "上述两种力相差:25.000000%"},
        {"exactly +10 %", 5.0, 4.5, "上述两种力相差:10.000000%,基本验证了牛顿第二定律F=ma"},
        {"exactly -10 %", 5.0, 5.5, "上述两种力相差:-10.000000%,基本验证了牛顿第二定律F=ma"},
        {"just beyond -10 %", 5.0, 5.5000001, "上述两种力相差:-10.000002%"},
        {"no difference", 4.9, 4.9, "上述两种力相等从而验证了牛顿第二定律F=ma"},
        {"level rail, ball at rest", 0.0, 0.0, "上述两种力相等从而验证了牛顿第二定律F=ma"},
        {"level rail, ball accelerating", 0.0, 0.3,
         "导轨倾斜角为0,斜面上没有重力分量,无法比较两种力"},
    };
    for (const Case& c : cases) {
        // NewtonVerdictText reads only these three fields, so the difference is set by hand to
        // match the rail value minus the measured value.
        NewtonValues v;
        v.railAcceleration = c.railAcceleration;
        v.measuredAcceleration = c.measured;
        v.difference = c.railAcceleration - c.measured;
        EXPECT_EQ(NewtonVerdictText(v), c.verdict) << c.name;
    }
}

TEST(NewtonCheck, EighteenPercentIsNotVerified)
{
    // c2 = −2 measures 4.0 m/s² against 4.90001, and (4.90001 − 4)/4.90001 gives 18.37 %. That is
    // beyond 10 %, so no verification clause is added.
    const ParabolaFit fit{0.0, 0.0, -2.0};
    const std::string verdict = NewtonVerdictText(ComputeNewtonValues(fit, 5000, 0.5236));
    EXPECT_EQ(verdict, "上述两种力相差:18.367520%");
}

TEST(NewtonCheck, PositiveC2GivesNegativeMeasurements)
{
    // The coefficients print with their own signs, and a positive c2 of 0.5 gives −2·0.5 = −1 m/s²
    // and −0.05 N.
    const ParabolaFit fit{0.0, -0.1, 0.5};
    const NewtonValues v = ComputeNewtonValues(fit, 5000, 0.5236);
    const auto lines = NewtonLines(fit, v);
    EXPECT_EQ(lines[3],
              "测量出来的实验球加速度:-1.000000米/秒秒,导轨斜面上测量的合力ma=-0.050000牛顿");
    EXPECT_EQ(lines[0], "拟合方程：S(m) = 0.000000-0.100000*t+0.500000*t*t");
}

TEST(NewtonCheck, FailedFitShowsOnlyWhatDoesNotNeedIt)
{
    // Only the rail lines and the gravity label survive a failed fit, because they depend on the
    // mass and angle alone.
    ParabolaFit fit;
    fit.failed = true;
    const NewtonValues v = ComputeNewtonValues(fit, 5000, 0.5236);
    const auto lines = NewtonLines(fit, v);
    EXPECT_EQ(lines[0], kFitFailedText);
    EXPECT_EQ(lines[2],
              "导轨斜面上的加速度分量:4.900010米/秒秒,导轨斜面上的重力分量F=0.245001牛顿");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    const NewtonLabels labels = NewtonPaneLabels(fit, v);
    EXPECT_EQ(labels.measuredAcceleration, "");
    EXPECT_EQ(labels.measuredForce, "");
    EXPECT_EQ(labels.slopeAcceleration, "");
    EXPECT_EQ(labels.gravityComponent, "重力分量F=mg*sin()=0.245001牛顿");
}

} // namespace
} // namespace quendral
