#pragma once

#include "core/analysis/Analyses.h"
#include "core/charts/AnalysisDrawing.h"

#include <string>
#include <string_view>

namespace quendral {

/// Colours of the two measured displacements and of the two fitted ones.
inline constexpr Colour kBall1MeasuredColour = Rgb(255, 0, 0);
inline constexpr Colour kBall2MeasuredColour = Rgb(0, 255, 255);
inline constexpr Colour kBall1FittedColour = Rgb(0, 0, 255);
inline constexpr Colour kBall2FittedColour = Rgb(0, 0, 0);

/// Step of the fitted displacement's points, s.
inline constexpr double kPiecewiseStep = 0.001;

/// One ball's fitted displacement over the displacement plot: the before fit
/// up to the switch time and the after fit from there on, one point per
/// millisecond from 0 to maxTime, clipped as a curve. Nothing when the switch
/// time is 0 (the parabolas meet only outside the plot) or maxTime is not a
/// finite positive time. With a zoom only the window's times are drawn, on
/// its time scale, one point per millisecond or per pixel column, whichever
/// is finer.
void DrawPiecewiseParabola(Surface& surface, const Rect& plotRect, Point origin,
                           const ParabolaFit& before, const ParabolaFit& after, double valueTop,
                           double maxTime, double switchTime, Colour colour,
                           const std::optional<TimeWindow>& zoom = std::nullopt);

/// A grid of rows × columns cells with a 2-pixel outer frame and 1-pixel
/// inner lines in the border colour, and texts[i·columns + j] centred in
/// cell (i, j) in a font of `pointTenths` tenths of a point. Empty texts are
/// left out.
void DrawTextTable(Surface& surface, int x, int y, int cellWidth, int cellHeight, int rows,
                   int columns, const std::string_view* texts, int pointTenths,
                   std::string_view face, Colour textColour, Colour borderColour);

/// Top-left of the 440 × 120 momentum table: centred on the plot, 5 pixels
/// below its top.
Point MomentumTableOrigin(const Rect& plotRect);

/// The momentum table over the displacement plot, in five pieces: the empty
/// corner, the ball and system groups, the before/after phases, the row
/// labels and the 4 × 6 values: the lines in the pane's axis colour, the
/// labels in it and the values in black, both made readable on the pane's
/// background (ReadableText).
void DrawMomentumTable(Surface& surface, const Rect& plotRect, const PaneColours& pane,
                       const std::array<std::string, 24>& values);

/// Displacement pane of the momentum analysis: both measurements, both
/// balls' fitted displacements (each against dispSpan) and the table, with
/// the failed fit's notice below it when a fit failed. An analysis that is
/// not fitted shows the measurements and the notice at the top of the plot.
void ShowMomentumDistance(const PaneTarget& pane, const ExperimentRecord& record,
                          const FitResults& results, const MomentumAnalysis& analysis);

/// The velocity pane with both balls' fitted velocities, each switching at
/// its own collision time, and their legends. Nothing when not fitted.
void DrawCollisionVelocities(const PaneTarget& pane, const ExperimentRecord& record,
                             const MomentumAnalysis& analysis);

/// The acceleration pane turned into the momentum chart: ball 1, ball 2 and
/// the system, all switching at the later collision time, with legends. The
/// plot's left edge moves to client left + 35. Nothing when not fitted.
void DrawMomentumCurves(const PaneTarget& pane, const ExperimentRecord& record,
                        const MomentumAnalysis& analysis);

} // namespace quendral
