#include "core/report/NewtonDiagram.h"

#include "core/charts/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quendral {
namespace {

using Kind = RecordedOp::Kind;

constexpr std::string_view kVerified = ",基本验证了牛顿第二定律F=ma";

// A rail angle whose component of g is `component`, and c2 for a measured
// acceleration a = −2·c2.
NewtonDiagramValues Values(double component, double measured)
{
    return {5000, std::asin(component / 9.8), -measured / 2};
}

TEST(NewtonDiagramLines, VerdictByTheRelativeDifference)
{
    struct Case {
        double component;
        double measured;
        std::string verdict;
    };
    const Case cases[] = {
        {2.0, 1.9, "上述两种力相差:5.000000%" + std::string(kVerified)},
        {2.0, 2.1, "上述两种力相差:-5.000000%" + std::string(kVerified)},
        {2.0, 1.5, "上述两种力相差:25.000000%"},
        {2.0, 0.0, "上述两种力相差:100.000000%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewtonDiagramLines(Values(c.component, c.measured))[3], c.verdict) << c.measured;

    // The same value both ways: exactly equal.
    NewtonDiagramValues equal{5000, 0.2, 0.0};
    equal.c2 = -(std::sin(0.2) * 9.8) / 2;
    EXPECT_EQ(NewtonDiagramLines(equal)[3], "上述两种力相等从而验证了牛顿第二定律F=ma");

    // A level rail: the share is not a number and is printed as such.
    const std::string level = NewtonDiagramLines({5000, 0.0, -0.5})[3];
    EXPECT_EQ(level.rfind("上述两种力相差:", 0), 0u);
    EXPECT_NE(level.find("inf"), std::string::npos);
    EXPECT_EQ(level.find(kVerified), std::string::npos);
}

TEST(NewtonDiagramLines, MassAngleAndForces)
{
    // 50 g on a 30° rail, measured 4.8 m/s².
    const NewtonDiagramValues values{5000, 3.1415926 / 6, -2.4};
    const auto lines = NewtonDiagramLines(values);
    EXPECT_EQ(lines[0], "实验球质量:0.050000kg,导轨倾斜角:30.000000度");
    EXPECT_EQ(lines[1], "导轨斜面上的加速度分量:4.900000米/秒秒,重力分量F=0.245000牛顿");
    EXPECT_EQ(lines[2], "测量出来的实验球加速度:4.800000米/秒秒,相应外力ma=0.240000牛顿");
    EXPECT_EQ(NewtonSlopeText(values), "下滑加速度:4.800000米/秒秒");
    EXPECT_EQ(NewtonGravityText(values, true), "   重力加速度分量:4.900000米/秒秒");
    EXPECT_EQ(NewtonGravityText(values, false), "        重力加速度分量:4.900000米/秒秒");
}

TEST(DrawNewtonDiagram, BallRestsOnTheInclineAtMidWidth)
{
    RecordingSurface surface;
    const Rect rect{100, 400, 300, 550};
    DrawNewtonDiagram({0, 0, 576, 768}, surface, rect, 150, Rgb(0, 0, 0), false, {5000, 0.3, -1.0});

    const auto lines = surface.OpsOf(Kind::Line);
    ASSERT_GE(lines.size(), 2u);
    // Base line 7 below the rectangle, then up the incline: tan 15° · 200 = 53.6.
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{300, 557}, {100, 557}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{100, 557}, {300, 504}}));
    EXPECT_EQ(lines[0].pen.width, 2);

    const auto balls = surface.OpsOf(Kind::Ellipse);
    ASSERT_EQ(balls.size(), 1u);
    // Centre (200, 557 − trunc(10/cos 15° + 100·tan 15°)) = (200, 557 − 37).
    EXPECT_EQ(balls[0].rect, (Rect{190, 510, 210, 530}));
    EXPECT_EQ(balls[0].pen.colour, Rgb(255, 0, 0));
    EXPECT_EQ(balls[0].colour, Rgb(255, 255, 255));

    // Four arrows (weight, two components, acceleration) with their heads.
    EXPECT_EQ(surface.OpsOf(Kind::Polygon).size(), 4u);
    const auto weight = lines[2];
    EXPECT_EQ(weight.points, (std::vector<Point>{{200, 520}, {200, 575}}));

    const auto rotated = surface.TextsEqual("下滑加速度:2.000000米/秒秒");
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_EQ(rotated[0].font.escapement, 150);
    EXPECT_EQ(rotated[0].font.height, 7);
    EXPECT_EQ(rotated[0].font.width, 3);
    EXPECT_EQ(rotated[0].font.weight, 500);

    // Title centred over the rectangle and underlined; the lines under it.
    const auto title = surface.TextsEqual("牛顿第二定律验证示意图");
    ASSERT_EQ(title.size(), 1u);
    // 11 characters of 20 pixels in a 200-pixel rectangle.
    EXPECT_EQ(title[0].points[0], (Point{100 + (200 - 220) / 2, 400}));
    const auto texts = surface.OpsOf(Kind::Text);
    const RecordedOp& first = texts[texts.size() - 4];
    EXPECT_EQ(first.points[0], (Point{100, 400 + 22 + 10}));
    EXPECT_EQ(texts[texts.size() - 3].points[0].y, 432 + 24);
}

} // namespace
} // namespace quendral
