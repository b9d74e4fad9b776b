#include "core/analysis/Calculus.h"

#include <gtest/gtest.h>

#include <vector>

namespace quendral {
namespace {

std::vector<double> Times(int count, double step)
{
    std::vector<double> t;
    for (int i = 0; i < count; ++i)
        t.push_back(i * step);
    return t;
}

TEST(TangentAt, GivesTheDerivativeOfAParabolaAtAnyInnerSample)
{
    const std::vector<double> t = Times(100, 0.01);
    std::vector<double> x;
    for (double ti : t)
        x.push_back(0.2 + 0.5 * ti + 3.0 * ti * ti);
    for (int index : {kTangentHalfWidth, 40, 99 - kTangentHalfWidth}) {
        const LineFit tangent = TangentAt(t.data(), x.data(), 100, index);
        ASSERT_FALSE(tangent.failed);
        EXPECT_NEAR(tangent.slope, 0.5 + 6.0 * t[index], 1e-9) << index;
        // The least-squares line lies above the curve there by the window's
        // curvature, 3·mean((t − tc)²) = 3·(2·204/17)·1e-4.
        EXPECT_NEAR(tangent.intercept + tangent.slope * t[index] - x[index], 0.0072, 1e-9) << index;
    }
    EXPECT_TRUE(TangentAt(t.data(), x.data(), 100, -1).failed);
    EXPECT_TRUE(TangentAt(t.data(), x.data(), 100, 100).failed);
    EXPECT_TRUE(TangentAt(t.data(), x.data(), 1, 0).failed);
}

TEST(TrapezoidArea, IsExactForStraightPiecesAndZeroWithoutAnInterval)
{
    const std::vector<double> t = {0.0, 0.1, 0.3, 0.6};
    const std::vector<double> v = {1.0, 2.0, 2.0, -1.0};
    // 0.1·1.5 + 0.2·2 + 0.3·0.5
    EXPECT_NEAR(TrapezoidArea(t.data(), v.data(), {0, 4}), 0.7, 1e-15);
    EXPECT_NEAR(TrapezoidArea(t.data(), v.data(), {1, 2}), 0.4, 1e-15);
    EXPECT_EQ(TrapezoidArea(t.data(), v.data(), {2, 1}), 0.0);
    EXPECT_EQ(TrapezoidArea(t.data(), v.data(), {0, 0}), 0.0);
}

} // namespace
} // namespace quendral
