#pragma once

#include "core/analysis/Analyses.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/Surface.h"
#include "core/data/ExperimentRecord.h"

#include <string_view>
#include <vector>

namespace quendral {

// How the analyses show their results over the three chart panes. Each
// function draws on one pane: the displacement pane gets the measurement
// again, the fitted curve and the texts; the velocity and acceleration panes
// are redrawn whole with the fitted series. What they draw stays until the
// pane's next redraw. The texts go in the surface's current font unless a
// font is named.

/// One pane as an analysis draws on it. The geometry is the pane's own: an
/// analysis that moves the zero line or the plot's left edge changes it, and
/// the pane keeps the change until its next redraw.
struct PaneTarget {
    Surface& surface;
    PaneGeometry& geometry;
    PaneColours colours;
};

/// Colour of the fitted curves and the equations.
inline constexpr Colour kFitColour = Rgb(0, 0, 0);
/// Colour of the sine's construction lines.
inline constexpr Colour kConstructionColour = Rgb(0, 255, 0);

/// Top of the equation line (or a failed fit's notice) below the plot's top
/// edge.
inline constexpr int kEquationTop = 2;

/// Left margin of the charts an analysis draws in the acceleration pane, for
/// their value labels (the pane's own margin is wider).
inline constexpr int kAnalysisLeftMargin = 35;

/// A series over the record's times on a pane, against `origin`, with the
/// pane's axis colour for its scales. Nothing when the series is empty.
void DrawPaneSeries(const PaneTarget& pane, const ExperimentRecord& record,
                    const std::vector<double>& series, Colour colour, double valueTop,
                    int scaleMode, Point origin,
                    CurveSampling sampling = CurveSampling::EverySample);

/// A fitted curve over the record's times on a pane, as DrawPaneSeries
/// draws a series with CurveSampling::ColumnEnds, evaluated only at the
/// samples that end a pixel column. Nothing for no curve.
void DrawPaneCurve(const PaneTarget& pane, const ExperimentRecord& record, const FittedCurve& curve,
                   Colour colour, double valueTop, int scaleMode, Point origin);

/// A legend text in `colour` at (plot left + offset, plot top + 2).
void DrawLegend(Surface& surface, const Rect& plotRect, int offset, std::string_view text,
                Colour colour);

/// `text` in `colour`, horizontally centred on the plot
/// (x = left + (width − text width) / 2, halving cut towards zero), its top
/// at y. Nothing for an empty text.
void DrawCentredText(Surface& surface, const Rect& plotRect, int y, std::string_view text,
                     Colour colour);

/// The fitted line over the displacement plot: one point per sample at
/// intercept + slope·t, points outside the plot (grown by one pixel at the
/// top and left) left out and the points either side of them joined.
void DrawFitLine(Surface& surface, Point origin, const Rect& plotRect, const LineFit& fit,
                 const double* times, int count, double valueTop, Colour colour,
                 const std::optional<TimeWindow>& zoom = std::nullopt);

/// The displacement pane's plot cleared (its frame and axes stay) and the
/// measured disp1 drawn again in the curve colour against valueTop.
void RedrawMeasurement(const PaneTarget& pane, const ExperimentRecord& record, double valueTop);

/// Displacement pane of the line fit: the measurement, the fitted line in
/// black and the equation at the top of the plot (a failed fit shows its
/// notice instead of a line).
void ShowLineFitDistance(const PaneTarget& pane, const ExperimentRecord& record,
                         const LineAnalysis& analysis, double oneBallScale);

/// Displacement pane of the parabola fit (also of the energy analysis): the
/// measurement, the fitted displacement in black (none for no curve, as
/// after a failed fit) and the equation.
void ShowParabolaFitDistance(const PaneTarget& pane, const ExperimentRecord& record,
                             const FittedCurve& fitted, std::string_view equation,
                             double oneBallScale);

/// Displacement pane of the sine fit: the measurement, the green
/// construction lines (top, centre and bottom level, one vertical line per
/// downward crossing), the fitted sine in black and the equation with g.
/// Without a period only the measurement and the notice.
void ShowSineFitDistance(const PaneTarget& pane, const ExperimentRecord& record,
                         const SineAnalysis& analysis, double oneBallScale);

/// The velocity pane redrawn with a fitted series: the zero line placed by
/// the series' range (0 included), axes, the curve against 1.5 × the range
/// with its value scale, and the text centred at plot top + 4 in the curve
/// colour. Nothing for an empty series (a failed fit keeps the measurement).
void ShowVelocityOverlay(const PaneTarget& pane, const ExperimentRecord& record,
                         const std::vector<double>& velocities, std::string_view text);
/// The same with a fitted curve, its range taken over the record's times
/// (nothing for no curve).
void ShowVelocityOverlay(const PaneTarget& pane, const ExperimentRecord& record,
                         const FittedCurve& velocity, std::string_view text);

/// The acceleration pane likewise with a fitted curve; its plot's left edge
/// moves to client left + 35 first.
void ShowAccelerOverlay(const PaneTarget& pane, const ExperimentRecord& record,
                        const FittedCurve& acceleration, std::string_view text);

/// Both overlays of a fit: the velocity pane, then the acceleration pane.
void ShowFitOverlays(const PaneTarget& velocityPane, const PaneTarget& accelerPane,
                     const ExperimentRecord& record, const FitDisplay& display);

/// The energy chart in the acceleration pane: kinetic energy in the curve
/// colour, potential energy in its inverse and mechanical energy in black,
/// energy 0 at the bottom of the plot (for this drawing only), with their
/// legends. The plot's left edge moves to client left + 35 and stays.
/// Nothing for empty series.
void DrawEnergyCurves(const PaneTarget& pane, const ExperimentRecord& record,
                      const EnergySeries& energy, std::string_view title);

} // namespace quendral
