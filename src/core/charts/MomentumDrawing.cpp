/*
 * Draws the collision experiment's analysis into its three panes. The displacement pane gets both
 * balls' measured curves, each ball's two fitted parabolas joined at its own collision time, and a
 * table of values. The velocity and momentum panes are cleared and redrawn from the analysis's
 * series on value scales of their own. Those functions write the zero line, valueTop and, for
 * momentum, the plot's left edge back into the pane's geometry. When the analysis did not fit, the
 * displacement pane shows the failed-fit notice and the other two panes are left as they were.
 */
#include "core/charts/MomentumDrawing.h"

#include "core/analysis/FitTexts.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/ClippedPolyline.h"
#include "core/charts/Contrast.h"
#include "core/charts/PanePaint.h"
#include "core/charts/ScopedSelection.h"

#include <algorithm>
#include <cmath>

namespace quendral {

namespace {

constexpr std::string_view kVelocityTitle = "速度--时间函数";

// The table: a label column 80 wide, six value columns 60 wide, two header
// rows and four value rows 20 high.
constexpr int kLabelColumnWidth = 80;
constexpr int kValueColumnWidth = 60;
// A header group spans two value columns, so three groups cover the six.
constexpr int kGroupWidth = 2 * kValueColumnWidth;
constexpr int kRowHeight = 20;
constexpr int kValueColumns = 6;
constexpr int kValueRows = 4;
constexpr int kTableTop = 5;
// The table's font size in tenths of a point; PointFontHeight turns it into pixels.
constexpr int kTablePointTenths = 90;
constexpr std::string_view kTableFace = "宋体";
constexpr int kTableFontWeight = 400;

// Two header rows plus four value rows, 120 pixels; the failed-fit notice goes under it.
constexpr int kTableHeight = (2 + kValueRows) * kRowHeight;
// The failed fit's notice, below the table.
constexpr int kNoticeGap = 4;

constexpr int kOuterFrameWidth = 2;
// Offsets passed to DrawLegend, one per curve of the pane.
constexpr int kVelocityLegendOffsets[] = {10, 120};
constexpr int kMomentumLegendOffsets[] = {10, 90, 170};

// True when any of the four parabola fits failed. The table is still drawn, with the notice added
// under it.
bool AnyFitFailed(const FitResults& results)
{
    return results.ball1Before.failed || results.ball1After.failed || results.ball2Before.failed ||
           results.ball2After.failed;
}

void Line(Surface& surface, int x1, int y1, int x2, int y2)
{
    surface.MoveTo(Point{x1, y1});
    surface.LineTo(Point{x2, y2});
}

void DrawSeries(const PaneTarget& pane, const ExperimentRecord& record,
                const std::vector<double>& series, Colour colour, double valueTop, int scaleMode)
{
    // Every series is placed from the geometry's current origin, which the callers set before
    // drawing.
    DrawPaneSeries(pane, record, series, colour, valueTop, scaleMode, pane.geometry.origin);
}

SeriesRange AsSeriesRange(const RangeWithRatio& range)
{
    // Only the extremes are kept; the ratio plays no part in the drawing here.
    return SeriesRange{range.maximum, range.minimum};
}

// Pixel height of a font given in tenths of a point on this surface.
int PointFontHeight(const Surface& surface, int pointTenths)
{
    constexpr int kTenthsPerInch = 720;
    // Rounded to the nearest pixel: 90 tenths at 96 pixels per inch gives (8640 + 360) / 720,
    // which is 12 after integer division.
    return (pointTenths * surface.PixelsPerInch() + kTenthsPerInch / 2) / kTenthsPerInch;
}

} // namespace

void DrawPiecewiseParabola(Surface& surface, const Rect& plotRect, Point origin,
                           const ParabolaFit& before, const ParabolaFit& after, double valueTop,
                           double maxTime, double switchTime, Colour colour,
                           const std::optional<TimeWindow>& zoom)
{
    if (switchTime == 0.0 || !std::isfinite(maxTime) || maxTime <= 0.0)
        return;
    // A damaged file's last time can be enormous; beyond this many steps the
    // step grows so that the curve still spans the whole record in bounded
    // time. Real records are far below it and keep the 1 ms step.
    constexpr double kMaxSteps = 1e5;
    const auto point = [&](double t) {
        // Times up to and including switchTime use the before fit.
        const ParabolaFit& fit = t <= switchTime ? before : after;
        // Summed from the square term down, as the crossing test sums it, so a
        // point on a pixel boundary rounds the same way.
        return fit.c2 * t * t + fit.c1 * t + fit.c0;
    };
    if (zoom) {
        const double width = zoom->Width();
        if (!std::isfinite(width) || !(width > 0.0))
            return;
        ClippedPolyline line(origin, plotRect, plotRect.width() / width,
                             plotRect.height() / valueTop);
        // The step is at least kPiecewiseStep and grows for very long records, but it never
        // exceeds one pixel of the window. For example, a 0.05 s window on 500 pixels caps it at
        // 0.1 ms.
        const double step = std::min(std::max(kPiecewiseStep, maxTime / kMaxSteps),
                                     width / std::max(1, plotRect.width()));
        // One step either side of the window, so that the curve reaches the
        // plot's edges.
        const double from = std::max(0.0, zoom->start - step);
        const double to = std::min(maxTime, zoom->end + step);
        // The step count is fixed in advance and t is clamped to `to`, so the last point lands
        // exactly on the window's far side.
        const long long steps = static_cast<long long>(std::ceil((to - from) / step));
        for (long long i = 0; i <= steps; ++i) {
            const double t = std::min(to, from + static_cast<double>(i) * step);
            // x is given relative to the window's start, matching the scale of plot width over
            // window width.
            line.Add(t - zoom->start, point(t));
        }
        line.Draw(surface, colour);
        return;
    }
    // Without a zoom the time scale spans 0 … maxTime over the plot's width.
    ClippedPolyline line(origin, plotRect, plotRect.width() / maxTime,
                         plotRect.height() / valueTop);
    const double step = std::max(kPiecewiseStep, maxTime / kMaxSteps);
    // The step is added repeatedly, as the points are meant to fall; a time so
    // large that the step no longer moves it ends the curve.
    for (double t = 0.0; t <= maxTime; t += step) {
        line.Add(t, point(t));
        if (t + step == t)
            break;
    }
    line.Draw(surface, colour);
}

void DrawTextTable(Surface& surface, int x, int y, int cellWidth, int cellHeight, int rows,
                   int columns, const std::string_view* texts, int pointTenths,
                   std::string_view face, Colour textColour, Colour borderColour)
{
    const int right = x + columns * cellWidth;
    const int bottom = y + rows * cellHeight;
    ScopedSelection selection(surface);
    // The outer frame is kOuterFrameWidth thick; the inner grid lines are 1 pixel.
    selection.SelectPen(Pen{PenStyle::Solid, kOuterFrameWidth, borderColour});
    Line(surface, x, y, right, y);
    Line(surface, x, bottom, right, bottom);
    Line(surface, x, y, x, bottom);
    Line(surface, right, y, right, bottom);
    selection.SelectPen(Pen{PenStyle::Solid, 1, borderColour});
    // The inner lines start at 1, so the frame's own edges are not drawn again.
    for (int i = 1; i < rows; ++i)
        Line(surface, x, y + i * cellHeight, right, y + i * cellHeight);
    for (int j = 1; j < columns; ++j)
        Line(surface, x + j * cellWidth, y, x + j * cellWidth, bottom);

    const FontSpec font{
        std::string(face), PointFontHeight(surface, pointTenths), 0, kTableFontWeight, 0, false};
    selection.SelectFont(font);
    surface.SetTextColour(textColour);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // texts holds rows × columns entries in row order; an empty entry leaves its cell
            // blank.
            const std::string_view text = texts[i * columns + j];
            if (text.empty())
                continue;
            const Size extent = surface.TextExtent(text);
            // Centred in the cell. A text wider or taller than the cell gets a negative offset and
            // spills past it on both sides.
            surface.DrawText(Point{x + j * cellWidth + (cellWidth - extent.width) / 2,
                                   y + i * cellHeight + (cellHeight - extent.height) / 2},
                             text);
        }
    }
}

