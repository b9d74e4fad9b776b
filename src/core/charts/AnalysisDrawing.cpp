/*
 * Draws analysis results onto the chart panes through each PaneTarget's surface and geometry. The
 * displacement-pane functions clear the plot and redraw the measured disp1 through
 * RedrawMeasurement, then add the fit (a line, a fitted curve or the sine's construction) and
 * centre the equation or notice at the plot's top. The velocity and acceleration overlays go
 * through ShowRangeOverlay, which writes a new zero line, valueTop and possibly a new plot left
 * edge into the pane's geometry before clearing the client area and drawing axes, curve and text.
 * Those geometry changes outlive the call, so later drawing on the same pane uses them. Each
 * drawing function returns without drawing when its sample count is zero or its curve is empty.
 */
#include "core/charts/AnalysisDrawing.h"

#include "core/charts/ChartFrame.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/ClippedPolyline.h"
#include "core/charts/Contrast.h"
#include "core/charts/PanePaint.h"
#include "core/charts/TimeWindow.h"
#include "core/data/Kinematics.h"

namespace quendral {

namespace {

// Titles handed to DrawAxes by the velocity and acceleration overlays.
constexpr std::string_view kVelocityTitle = "速度--时间函数";
constexpr std::string_view kAccelerTitle = "加速度--时间函数";

// The overlay texts sit a little lower than the equation, clear of the frame
// line.
constexpr int kOverlayTextTop = 4;
// Offset of the legend texts below the plot's top edge, used by DrawLegend.
constexpr int kLegendTop = 2;
// The energy legends, left to right from the plot's left edge.
constexpr int kEnergyLegendOffsets[] = {10, 90, 170};

// The rectangle inset by one pixel on each side, so RedrawMeasurement's fill clears the plot's
// inside and leaves its one-pixel border as drawn.
Rect ShrunkByOne(const Rect& r)
{
    return Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// The common part of the two overlays: zero line from the curve's range,
// background, axes, the curve (drawn by drawCurve against the value top and
// origin it is given) and its text.
template <typename DrawCurveAt>
void ShowRangeOverlay(const PaneTarget& pane, const MaxMin& range, DrawCurveAt drawCurve,
                      std::string_view text, std::string_view title, bool moveLeftEdge)
{
    const SeriesRange seriesRange{range.maximum, range.minimum};
    PaneGeometry& g = pane.geometry;
    // The zero line and valueTop are set before the fill and the axes, so DrawAxes and the curve
    // both work against the new range; valueTop stays in the geometry until the pane's next
    // redraw.
    g.origin.y = ZeroLineY(g.plotRect, seriesRange);
    g.valueTop = RangeValueTop(seriesRange);
    pane.surface.FillRect(g.clientRect, pane.colours.backgroundColour);
    // The left edge moves after the fill but before the axes, and origin.x follows it, so the time
    // axis, its labels and the curve all start at the narrower margin.
    if (moveLeftEdge) {
        g.plotRect.left = g.clientRect.left + kAnalysisLeftMargin;
        g.origin.x = g.plotRect.left;
    }
    DrawAxes(g.clientRect, pane.surface, g.origin, g.plotRect, pane.colours, title);
    // The curve gets the same value top as the geometry and the origin after any left-edge move,
    // so it lines up with the axes just drawn.
    drawCurve(RangeValueTop(seriesRange), g.origin);
    DrawCentredText(pane.surface, g.plotRect, g.plotRect.top + kOverlayTextTop, text,
                    ReadableText(pane.colours.curveColour, pane.colours));
}

// The curve's range is taken over the first UsableSampleCount record times only, the same samples
// it is drawn over; an empty curve or no usable samples leaves the pane untouched.
void ShowCurveOverlay(const PaneTarget& pane, const ExperimentRecord& record,
                      const FittedCurve& curve, std::string_view text, std::string_view title,
                      int scaleMode, bool moveLeftEdge)
{
    // The fitted curve covers the samples the fit was offered.
    const int count = UsableSampleCount(record);
    if (curve.empty() || count <= 0)
        return;
    ShowRangeOverlay(
        pane, curve.RangeAt(record.time.data(), count, true),
        [&](double valueTop, Point origin) {
            DrawPaneCurve(pane, record, curve, pane.colours.curveColour, valueTop, scaleMode,
                          origin);
        },
        text, title, moveLeftEdge);
}

} // namespace

// Draws at most DrawableCount samples of the series against the record's times, within the pane's
// zoom window if it has one; the geometry is only read here.
void DrawPaneSeries(const PaneTarget& pane, const ExperimentRecord& record,
                    const std::vector<double>& series, Colour colour, double valueTop,
                    int scaleMode, Point origin, CurveSampling sampling)
{
    const int count = DrawableCount(record, series);
    if (count <= 0)
        return;
    const PaneGeometry& g = pane.geometry;
    DrawCurve(g.clientRect, pane.surface, origin, g.plotRect, colour, pane.colours, series.data(),
              record.time.data(), count, valueTop, scaleMode, sampling, g.zoom);
}

void DrawPaneCurve(const PaneTarget& pane, const ExperimentRecord& record, const FittedCurve& curve,
                   Colour colour, double valueTop, int scaleMode, Point origin)
{
    // The fitted curve covers the samples the fit was offered.
    const int count = UsableSampleCount(record);
    if (curve.empty() || count <= 0)
        return;
    const PaneGeometry& g = pane.geometry;
    // The curve is evaluated at sample times through the lambda instead of from a stored series,
    // so any FittedCurve can be drawn with the pane's zoom.
    DrawTimeFunction(
        g.clientRect, pane.surface, origin, g.plotRect, colour, pane.colours,
        [&curve](double t) { return curve.At(t); }, record.time.data(), count, valueTop, scaleMode,
        g.zoom);
}

void DrawLegend(Surface& surface, const Rect& plotRect, int offset, std::string_view text,
                Colour colour)
{
    surface.SetTextColour(colour);
    surface.DrawText(Point{plotRect.left + offset, plotRect.top + kLegendTop}, text);
}

// Centring example: a plot 400 pixels wide and a text 101 pixels wide give an x of left + 149; a
// text wider than the plot starts left of the plot's edge.
void DrawCentredText(Surface& surface, const Rect& plotRect, int y, std::string_view text,
                     Colour colour)
{
    if (text.empty())
        return;
    surface.SetTextColour(colour);
    const int width = surface.TextExtent(text).width;
    surface.DrawText(Point{plotRect.left + (plotRect.width() - width) / 2, y}, text);
}

// The x scale is plot pixels per second over the zoom window or, without one, the whole record up
// to its last time; the y scale is plot pixels per value unit up to valueTop. A plot 500 pixels
// wide over a 10-second window gives 50 pixels per second.
void DrawFitLine(Surface& surface, Point origin, const Rect& plotRect, const LineFit& fit,
                 const double* times, int count, double valueTop, Colour colour,
                 const std::optional<TimeWindow>& zoom)
{
    // Returning here also keeps times[count − 1] from being read when there are no samples.
    if (count <= 0)
        return;
    const TimeWindow window = zoom ? *zoom : WholeWindow(times[count - 1]);
    ClippedPolyline line(origin, plotRect, plotRect.width() / window.Width(),
                         plotRect.height() / valueTop);
    for (int i = 0; i < count; ++i)
        line.Add(times[i] - window.start, fit.intercept + fit.slope * times[i]);
    line.Draw(surface, colour);
}

void RedrawMeasurement(const PaneTarget& pane, const ExperimentRecord& record, double valueTop)
{
    pane.surface.FillRect(ShrunkByOne(pane.geometry.plotRect), pane.colours.backgroundColour);
    // kTimeScaleOnly and the stored origin redraw the measurement exactly where the pane's own
    // drawing put it.
    DrawPaneSeries(pane, record, record.disp1, pane.colours.curveColour, valueTop, kTimeScaleOnly,
                   pane.geometry.origin);
}

void ShowLineFitDistance(const PaneTarget& pane, const ExperimentRecord& record,
                         const LineAnalysis& analysis, double oneBallScale)
{
    RedrawMeasurement(pane, record, oneBallScale);
    const PaneGeometry& g = pane.geometry;
    // A failed fit draws no line, but the equation text below is still drawn; for a failed fit it
    // holds the notice.
    if (!analysis.fit.failed)
        DrawFitLine(pane.surface, g.origin, g.plotRect, analysis.fit, record.time.data(),
                    DrawableCount(record, record.time), oneBallScale,
                    ReadableOn(kFitColour, pane.colours), g.zoom);
    DrawCentredText(pane.surface, g.plotRect, g.plotRect.top + kEquationTop,
                    analysis.display.equation, ReadableText(kFitColour, pane.colours));
}

void ShowParabolaFitDistance(const PaneTarget& pane, const ExperimentRecord& record,
                             const FittedCurve& fitted, std::string_view equation,
                             double oneBallScale)
{
    RedrawMeasurement(pane, record, oneBallScale);
    const PaneGeometry& g = pane.geometry;
    DrawPaneCurve(pane, record, fitted, ReadableOn(kFitColour, pane.colours), oneBallScale,
                  kTimeScaleOnly, g.origin);
    DrawCentredText(pane.surface, g.plotRect, g.plotRect.top + kEquationTop, equation,
                    ReadableText(kFitColour, pane.colours));
}

void ShowSineFitDistance(const PaneTarget& pane, const ExperimentRecord& record,
                         const SineAnalysis& analysis, double oneBallScale)
{
    RedrawMeasurement(pane, record, oneBallScale);
    const PaneGeometry& g = pane.geometry;
    const int count = DrawableCount(record, record.time);
    // The construction and fitted sine need both a period and at least one drawable sample;
    // otherwise only the measurement and the text remain.
    if (analysis.periodFound && count > 0) {
        const double lastTime = record.time[static_cast<std::size_t>(count - 1)];
        const SineLevels& levels = analysis.levels;
        const auto segment = [&](const DataSegment& s) {
            DrawDataSegment(pane.surface, record, g.origin, g.plotRect, s, oneBallScale,
                            kConstructionColour, PenStyle::Solid, g.zoom);
        };
        // Three horizontal lines, from time 0 to the last drawable time, at the top, centre and
        // bottom levels.
        for (const double level : {levels.top, levels.centre, levels.bottom})
            segment(DataSegment{0.0, level, lastTime, level});
        for (const int c : analysis.crossings) {
            // Crossing indices outside the drawable samples are skipped, so record.time is read
            // only within range.
            if (c < 0 || c >= count)
                continue;
            const double t = record.time[static_cast<std::size_t>(c)];
            // A vertical line at the crossing's time from the top level down to the bottom level.
            segment(DataSegment{t, levels.top, t, levels.bottom});
        }
        DrawPaneCurve(pane, record, analysis.display.displacement,
                      ReadableOn(kFitColour, pane.colours), oneBallScale, kTimeScaleOnly, g.origin);
    }
    DrawCentredText(pane.surface, g.plotRect, g.plotRect.top + kEquationTop,
                    analysis.display.equation, ReadableText(kFitColour, pane.colours));
}

void ShowVelocityOverlay(const PaneTarget& pane, const ExperimentRecord& record,
                         const std::vector<double>& velocities, std::string_view text)
{
    const int count = DrawableCount(record, velocities);
    if (count <= 0)
        return;
    ShowRangeOverlay(
        pane, FindMaxMin(velocities.data(), count, true),
        [&](double valueTop, Point origin) {
            DrawPaneSeries(pane, record, velocities, pane.colours.curveColour, valueTop,
                           kWithValueScale, origin, CurveSampling::ColumnEnds);
        },
        text, kVelocityTitle, false);
}

void ShowVelocityOverlay(const PaneTarget& pane, const ExperimentRecord& record,
                         const FittedCurve& velocity, std::string_view text)
{
    ShowCurveOverlay(pane, record, velocity, text, kVelocityTitle, kWithValueScale, false);
}

void ShowAccelerOverlay(const PaneTarget& pane, const ExperimentRecord& record,
                        const FittedCurve& acceleration, std::string_view text)
{
    // Only the acceleration overlay moves the plot's left edge, and it uses kAnalysisValueScale
    // for the value labels.
    ShowCurveOverlay(pane, record, acceleration, text, kAccelerTitle, kAnalysisValueScale, true);
}

void ShowFitOverlays(const PaneTarget& velocityPane, const PaneTarget& accelerPane,
                     const ExperimentRecord& record, const FitDisplay& display)
{
    ShowVelocityOverlay(velocityPane, record, display.velocity, display.velocityText);
    ShowAccelerOverlay(accelerPane, record, display.acceleration, display.accelerText);
}

void DrawEnergyCurves(const PaneTarget& pane, const ExperimentRecord& record,
                      const EnergySeries& energy, std::string_view title)
{
    // Only the mechanical series is checked here; the kinetic and potential series are each
    // checked again inside DrawPaneSeries.
    if (DrawableCount(record, energy.mechanical) <= 0)
        return;
    PaneGeometry& g = pane.geometry;
    // The left edge moves before the fill and stays in the geometry after this call.
    g.plotRect.left = g.clientRect.left + kAnalysisLeftMargin;
    g.origin.x = g.plotRect.left;
    pane.surface.FillRect(g.clientRect, pane.colours.backgroundColour);
    // Energy 0 lies on the plot's bottom edge for this chart only; negative
    // potential energies fall below it and are clipped.
    const Point origin{g.origin.x, g.plotRect.bottom};
    // The stored valueTop becomes the energy's, while the origin used below is kept local so the
    // pane's zero line is not changed.
    g.valueTop = energy.valueTop;
    DrawAxes(g.clientRect, pane.surface, origin, g.plotRect, pane.colours, title);
    const Colour inverted = SecondCurveColour(pane.colours);
    const Colour mechanical = ReadableOn(kFitColour, pane.colours);
    // Kinetic, then potential, then mechanical, so where curves overlap the mechanical one is
    // drawn last and lies on top.
    DrawPaneSeries(pane, record, energy.kinetic, pane.colours.curveColour, energy.valueTop,
                   kWithValueScale, origin);
    DrawPaneSeries(pane, record, energy.potential, inverted, energy.valueTop, kWithValueScale,
                   origin);
    DrawPaneSeries(pane, record, energy.mechanical, mechanical, energy.valueTop, kWithValueScale,
                   origin);
    // Each legend uses the readable form of its curve's colour so the text stands out against the
    // background.
    DrawLegend(pane.surface, g.plotRect, kEnergyLegendOffsets[0], kKineticLegend,
               ReadableText(pane.colours.curveColour, pane.colours));
    DrawLegend(pane.surface, g.plotRect, kEnergyLegendOffsets[1], kPotentialLegend,
               ReadableText(inverted, pane.colours));
    DrawLegend(pane.surface, g.plotRect, kEnergyLegendOffsets[2], kMechanicalLegend,
               ReadableText(mechanical, pane.colours));
}

} // namespace quendral
