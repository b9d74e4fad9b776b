#include "core/app/ViewScale.h"

#include "MemoryProfile.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

TEST(ViewScale, StepsByAQuarterBetween100And250)
{
    struct Case {
        int percent;
        int larger;
        int smaller;
    };
    const Case cases[] = {
        {100, 125, 100}, {125, 150, 100}, {200, 225, 175}, {225, 250, 200},
        {250, 250, 225}, {130, 150, 125}, {40, 125, 100},  {900, 250, 225},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LargerScale(c.percent), c.larger) << c.percent;
        EXPECT_EQ(SmallerScale(c.percent), c.smaller) << c.percent;
    }
}

TEST(ViewScale, KeptInItsOwnSectionOfTheProfile)
{
    testing::MemoryProfile profile;
    EXPECT_EQ(LoadViewScale(profile), ViewScale{});

    SaveViewScale(ViewScale{175, true}, profile);
    EXPECT_EQ(profile.values.at({kViewSection, "scalePercent"}), 175);
    EXPECT_EQ(LoadViewScale(profile), (ViewScale{175, true}));

    // A value no step reaches is not taken: beyond either end, or between
    // two steps.
    profile.values[{kViewSection, "fullScreen"}] = 7;
    for (const int percent : {1000, 99, 275, 130, 249, -150}) {
        profile.values[{kViewSection, "scalePercent"}] = percent;
        EXPECT_EQ(LoadViewScale(profile), ViewScale{}) << percent;
    }
    profile.values[{kViewSection, "scalePercent"}] = 250;
    EXPECT_EQ(LoadViewScale(profile).percent, 250);
}

TEST(ViewScale, ScaledRectanglesStayEdgeToEdgeAndPointsMapBack)
{
    // Two neighbours at 150 %: the shared edge is one widget column.
    const Rect left{10, 20, 415, 314};
    const Rect right{419, 20, 824, 314};
    EXPECT_EQ(ScaledRect(left, 1.5), (Rect{15, 30, 623, 471}));
    EXPECT_EQ(ScaledRect(right, 1.5).left, 629);
    EXPECT_EQ(ScaledRect(left, 1.0), left);
    // Every widget point of the scaled rectangle lies in the rectangle.
    for (const Point p : {Point{15, 30}, Point{622, 470}, Point{16, 31}})
        EXPECT_TRUE(left.Contains(UnscaledPoint(p, 1.5))) << p.x << "," << p.y;
    EXPECT_EQ(UnscaledPoint(Point{5, 5}, 2.0), (Point{2, 2}));
}

} // namespace
} // namespace quendral
