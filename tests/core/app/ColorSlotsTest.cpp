/*
 * Checks how ColorSlots maps each pane to three stored colour slots, for its curve, background and
 * axis. It checks both reading a pane's colours and writing them back.
 */
#include "core/app/ColorSlots.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

// Which stored slots hold each pane's curve, background and axis colour: the
// numbering of the saved settings, so a change here loses users' colours.
struct PaneSlotsCase {
    PaneId pane;
    int curve;
    int background;
    int axis;
};

// Each pane takes three consecutive slots, starting at 4, in the order curve, background, axis.
constexpr PaneSlotsCase kPaneSlots[] = {
    {PaneId::Distance, 4, 5, 6},
    {PaneId::Velocity, 7, 8, 9},
    {PaneId::Acceler, 10, 11, 12},
};

TEST(ColorSlots, EachPaneReadsItsOwnThreeSlots)
{
    ColorSlots slots;
    // Every slot gets a distinct colour, so reading from a wrong index shows up as a mismatch.
    for (int slot = 0; slot < ColorSlots::kCount; ++slot)
        slots[slot] = Rgb(slot, 2 * slot, 3 * slot);
    for (const PaneSlotsCase& c : kPaneSlots) {
        const PaneColours colours = slots.PaneColoursOf(c.pane);
        EXPECT_EQ(colours.curveColour, slots[c.curve]) << c.curve;
        EXPECT_EQ(colours.backgroundColour, slots[c.background]) << c.background;
        EXPECT_EQ(colours.axisColour, slots[c.axis]) << c.axis;
    }
}

TEST(ColorSlots, SettingAPaneWritesOnlyItsSlots)
{
    const PaneColours chosen{Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9)};
    for (const PaneSlotsCase& c : kPaneSlots) {
        // Both sides start from the defaults, so the whole-object comparison also catches writes
        // to any other slot.
        ColorSlots slots = ColorSlots::Defaults();
        slots.SetPaneColours(c.pane, chosen);

        ColorSlots expected = ColorSlots::Defaults();
        expected[c.curve] = chosen.curveColour;
        expected[c.background] = chosen.backgroundColour;
        expected[c.axis] = chosen.axisColour;
        EXPECT_EQ(slots, expected) << "pane " << PaneIndex(c.pane);
        // The written colours must also read back as the same PaneColours.
        EXPECT_EQ(slots.PaneColoursOf(c.pane), chosen);
    }
}

} // namespace
} // namespace quendral
