#pragma once

#include "core/charts/ChartTypes.h"

namespace quendral {

/// Least contrast of a curve or legend against its pane's background: the
/// contrast asked of lines and shapes one must see (WCAG 2's non-text rule).
inline constexpr double kCurveContrast = 3.0;
/// Least contrast of every curve under the high-contrast palette (WCAG 2's
/// rule for normal text).
inline constexpr double kHighContrast = 4.5;
/// Least contrast of every text drawn on a pane against its background, in
/// every palette (WCAG 2's rule for normal text).
inline constexpr double kTextContrast = 4.5;

/// WCAG 2 relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(Colour colour);

/// WCAG 2 contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05):
/// from 1 (the same luminance) to 21 (black and white), in either order.
double ContrastRatio(Colour first, Colour second);

/// `colour` when it reaches `minimum` against `background`; otherwise the
/// colour mixed towards black or white — whichever stands out more from the
/// background — by the smallest share, in steps of 1 %, that reaches it, so
/// that its hue stays as far as it can. Every minimum up to 4.58 can be
/// reached; above that, on a middle grey, the result is black or white.
Colour WithContrast(Colour colour, Colour background, double minimum);

/// The contrast a pane asks of the colours it derives or fixes itself: 4.5
/// when its own curve colour reaches 4.5 against its background (as under
/// the high-contrast palette), else 3.
double PaneContrast(const PaneColours& pane);

/// A colour the program chooses (a fitted curve, ball 2's measurement, a
/// legend) as drawn on the pane: WithContrast(colour, background,
/// PaneContrast(pane)). The user's own curve colour is drawn as chosen.
Colour ReadableOn(Colour colour, const PaneColours& pane);

/// A text drawn on the pane (an axis label, an equation, a notice, a
/// readout, a legend, a table cell) as it is drawn:
/// WithContrast(colour, background, kTextContrast), whatever the palette.
Colour ReadableText(Colour colour, const PaneColours& pane);

/// Least contrast of the tangent against the pane's background and against
/// its curve, which it touches (WCAG 2's non-text rule).
inline constexpr double kTangentContrast = 3.0;

/// The colour of the tangent over a pane: `preferred` when it reaches
/// kTangentContrast against both the background and the curve colour;
/// otherwise the mix of `preferred` towards black or white, by the smallest
/// share that reaches it against both. Where no colour can (a dark curve on
/// a light background that differ by less than 9:1, such as the default
/// displacement pane's blue on cream at 8:1), the mix whose lesser contrast
/// of the two is largest: about the square root of the two colours' own
/// ratio.
Colour TangentColour(Colour preferred, const PaneColours& pane);

/// The second curve of a pane (ball 2, potential energy): the inverse of the
/// curve colour, made readable on the pane.
Colour SecondCurveColour(const PaneColours& pane);

} // namespace quendral
