#include "app/ColorSlots.h"
#include "app/IconButtonColours.h"
#include "app/StartupSlot.h"

#include <gtest/gtest.h>

#include <set>

namespace quendral {
namespace {

TEST(IconButtonColours, DerivedFromTheWindowBackground)
{
    const IconButtonColours colours = IconButtonColoursFor(rgb::Make(20, 200, 100));
    EXPECT_EQ(colours.focus, rgb::Make(246, 170, 70));
    EXPECT_EQ(colours.hover, rgb::Make(235, 55, 155));
    EXPECT_EQ(colours.normal, rgb::Make(20, 200, 100));

    const IconButtonColours edges = IconButtonColoursFor(rgb::Make(0, 30, 255));
    EXPECT_EQ(edges.focus, rgb::Make(226, 0, 225));
    EXPECT_EQ(edges.hover, rgb::Make(255, 225, 0));
}

TEST(StartupSlot, CoversEverySlotButTheLast)
{
    std::set<int> chosen;
    // Consecutive clock readings, as successive starts would see them.
    for (std::uint64_t seed = 1'700'000'000; seed < 1'700'002'000; ++seed) {
        const int slot = ChooseStartupSlot(seed);
        ASSERT_GE(slot, 0);
        ASSERT_LE(slot, 22);
        chosen.insert(slot);
    }
    EXPECT_EQ(chosen.size(), 23u);
    // Nanosecond readings differ in their high bits too.
    EXPECT_NE(ChooseStartupSlot(1ull << 40), ChooseStartupSlot((1ull << 40) + (1ull << 33)));
}

} // namespace
} // namespace quendral