Point MomentumTableOrigin(const Rect& plotRect)
{
    // The label column plus six value columns, 440 pixels in all, centred across the plot.
    const int tableWidth = kLabelColumnWidth + kValueColumns * kValueColumnWidth;
    return Point{plotRect.left + (plotRect.width() - tableWidth) / 2, plotRect.top + kTableTop};
}

void DrawMomentumTable(Surface& surface, const Rect& plotRect, const PaneColours& pane,
                       const std::array<std::string, 24>& values)
{
    const Colour axisColour = pane.axisColour;
    const Colour labelColour = ReadableText(axisColour, pane);
    const Point o = MomentumTableOrigin(plotRect);
    // The left edge of the first value column.
    const int x = o.x + kLabelColumnWidth;
    const auto piece = [&](int px, int py, int w, int h, int rows, int columns,
                           const std::string_view* texts, Colour textColour) {
        DrawTextTable(surface, px, py, w, h, rows, columns, texts, kTablePointTenths, kTableFace,
                      textColour, axisColour);
    };
    // The corner cell spans both header rows and stays blank.
    const std::string_view corner[] = {""};
    piece(o.x, o.y, kLabelColumnWidth, 2 * kRowHeight, 1, 1, corner, labelColour);
    piece(x, o.y, kGroupWidth, kRowHeight, 1, 3, kMomentumGroupTexts.data(), labelColour);
    piece(x, o.y + kRowHeight, kValueColumnWidth, kRowHeight, 1, kValueColumns,
          kMomentumPhaseTexts.data(), labelColour);
    piece(o.x, o.y + 2 * kRowHeight, kLabelColumnWidth, kRowHeight, kValueRows, 1,
          kMomentumRowTexts.data(), labelColour);
    // Views into `values`, which stay valid for the whole call; 24 cells are four rows by six
    // columns.
    std::array<std::string_view, 24> cells;
    for (std::size_t i = 0; i < values.size(); ++i)
        cells[i] = values[i];
    // Values are drawn in the fit colour, labels in the axis colour, each made readable on the
    // pane.
    piece(x, o.y + 2 * kRowHeight, kValueColumnWidth, kRowHeight, kValueRows, kValueColumns,
          cells.data(), ReadableText(kFitColour, pane));
}

