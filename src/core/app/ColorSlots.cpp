#include "ColorSlots.h"

namespace quendral {

ColorSlots ColorSlots::Defaults()
{
    ColorSlots colours;
    colours.values = {
        Rgb(255, 0, 0),   Rgb(1, 83, 173),    Rgb(255, 255, 0), Rgb(104, 58, 124),
        Rgb(0, 0, 255),   Rgb(255, 247, 221), Rgb(255, 0, 0),   Rgb(217, 252, 255),
        Rgb(0, 0, 0),     Rgb(255, 247, 221), Rgb(217, 0, 124), Rgb(0, 247, 255),
        Rgb(255, 0, 221),
    };
    return colours;
}

PaneColours ColorSlots::PaneColoursOf(PaneId pane) const
{
    const int first = FirstSlotOf(pane);
    PaneColours colours;
    colours.curveColour = (*this)[first + kCurveOffset];
    colours.backgroundColour = (*this)[first + kBackgroundOffset];
    colours.axisColour = (*this)[first + kAxisOffset];
    return colours;
}

void ColorSlots::SetPaneColours(PaneId pane, const PaneColours& colours)
{
    const int first = FirstSlotOf(pane);
    (*this)[first + kCurveOffset] = colours.curveColour;
    (*this)[first + kBackgroundOffset] = colours.backgroundColour;
    (*this)[first + kAxisOffset] = colours.axisColour;
}

ColorSlots ColorSlots::WithHighContrast() const
{
    constexpr Colour kBlack = Rgb(0, 0, 0);
    constexpr Colour kWhite = Rgb(255, 255, 255);
    // Each curve and its inverse, ball 2's colour, are both light enough on black.
    constexpr Colour kDistanceCurve = Rgb(255, 128, 0);
    constexpr Colour kVelocityCurve = Rgb(0, 200, 255);
    constexpr Colour kAccelerCurve = Rgb(255, 96, 255);

    ColorSlots colours = *this;
    colours[kSummaryText] = kWhite;
    colours[kWindowBackground] = kBlack;
    const PerPane<Colour> curves{{kDistanceCurve, kVelocityCurve, kAccelerCurve}};
    for (const PaneId pane : kAllPanes)
        colours.SetPaneColours(pane, {curves[pane], kBlack, kWhite});
    return colours;
}

} // namespace quendral
