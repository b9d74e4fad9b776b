/*
 * Checks RangeOfSeries, which scans three equally long series for their joint maximum and minimum.
 * When includeZero is set, it widens that range to reach zero. It also returns a ratio that comes
 * from the extremes and is rounded to one decimal.
 */
#include "core/analysis/RangeOfSeries.h"

#include <gtest/gtest.h>

#include <vector>

namespace quendral {
namespace {

TEST(RangeOfSeries, Cases)
{
    struct Case {
        const char* name;
        std::vector<double> a, b, c;
        bool includeZero;
        double maximum, minimum, ratio;
    };
    // The ratio is maximum/(maximum − minimum) with halves rounded up. For example, 5/8 = 0.625
    // gives 0.6, 2/3 gives 0.7, and 1/4 = 0.25 gives 0.3. Equal extremes give 0.5 instead of
    // dividing by zero.
    const Case cases[] = {
        {"all three series scanned", {1, 2}, {5, -1}, {0.5, -3}, false, 5, -3, 0.6},
        {"all positive, zero included", {1, 2}, {3, 2}, {1, 1}, true, 3, 0, 1.0},
        {"all negative, zero included", {-1, -2}, {-3, -2}, {-1, -1}, true, 0, -3, 0.0},
        {"all positive, zero not included", {1, 2}, {3, 2}, {1, 1}, false, 3, 1, 1.5},
        {"equal extremes", {0, 0}, {0, 0}, {0, 0}, true, 0, 0, 0.5},
        {"ratio rounded to one decimal", {2}, {-1}, {0}, true, 2, -1, 0.7},
        {"a half rounds up", {1}, {-3}, {0}, true, 1, -3, 0.3},
    };
    for (const Case& c : cases) {
        const auto r = RangeOfSeries(c.a.data(), c.b.data(), c.c.data(),
                                     static_cast<int>(c.a.size()), c.includeZero);
        ASSERT_TRUE(r.has_value()) << c.name;
        EXPECT_EQ(r->maximum, c.maximum) << c.name;
        EXPECT_EQ(r->minimum, c.minimum) << c.name;
        EXPECT_DOUBLE_EQ(r->ratio, c.ratio) << c.name;
    }
    // An empty input yields no range at all, rather than a zero one.
    EXPECT_FALSE(RangeOfSeries(nullptr, nullptr, nullptr, 0, true).has_value());
}

} // namespace
} // namespace quendral
