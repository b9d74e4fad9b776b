#include "ColorSlots.h"

#include <utility>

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
    const std::pair<int, Colour> panes[] = {{kDistancePane, kDistanceCurve},
                                            {kVelocityPane, kVelocityCurve},
                                            {kAccelerPane, kAccelerCurve}};
    for (const auto& [first, curve] : panes) {
        colours[first + kCurveOffset] = curve;
        colours[first + kBackgroundOffset] = kBlack;
        colours[first + kAxisOffset] = kWhite;
    }
    return colours;
}

} // namespace quendral
