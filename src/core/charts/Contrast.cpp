#include "core/charts/Contrast.h"

#include "core/charts/ChartFrame.h"

#include <algorithm>
#include <cmath>

namespace quendral {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr int kMixSteps = 100;
// The tangent's mixes are finer: a colour between a dark curve and a light
// background may have to hit a narrow band of luminance.
constexpr int kTangentMixSteps = 1000;

double LinearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int MixChannel(int from, int to, int step, int steps)
{
    return static_cast<int>(std::lround(from + (to - from) * step / static_cast<double>(steps)));
}

// `from` moved step / steps of the way to `to`.
Colour Mix(Colour from, Colour to, int step, int steps = kMixSteps)
{
    return Rgb(MixChannel(RedOf(from), RedOf(to), step, steps),
               MixChannel(GreenOf(from), GreenOf(to), step, steps),
               MixChannel(BlueOf(from), BlueOf(to), step, steps));
}

// WCAG 2 contrast ratio of two relative luminances.
double LuminanceRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The lesser of the colour's contrasts against two luminances.
double LeastContrast(Colour colour, double first, double second)
{
    const double luminance = RelativeLuminance(colour);
    return std::min(LuminanceRatio(luminance, first), LuminanceRatio(luminance, second));
}

} // namespace

double RelativeLuminance(Colour colour)
{
    return 0.2126 * LinearChannel(RedOf(colour)) + 0.7152 * LinearChannel(GreenOf(colour)) +
           0.0722 * LinearChannel(BlueOf(colour));
}

double ContrastRatio(Colour first, Colour second)
{
    return LuminanceRatio(RelativeLuminance(first), RelativeLuminance(second));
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

Colour ReadableText(Colour colour, const PaneColours& pane)
{
    return WithContrast(colour, pane.backgroundColour, kTextContrast);
}

Colour TangentColour(Colour preferred, const PaneColours& pane)
{
    const double background = RelativeLuminance(pane.backgroundColour);
    const double curve = RelativeLuminance(pane.curveColour);
    Colour best = preferred;
    double bestContrast = LeastContrast(preferred, background, curve);
    // Towards black and towards white together, step by step, so that the
    // first mix to reach the minimum is the one nearest to `preferred`.
    for (int step = 1; step <= kTangentMixSteps && bestContrast < kTangentContrast; ++step) {
        for (const Colour target : {kBlack, kWhite}) {
            const Colour mixed = Mix(preferred, target, step, kTangentMixSteps);
            const double contrast = LeastContrast(mixed, background, curve);
            if (contrast > bestContrast) {
                best = mixed;
                bestContrast = contrast;
            }
        }
    }
    return best;
}

Colour SecondCurveColour(const PaneColours& pane)
{
    return ReadableOn(InvertColor(pane.curveColour), pane);
}

} // namespace quendral
