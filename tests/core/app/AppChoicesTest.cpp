/*
 * Checks two start-up choices. The first is the icon-button colours derived from the window
 * background. The second is the slot index that a clock reading picks at start-up.
 */
#include "core/app/ColorSlots.h"
#include "core/app/IconButtonColours.h"
#include "core/app/StartupSlot.h"

#include <gtest/gtest.h>

#include <set>

namespace quendral {
namespace {

TEST(IconButtonColours, DerivedFromTheWindowBackground)
{
    // Hover is the complement of each channel (255 − c). Focus here adds 226 to red and subtracts
    // 30 from green and blue, and normal is the background itself.
    const IconButtonColours colours = IconButtonColoursFor(Rgb(20, 200, 100));
    EXPECT_EQ(colours.focus, Rgb(246, 170, 70));
    EXPECT_EQ(colours.hover, Rgb(235, 55, 155));
    EXPECT_EQ(colours.normal, Rgb(20, 200, 100));

    // The values sit at the channel limits, so the derivation is seen staying within 0–255.
    const IconButtonColours edges = IconButtonColoursFor(Rgb(0, 30, 255));
    EXPECT_EQ(edges.focus, Rgb(226, 0, 225));
    EXPECT_EQ(edges.hover, Rgb(255, 225, 0));
}

TEST(StartupSlot, CoversEverySlotButTheLast)
{
    std::set<int> chosen;
    // Consecutive clock readings, as successive starts would see them.
    for (std::uint64_t seed = 1'700'000'000; seed < 1'700'002'000; ++seed) {
        // Every pick must fall in 0–22.
        const int slot = ChooseStartupSlot(seed);
        ASSERT_GE(slot, 0);
        ASSERT_LE(slot, 22);
        chosen.insert(slot);
    }
    // Two thousand consecutive seeds must reach all 23 values.
    EXPECT_EQ(chosen.size(), 23u);
    // Nanosecond readings differ in their high bits too.
    EXPECT_NE(ChooseStartupSlot(1ull << 40), ChooseStartupSlot((1ull << 40) + (1ull << 33)));
}

} // namespace
} // namespace quendral
