/*
 * Paints the displacement, velocity and acceleration panes onto a Surface and returns the geometry
 * each one laid out, with the zoom it was given. The displacement pane builds its own geometry:
 * its origin is the plot's bottom-left and its value scale is dispSpan or the one-ball scale. The
 * velocity and acceleration panes share PaintRangePane, which places the origin on the zero line
 * that the SeriesRange gives. Each curve is cut to DrawableCount, so neither the time series nor
 * the value series is read past its end. The second ball's curve is drawn only for the collision
 * (momentum) record.
 */
#include "core/charts/PanePaint.h"

#include "core/charts/ChartFrame.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/Contrast.h"
#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"

#include <algorithm>

namespace quendral {

namespace {

constexpr std::string_view kDistanceTitle = "位移--时间函数";
constexpr std::string_view kVelocityTitle = "速度--时间函数";
constexpr std::string_view kAccelerTitle = "加速度--时间函数";

// Time is passed as the x values and the series as the y values. Both are limited to the count
// that both hold, and nothing is drawn when that count is 0. Every sample is passed on, and the
// geometry's zoom decides which times land in the plot.
void DrawSeries(Surface& surface, const PaneGeometry& g, const ExperimentRecord& record,
                const std::vector<double>& series, Colour curveColour, const PaneColours& pane,
                double valueTop, int scaleMode)
{
    const int count = DrawableCount(record, series);
    if (count > 0)
        DrawCurve(g.clientRect, surface, g.origin, g.plotRect, curveColour, pane, series.data(),
                  record.time.data(), count, valueTop, scaleMode, CurveSampling::EverySample,
                  g.zoom);
}

// The background fill comes first, so the pane's previous paint is covered. Axes are drawn even
// without samples. The origin sits at the zero row from `range`, so negative values fall below it.
PaneGeometry PaintRangePane(Surface& surface, const Rect& clientRect, const Rect& plotRect,
                            std::string_view title, const ExperimentRecord& record,
                            const std::vector<double>& series1, const std::vector<double>& series2,
                            const PaneColours& colours, const SeriesRange& range,
                            const std::optional<TimeWindow>& zoom)
{
    surface.FillRect(clientRect, colours.backgroundColour);
    PaneGeometry g{clientRect, plotRect, Point{plotRect.left, ZeroLineY(plotRect, range)},
                   RangeValueTop(range), zoom};
    DrawAxes(clientRect, surface, g.origin, plotRect, colours, title);
    if (record.sampleCount > 0) {
        const double valueTop = RangeValueTop(range);
        DrawSeries(surface, g, record, series1, colours.curveColour, colours, valueTop,
                   kWithValueScale);
        // Only the collision record has a second series to draw. For the other experiments series2
        // is never read.
        if (IsMomentum(record))
            DrawSeries(surface, g, record, series2, SecondCurveColour(colours), colours, valueTop,
                       kWithValueScale);
    }
    return g;
}

} // namespace

std::string DistanceReadout(const ExperimentRecord& record)
{
    // n is the smallest drawable count of disp1 and, for the collision record, disp2; outside it
    // sampleCount stands as the second term. For example, sampleCount 100 with disp1 holding 98
    // gives n 98, and the readout shows index 97.
    const bool momentum = IsMomentum(record);
    const int n = std::min(DrawableCount(record, record.disp1),
                           momentum ? DrawableCount(record, record.disp2) : record.sampleCount);
    // PaintDistancePane skips the readout line when it gets this empty string.
    if (n <= 0)
        return {};
    const std::size_t last = static_cast<std::size_t>(n - 1);
    // Times in seconds and displacements in metres are scaled by 1000 to milliseconds and
    // millimetres. The count printed is sampleCount, not n.
    if (!momentum)
        return PrintfText("时间:%.2f毫秒,位移:%.2fmm,采样数:%d点", record.time[last] * 1000,
                          record.disp1[last] * 1000, record.sampleCount);
    std::string text = PrintfText("时间:%.2f毫秒,球1位移:%.2fmm,球2位移:%.2fmm,采样数:%d点",
                                  record.time[last] * 1000, record.disp1[last] * 1000,
                                  record.disp2[last] * 1000, record.sampleCount);
    // halfCount marks the collision sample and is shown only when it lies strictly between 0 and
    // n. For example, h 40 with n 98 prints time[40], while h 0 or h ≥ n reads as no collision.
    const int h = record.halfCount;
    if (h > 0 && h < n)
        text += PrintfText(",碰撞点:%.2f毫秒", record.time[static_cast<std::size_t>(h)] * 1000);
    else
        text += ",未碰撞";
    return text;
}

DistancePaneGeometry PaintDistancePane(Surface& surface, const Rect& clientRect,
                                       const ExperimentRecord& record, const PaneColours& colours,
                                       double oneBallScale, const std::optional<TimeWindow>& zoom)
{
    surface.FillRect(clientRect, colours.backgroundColour);
    DistancePaneGeometry g;
    g.zoom = zoom;
    g.clientRect = clientRect;
    g.plotRect = DistancePlotRect(clientRect);
    g.origin = Point{g.plotRect.left, g.plotRect.bottom};
    g.readoutRect = ReadoutRect(g.plotRect);
    // The same value picks the scale drawn below, so the stored valueTop matches the curves on
    // screen.
    g.valueTop = IsMomentum(record) && record.sampleCount > 0 ? record.dispSpan : oneBallScale;
    DrawAxes(clientRect, surface, g.origin, g.plotRect, colours, kDistanceTitle);
    // An empty record still shows axes and the one-ball millimetre scale, but no readout.
    if (record.sampleCount <= 0) {
        DrawDistanceScale(surface, g.origin, g.plotRect, colours, oneBallScale);
        return g;
    }
    // ReadableText derives the text colour from the axis colour and the pane colours before the
    // scale labels are drawn.
    surface.SetTextColour(ReadableText(colours.axisColour, colours));
    if (!IsMomentum(record)) {
        DrawDistanceScale(surface, g.origin, g.plotRect, colours, oneBallScale);
        DrawSeries(surface, g, record, record.disp1, colours.curveColour, colours, oneBallScale,
                   kTimeScaleOnly);
    } else {
        DrawDistanceScale(surface, g.origin, g.plotRect, colours, record.dispSpan);
        DrawSeries(surface, g, record, record.disp1, colours.curveColour, colours, record.dispSpan,
                   kTimeScaleOnly);
        DrawSeries(surface, g, record, record.disp2, SecondCurveColour(colours), colours,
                   record.dispSpan, kTimeScaleOnly);
    }
    const std::string readout = DistanceReadout(record);
    if (!readout.empty()) {
        // The readout is centred in readoutRect with integer division. For example, a rect 400
        // wide and text 300 wide start at left + 50; text wider than the rect starts left of it.
        const int width = LabelWidth(surface, readout, kLabelSize);
        const Rect& r = g.readoutRect;
        DrawLabel(clientRect, surface, r.left + (r.width() - width) / 2, r.top, readout, kLabelSize,
                  kLabelFace, ReadableText(colours.axisColour, colours), false, false, false);
    }
    return g;
}

PaneGeometry PaintVelocityPane(Surface& surface, const Rect& clientRect,
                               const ExperimentRecord& record, const PaneColours& colours,
                               const SeriesRange& range, const std::optional<TimeWindow>& zoom)
{
    // The velocity and acceleration panes differ only in plot rectangle, title and series pair.
    return PaintRangePane(surface, clientRect, VelocityPlotRect(clientRect), kVelocityTitle, record,
                          record.vel1, record.vel2, colours, range, zoom);
}

PaneGeometry PaintAccelerPane(Surface& surface, const Rect& clientRect,
                              const ExperimentRecord& record, const PaneColours& colours,
                              const SeriesRange& range, const std::optional<TimeWindow>& zoom)
{
    return PaintRangePane(surface, clientRect, AccelerPlotRect(clientRect), kAccelerTitle, record,
                          record.acc1, record.acc2, colours, range, zoom);
}

} // namespace quendral
