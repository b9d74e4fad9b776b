#pragma once

#include "core/analysis/Analyses.h"
#include "core/charts/AnalysisDrawing.h"

#include <string_view>

namespace quendral {

/// Colour of the force and acceleration arrows and of the measured texts.
inline constexpr Colour kArrowColour = Rgb(0, 0, 255);
/// Colour of the rail component's texts.
inline constexpr Colour kRailComponentColour = Rgb(255, 0, 0);
/// Longest force arrow of the incline diagram, pixels.
inline constexpr int kMaxArrowLength = 150;

/// A line from `from` to `to` in `colour` with a filled triangular head at
/// `to`, sized from `size` (head length size / 1.5 within 9 … 18 pixels).
void DrawForceArrow(Surface& surface, Point from, Point to, Colour colour, int size);

/// Where the incline diagram puts things in a plot rectangle. The incline
/// follows the rectangle's diagonal, not the rail angle.
struct InclineGeometry {
    int baseY;         ///< the base line, 7 below the plot
    int radius;        ///< the ball: a tenth of the plot's smaller side
    int arrowLength;   ///< 4.5 radii, at most kMaxArrowLength
    double slopeAngle; ///< atan(height / width), rad
    Point centre;      ///< the ball, resting on the incline at mid-width
};

/// The diagram's geometry; nothing for a plot without area.
std::optional<InclineGeometry> InclineGeometryOf(const Rect& plotRect);

/// The schematic of the Newton check: the incline in black, the ball in
/// green, its weight, normal force and down-slope component as blue arrows
/// joined by green lines, the acceleration arrow, and the two texts that
/// run along the incline (the slope acceleration in blue, the gravity
/// component in red, each made readable on the pane's background with
/// ReadableText). Empty texts are left out; a plot without area draws
/// nothing.
void DrawInclineDiagram(Surface& surface, const Rect& plotRect, const PaneColours& pane,
                        std::string_view slopeText, std::string_view gravityText);

/// Displacement pane of the Newton check: the measurement, the fitted curve
/// in black (made readable on the pane as every fitted curve) and the five lines of the comparison,
/// left-aligned at the x that centres line 4 (the widest).
void ShowNewtonDistance(const PaneTarget& pane, const ExperimentRecord& record,
                        const NewtonAnalysis& analysis, double oneBallScale);

/// The acceleration pane turned into the incline diagram: its plot spans
/// the whole client width (less the last column), with the underlined title
/// and the force and acceleration texts at its top left.
void ShowNewtonDiagram(const PaneTarget& pane, const NewtonAnalysis& analysis);

} // namespace quendral