void ShowMomentumDistance(const PaneTarget& pane, const ExperimentRecord& record,
                          const FitResults& results, const MomentumAnalysis& analysis)
{
    PaneGeometry& g = pane.geometry;
    // Clears only the inside of the frame, so the axes drawn earlier remain.
    pane.surface.FillRect(
        Rect{g.plotRect.left + 1, g.plotRect.top + 1, g.plotRect.right - 1, g.plotRect.bottom - 1},
        pane.colours.backgroundColour);
    // The measured curves come before the fit check, so a failed analysis still shows the
    // measurement under its notice.
    DrawSeries(pane, record, record.disp1, ReadableOn(kBall1MeasuredColour, pane.colours),
               record.dispSpan, kTimeScaleOnly);
    DrawSeries(pane, record, record.disp2, ReadableOn(kBall2MeasuredColour, pane.colours),
               record.dispSpan, kTimeScaleOnly);
    if (!analysis.fitted) {
        DrawCentredText(pane.surface, g.plotRect, g.plotRect.top + kEquationTop, kFitFailedText,
                        ReadableText(kFitColour, pane.colours));
        return;
    }
    // maxTime is the last drawable time; both balls' parabolas run from 0 to it.
    const int count = DrawableCount(record, record.time);
    if (count <= 0)
        return;
    const double maxTime = record.time[static_cast<std::size_t>(count - 1)];
    DrawPiecewiseParabola(pane.surface, g.plotRect, g.origin, results.ball1Before,
                          results.ball1After, record.dispSpan, maxTime, results.collisionTime1,
                          ReadableOn(kBall1FittedColour, pane.colours), g.zoom);
    DrawPiecewiseParabola(pane.surface, g.plotRect, g.origin, results.ball2Before,
                          results.ball2After, record.dispSpan, maxTime, results.collisionTime2,
                          ReadableOn(kBall2FittedColour, pane.colours), g.zoom);
    DrawMomentumTable(pane.surface, g.plotRect, pane.colours, analysis.tableCells);
    // A partial failure still draws the table, with the notice kNoticeGap below it.
    if (AnyFitFailed(results))
        DrawCentredText(pane.surface, g.plotRect,
                        MomentumTableOrigin(g.plotRect).y + kTableHeight + kNoticeGap,
                        kFitFailedText, ReadableText(kFitColour, pane.colours));
}

