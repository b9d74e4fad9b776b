#include "core/charts/Contrast.h"

#include "core/charts/ChartFrame.h"

#include <algorithm>
#include <cmath>

namespace quendral {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr int kMixSteps = 100;

double LinearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int MixChannel(int from, int to, int step)
{
    return static_cast<int>(
        std::lround(from + (to - from) * step / static_cast<double>(kMixSteps)));
}

Colour Mix(Colour from, Colour to, int step)
{
    return Rgb(MixChannel(RedOf(from), RedOf(to), step),
               MixChannel(GreenOf(from), GreenOf(to), step),
               MixChannel(BlueOf(from), BlueOf(to), step));
}

} // namespace

double RelativeLuminance(Colour colour)
{
    return 0.2126 * LinearChannel(RedOf(colour)) + 0.7152 * LinearChannel(GreenOf(colour)) +
           0.0722 * LinearChannel(BlueOf(colour));
}

double ContrastRatio(Colour first, Colour second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Colour WithContrast(Colour colour, Colour background, double minimum)
{
    if (ContrastRatio(colour, background) >= minimum)
        return colour;
    const Colour target =
        ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
    for (int step = 1; step < kMixSteps; ++step) {
        const Colour mixed = Mix(colour, target, step);
        if (ContrastRatio(mixed, background) >= minimum)
            return mixed;
    }
    return target;
}

double PaneContrast(const PaneColours& pane)
{
    return ContrastRatio(pane.curveColour, pane.backgroundColour) >= kHighContrast ? kHighContrast
                                                                                   : kCurveContrast;
}

Colour ReadableOn(Colour colour, const PaneColours& pane)
{
    return WithContrast(colour, pane.backgroundColour, PaneContrast(pane));
}

Colour SecondCurveColour(const PaneColours& pane)
{
    return ReadableOn(InvertColor(pane.curveColour), pane);
}

} // namespace quendral
