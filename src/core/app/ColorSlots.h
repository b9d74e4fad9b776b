#pragma once

#include "core/charts/ChartTypes.h"
#include "core/charts/PaneId.h"
#include "core/data/ValueTypes.h"

#include <array>
#include <cstddef>

namespace quendral {

/// The 13 colours the program keeps between runs.
///
/// Slots 0 and 1 are carried through load and save but drawn with by nothing;
/// slot 2 is the summary text, slot 3 the window background; slots 4–12 are
/// the three panes' curve, background and axis colours, three per pane.
struct ColorSlots {
    static constexpr int kCount = 13;

    static constexpr int kSummaryText = 2;
    static constexpr int kWindowBackground = 3;
    /// First of the three slots (curve, background, axis) of each pane.
    static constexpr int kDistancePane = 4;
    static constexpr int kVelocityPane = 7;
    static constexpr int kAccelerPane = 10;
    static constexpr int kCurveOffset = 0;
    static constexpr int kBackgroundOffset = 1;
    static constexpr int kAxisOffset = 2;

    /// The first of a pane's three slots.
    static constexpr int FirstSlotOf(PaneId pane) { return kFirstPaneSlots[pane]; }

    /// A pane's curve, background and axis colours as these slots hold them.
    PaneColours PaneColoursOf(PaneId pane) const;
    /// Stores a pane's three colours in its slots, leaving the others alone.
    void SetPaneColours(PaneId pane, const PaneColours& colours);

    /// The colours of a first run, before anything was stored.
    static ColorSlots Defaults();

    /// These colours under the high-contrast palette: black panes and window,
    /// white axes and summary text, and curve colours whose own and inverse
    /// colours (ball 2) stand out by at least 4.5:1. Slots 0 and 1 are kept.
    ColorSlots WithHighContrast() const;

    Colour& operator[](int slot) { return values.at(static_cast<std::size_t>(slot)); }
    Colour operator[](int slot) const { return values.at(static_cast<std::size_t>(slot)); }

    friend bool operator==(const ColorSlots&, const ColorSlots&) = default;

    std::array<Colour, kCount> values{};

private:
    static constexpr PerPane<int> kFirstPaneSlots{{kDistancePane, kVelocityPane, kAccelerPane}};
};

} // namespace quendral