void DrawCollisionVelocities(const PaneTarget& pane, const ExperimentRecord& record,
                             const MomentumAnalysis& analysis)
{
    // Without fits the pane keeps the measurement, as after any failed fit.
    if (!analysis.fitted)
        return;
    PaneGeometry& g = pane.geometry;
    // Clears the whole client area, axes included, because the zero line moves to the analysis's
    // range.
    pane.surface.FillRect(g.clientRect, pane.colours.backgroundColour);
    const SeriesRange range = AsSeriesRange(analysis.velocityRange);
    // The zero line and valueTop are written back so that the geometry describes the redrawn
    // scale.
    g.origin.y = ZeroLineY(g.plotRect, range);
    DrawAxes(g.clientRect, pane.surface, g.origin, g.plotRect, pane.colours, kVelocityTitle);
    const double valueTop = RangeValueTop(range);
    g.valueTop = valueTop;
    const Colour inverted = SecondCurveColour(pane.colours);
    DrawSeries(pane, record, analysis.series.velocity1, pane.colours.curveColour, valueTop,
               kWithValueScale);
    DrawSeries(pane, record, analysis.series.velocity2, inverted, valueTop, kWithValueScale);
    DrawLegend(pane.surface, g.plotRect, kVelocityLegendOffsets[0], kBall1VelocityLegend,
               ReadableText(pane.colours.curveColour, pane.colours));
    DrawLegend(pane.surface, g.plotRect, kVelocityLegendOffsets[1], kBall2VelocityLegend,
               ReadableText(inverted, pane.colours));
}

void DrawMomentumCurves(const PaneTarget& pane, const ExperimentRecord& record,
                        const MomentumAnalysis& analysis)
{
    // Without fits the pane keeps the measurement, as after any failed fit.
    if (!analysis.fitted)
        return;
    PaneGeometry& g = pane.geometry;
    // The plot's left edge moves to kAnalysisLeftMargin from the client edge, and the origin with
    // it, before anything is drawn.
    g.plotRect.left = g.clientRect.left + kAnalysisLeftMargin;
    g.origin.x = g.plotRect.left;
    pane.surface.FillRect(g.clientRect, pane.colours.backgroundColour);
    const SeriesRange range = AsSeriesRange(analysis.momentumRange);
    g.origin.y = ZeroLineY(g.plotRect, range);
    DrawAxes(g.clientRect, pane.surface, g.origin, g.plotRect, pane.colours, kMomentumTitle);
    const double valueTop = RangeValueTop(range);
    g.valueTop = valueTop;
    const Colour inverted = SecondCurveColour(pane.colours);
    const Colour total = ReadableOn(kFitColour, pane.colours);
    DrawSeries(pane, record, analysis.series.momentum1, pane.colours.curveColour, valueTop,
               kAnalysisValueScale);
    DrawSeries(pane, record, analysis.series.momentum2, inverted, valueTop, kAnalysisValueScale);
    // The total is drawn last, over both balls' curves.
    DrawSeries(pane, record, analysis.series.momentumTotal, total, valueTop, kAnalysisValueScale);
    DrawLegend(pane.surface, g.plotRect, kMomentumLegendOffsets[0], kBall1MomentumLegend,
               ReadableText(pane.colours.curveColour, pane.colours));
    DrawLegend(pane.surface, g.plotRect, kMomentumLegendOffsets[1], kBall2MomentumLegend,
               ReadableText(inverted, pane.colours));
    DrawLegend(pane.surface, g.plotRect, kMomentumLegendOffsets[2], kSystemMomentumLegend,
               ReadableText(total, pane.colours));
}

} // namespace quendral
