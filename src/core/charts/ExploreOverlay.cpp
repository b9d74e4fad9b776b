/*
 * Computes the texts of the exploration overlays and draws the range, area, cursor and tangent
 * over one pane. DrawExploreOverlay gets the time scale from LastSampleTime. It shades the fit
 * range, then, in the velocity pane only, the area and its text from the AreaComparison that
 * SetExploredRange stored with the range. Last come the cursor line, the tangent in the
 * displacement pane and the readout. Times and pixel columns are converted through ShownWindow of
 * the geometry, so every overlay follows the shown time window. A sample index is checked against
 * the pane's UsableCount before any series is read.
 */
#include "core/charts/ExploreOverlay.h"

#include "core/analysis/FitTexts.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/Contrast.h"
#include "core/charts/ScopedSelection.h"
#include "core/charts/TimeWindow.h"
#include "core/data/DecimalText.h"
#include "core/data/ExperimentKind.h"
#include "core/data/SampleCount.h"

#include <algorithm>
#include <cmath>

namespace quendral {
namespace {

// Thick enough to be seen across a classroom; the view scale widens it with
// everything else.
constexpr int kTangentPenWidth = 3;
// The record holds metres and seconds; the readout multiplies by these to show millimetres and
// milliseconds.
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kMillisecondsPerSecond = 1000.0;
// The tangent reaches an eighth of the plot's width either side of its
// point: a quarter of the pane, whatever the zoom.
constexpr double kTangentReach = 1.0 / 8;
// Where the texts sit: the readout and the tangent's slope above the plot's
// bottom edge, beside the cursor; the area's text under the overlay texts at
// the plot's top.
constexpr int kReadoutRise = 20;
constexpr int kTangentTextRise = 40;
constexpr int kAreaTextTop = 22;
constexpr int kTextGap = 4;

// How the readout shows a quantity: the factor from the record's SI unit to
// the shown one, the decimals and the unit.
struct Quantity {
    double scale;
    int decimals;
    std::string_view unit;
};
// Decimal places of each readout; velocity and acceleration share kRateDecimals.
constexpr int kTimeDecimals = 2;
constexpr int kDisplacementDecimals = 2;
constexpr int kRateDecimals = 4;
constexpr int kSlopeDecimals = 3;
constexpr int kAreaDecimals = 4;

// Scales first, then formats and appends the unit with no space: 0.05678 m at scale 1000 and 2
// decimals reads as 56.78mm.
std::string QuantityText(const Quantity& quantity, double value)
{
    return DecimalText(value * quantity.scale, quantity.decimals).append(quantity.unit);
}

// "位移 测量:56.78mm": the measured value named as such, and beside it
// " 拟合:56.80mm" where the pane shows a fitted curve of the quantity, so
// that the reader knows which of the two lines the number belongs to.
std::string ValueReadout(std::string_view name, const Quantity& quantity, double measured,
                         const FittedCurve& fitted = {}, double t = 0.0)
{
    // The fitted value is taken at t, the sample's time. A caller passing a curve must pass t too.
    // With the defaults the fitted part is left out.
    std::string text = std::string(name) + " 测量:" + QuantityText(quantity, measured);
    if (!fitted.empty())
        text += " 拟合:" + QuantityText(quantity, fitted.At(t));
    return text;
}

// The number of samples a pane may read, counted by UsableSampleCount over exactly the series that
// pane's readout uses: both balls for the momentum kind, ball 1 otherwise.
int UsableCount(const ExperimentRecord& record, PaneId pane)
{
    const bool momentum = IsMomentum(record);
    switch (pane) {
    case PaneId::Distance:
        return momentum ? UsableSampleCount(record, {&record.time, &record.disp1, &record.disp2})
                        : UsableSampleCount(record, {&record.time, &record.disp1});
    case PaneId::Velocity:
        return momentum ? UsableSampleCount(record, {&record.time, &record.vel1, &record.vel2})
                        : UsableSampleCount(record, {&record.time, &record.vel1});
    case PaneId::Acceler:
        return momentum ? UsableSampleCount(record, {&record.time, &record.acc1, &record.acc2})
                        : UsableSampleCount(record, {&record.time, &record.acc1});
    }
    // Only for a PaneId outside the three cases; a zero count makes CursorReadout return empty and
    // DrawExploreOverlay draw nothing.
    return 0;
}

// y of a value on the pane's value scale, kept within the plot.
int ValueY(const PaneGeometry& g, double value)
{
    // The scale is plot height over valueTop pixels per unit, for example 200 / 2 = 100 for a
    // 200-pixel plot with valueTop 2. When ScaledPixel gives nothing, the value sits on the zero
    // line.
    const std::optional<int> dy = ScaledPixel(value, g.plotRect.height() / g.valueTop);
    const int y = dy ? g.origin.y - *dy : g.origin.y;
    // Kept strictly inside the top and bottom frame lines, so shading from this y never paints
    // over them.
    return std::clamp(y, g.plotRect.top + 1, g.plotRect.bottom - 1);
}

// A text on the pane's background with a margin round it, so that it reads
// over curves and shading; its left edge at x, or its right edge at
// rightOf − kTextGap when it would cross the plot's right edge.
void BoxedText(Surface& surface, const PaneGeometry& g, const PaneColours& colours, int x,
               int rightOf, int y, const std::string& text)
{
    // An empty text draws no box at all.
    if (text.empty())
        return;
    // The previous font comes back when the selection leaves scope.
    ScopedSelection selection(surface);
    selection.SelectFont(LabelFont(kLabelSize, kLabelFace, false));
    const Size extent = surface.TextExtent(text);
    // The text flips to the left of rightOf when it would cross the right edge. For example, x 300
    // and a 120-wide text on a plot whose right is 400 passes 396, so x becomes rightOf − 4 − 120.
    // For the cursor texts rightOf is the cursor's column.
    if (x + extent.width > g.plotRect.right - kTextGap)
        x = rightOf - kTextGap - extent.width;
    // Applied after the flip, so a text too wide for the space left of the cursor still starts
    // inside the plot, even if it then crosses the right edge.
    x = std::max(x, g.plotRect.left + kTextGap);
    // The background box is 2 pixels wider than the text on each side and 1 pixel taller above and
    // below.
    surface.FillRect(Rect{x - 2, y - 1, x + extent.width + 2, y + extent.height + 1},
                     colours.backgroundColour);
    surface.SetTextColour(ReadableText(colours.axisColour, colours));
    surface.DrawText(Point{x, y}, text);
}

// Shades the columns of t1 through t2, one pixel inside the left frame line and below the top one.
// Nothing is shaded when either end has no pixel or the clipped span is empty.
void ShadeRange(Surface& surface, const PaneGeometry& g, double lastTime, const FitRange& range)
{
    const std::optional<int> x1 = TimeToPaneX(g, lastTime, range.t1);
    const std::optional<int> x2 = TimeToPaneX(g, lastTime, range.t2);
    if (!x1 || !x2)
        return;
    const int left = std::max(*x1, g.plotRect.left + 1);
    // The +1 takes in t2's own column, as the rectangle's right edge is the first column not
    // shaded.
    const int right = std::min(*x2 + 1, g.plotRect.right);
    if (left >= right)
        return;
    surface.ShadeRect(Rect{left, g.plotRect.top + 1, right, g.plotRect.bottom}, kRangeShadeColour);
}

// One column of shade per pixel between the zero line and the velocity of
// the sample nearest to the column's time.
void ShadeArea(Surface& surface, const PaneGeometry& g, const ExperimentRecord& record,
               double lastTime, const AreaComparison& area)
{
    // The span comes from CompareArea, which gives only spans of two or more samples.
    const std::size_t first = static_cast<std::size_t>(area.span.first);
    const std::size_t last = first + static_cast<std::size_t>(area.span.count) - 1;
    const std::optional<int> x1 = TimeToPaneX(g, lastTime, record.time[first]);
    const std::optional<int> x2 = TimeToPaneX(g, lastTime, record.time[last]);
    if (!x1 || !x2 || !(g.valueTop != 0.0))
        return;
    // The zero line is clamped inside the plot, so a column still reaches from the frame when zero
    // lies off the scale.
    const int zeroY = std::clamp(g.origin.y, g.plotRect.top + 1, g.plotRect.bottom - 1);
    // NearestSample searches only the velocity pane's usable samples, so every index read from
    // vel1 lies within them.
    const int count = UsableCount(record, PaneId::Velocity);
    for (int x = std::max(*x1, g.plotRect.left + 1); x <= std::min(*x2, g.plotRect.right - 1);
         ++x) {
        // Each column maps back to a time and takes the sample nearest to it. With fewer samples
        // than columns, neighbouring columns repeat a sample and the shading steps.
        const int i = NearestSample(record.time.data(), count, PaneXToTime(g, lastTime, x));
        const int y = ValueY(g, record.vel1[static_cast<std::size_t>(i)]);
        surface.ShadeRect(Rect{x, std::min(y, zeroY), x + 1, std::max(y, zeroY) + 1},
                          kAreaShadeColour);
    }
}

// The tangent line t ↦ a + b·t over its reach, cut where it leaves the plot.
void DrawTangent(Surface& surface, const PaneGeometry& g, const PaneColours& colours,
                 double lastTime, double tc, const LineFit& tangent)
{
    if (tangent.failed || !(g.valueTop != 0.0) || g.plotRect.height() <= 0)
        return;
    const TimeWindow window = ShownWindow(g, lastTime);
    // Half of kTangentReach of the window on each side, clipped to the window. For a window of 0–2
    // s and tc 1.9, from is 1.65 and to is min(2, 2.15) = 2, so near an edge one side is shorter.
    double from = std::max(window.start, tc - kTangentReach * window.Width());
    double to = std::min(window.end, tc + kTangentReach * window.Width());
    // Value per pixel. The plot's top and bottom edges as values follow from their pixel distance
    // to the zero line.
    const double perPixel = g.valueTop / g.plotRect.height();
    const double topValue = (g.origin.y - g.plotRect.top) * perPixel;
    const double bottomValue = (g.origin.y - g.plotRect.bottom) * perPixel;
    // Solving a + b·t for each edge value gives the times where the line leaves the plot, and the
    // segment is cut to them. A flat line gets no cut.
    if (tangent.slope != 0.0) {
        const double atTop = (topValue - tangent.intercept) / tangent.slope;
        const double atBottom = (bottomValue - tangent.intercept) / tangent.slope;
        from = std::max(from, std::min(atTop, atBottom));
        to = std::min(to, std::max(atTop, atBottom));
    }
    // Also catches a NaN bound, since every comparison with NaN is false.
    if (!(from < to))
        return;
    const double xScale = g.plotRect.width() / window.Width();
    const double yScale = g.plotRect.height() / g.valueTop;
    // Times go in relative to the window's start, at xScale pixels per second of the window, as
    // the curves are placed under a zoom.
    const std::optional<Point> start = MapSample(
        from - window.start, tangent.intercept + tangent.slope * from, g.origin, xScale, yScale);
    const std::optional<Point> end = MapSample(
        to - window.start, tangent.intercept + tangent.slope * to, g.origin, xScale, yScale);
    if (!start || !end)
        return;
    // A pen is selected only once there is a segment to draw; the old pen comes back at scope end.
    ScopedSelection selection(surface);
    selection.SelectPen(
        Pen{PenStyle::Solid, kTangentPenWidth, TangentColour(kTangentColour, colours)});
    surface.MoveTo(*start);
    surface.LineTo(*end);
}

} // namespace

// Gives 0 without a usable time. DrawExploreOverlay then draws nothing and ZoomAbout changes
// nothing.
double LastSampleTime(const ExperimentRecord& record)
{
    const int count = UsableSampleCount(record, {&record.time});
    return count > 0 ? record.time[static_cast<std::size_t>(count - 1)] : 0.0;
}

std::optional<int> TimeToPaneX(const PaneGeometry& geometry, double lastTime, double t)
{
    return WindowTimeToX(geometry, ShownWindow(geometry, lastTime), t);
}

double PaneXToTime(const PaneGeometry& geometry, double lastTime, int x)
{
    const TimeWindow window = ShownWindow(geometry, lastTime);
    // A zero, negative or non-finite window width gives no mapping, so 0 is returned instead.
    if (!std::isfinite(window.Width()) || !(window.Width() > 0.0))
        return 0.0;
    return WindowXToTime(geometry, window, x);
}

// Needs times that never fall. lower_bound finds the first time ≥ t, and the nearer of it and the
// one before wins. For times 0, 1, 2 and t 1.5 both are 0.5 away, so the earlier, index 1, is
// chosen. A t before the first time gives 0; a t after the last gives count − 1.
int NearestSample(const double* times, int count, double t)
{
    if (count <= 0)
        return -1;
    const double* after = std::lower_bound(times, times + count, t);
    if (after == times)
        return 0;
    if (after == times + count)
        return count - 1;
    const double* before = after - 1;
    return static_cast<int>((t - *before <= *after - t ? before : after) - times);
}

// For example, with count 10 a cursor at 9 stepping +1 stays at 9, and an unset cursor stepping −1
// goes to 9.
std::optional<int> StepCursor(std::optional<int> cursor, int step, int count)
{
    if (count <= 0)
        return std::nullopt;
    if (!cursor)
        return step >= 0 ? 0 : count - 1;
    return std::clamp(*cursor + step, 0, count - 1);
}

std::string CursorReadout(const ExperimentRecord& record, PaneId pane, int index,
                          const FittedCurve& fitted)
{
    // The bound is this pane's usable count. A cursor set against the record's usable count may
    // exceed it, and then the readout is empty, which DrawExploreOverlay takes as nothing to draw.
    if (index < 0 || index >= UsableCount(record, pane))
        return {};
    const std::size_t i = static_cast<std::size_t>(index);
    const double t = record.time[i];
    std::string text = "时间:" + DecimalText(t * kMillisecondsPerSecond, kTimeDecimals) + "毫秒,";
    const bool momentum = IsMomentum(record);
    switch (pane) {
    case PaneId::Distance: {
        const Quantity displacement{kMillimetresPerMetre, kDisplacementDecimals, "mm"};
        // The collision readout passes no fitted curve, so neither ball shows a fitted value.
        if (momentum)
            return text + ValueReadout("球1位移", displacement, record.disp1[i]) + "," +
                   ValueReadout("球2位移", displacement, record.disp2[i]);
        return text + ValueReadout("位移", displacement, record.disp1[i], fitted, t);
    }
    case PaneId::Velocity: {
        const Quantity velocity{1.0, kRateDecimals, "m/s"};
        if (momentum)
            return text + ValueReadout("球1速度", velocity, record.vel1[i]) + "," +
                   ValueReadout("球2速度", velocity, record.vel2[i]);
        return text + ValueReadout("速度", velocity, record.vel1[i], fitted, t);
    }
    case PaneId::Acceler: {
        // Velocity and acceleration both keep their SI unit, at scale 1.
        const Quantity acceleration{1.0, kRateDecimals, "m/s²"};
        if (momentum)
            return text + ValueReadout("球1加速度", acceleration, record.acc1[i]) + "," +
                   ValueReadout("球2加速度", acceleration, record.acc2[i]);
        return text + ValueReadout("加速度", acceleration, record.acc1[i], fitted, t);
    }
    }
    // Only for a PaneId outside the three cases.
    return {};
}

LineFit DisplacementTangent(const ExperimentRecord& record, int index)
{
    // Fitted over the displacement pane's usable samples, so index must lie below that count.
    // DrawExploreOverlay only gets here after CursorReadout has accepted the index.
    return TangentAt(record.time.data(), record.disp1.data(), UsableCount(record, PaneId::Distance),
                     index);
}

std::string TangentText(const LineFit& tangent)
{
    if (tangent.failed)
        return std::string(kFitFailedText);
    return "切线斜率: " + DecimalText(tangent.slope, kSlopeDecimals) + " m/s";
}

std::optional<AreaComparison> CompareArea(const ExperimentRecord& record, const FitRange& range)
{
    // The smaller of the two counts, so that vel1, which is summed, and disp1, read at both ends,
    // hold every index in the span.
    const int count =
        std::min(UsableCount(record, PaneId::Velocity), UsableCount(record, PaneId::Distance));
    const SampleSpan span = SamplesInRange(record.time.data(), count, range);
    if (span.count < 2)
        return std::nullopt;
    const std::size_t first = static_cast<std::size_t>(span.first);
    const std::size_t last = first + static_cast<std::size_t>(span.count) - 1;
    // Puts the trapezoid sum of vel1 over the span beside disp1 at the last sample minus disp1 at
    // the first.
    return AreaComparison{span, TrapezoidArea(record.time.data(), record.vel1.data(), span),
                          record.disp1[last] - record.disp1[first]};
}

void SetExploredRange(Exploration& exploration, const ExperimentRecord& record,
                      std::optional<FitRange> range)
{
    exploration.range = range;
    // The range is stored either way. The area is dropped when the kind takes no range
    // (RangeApplies) or when CompareArea finds fewer than two samples.
    exploration.area = range && RangeApplies(record) ? CompareArea(record, *range) : std::nullopt;
}

std::string AreaText(const AreaComparison& comparison)
{
    return "面积∫v·dt = " + DecimalText(comparison.area, kAreaDecimals) +
           " m, 位移变化Δx = " + DecimalText(comparison.displacementChange, kAreaDecimals) + " m";
}

void DrawExploreOverlay(Surface& surface, const PaneGeometry& geometry, const PaneColours& colours,
                        const ExperimentRecord& record, const Exploration& exploration, PaneId pane,
                        const FittedCurve& fitted)
{
    const double lastTime = LastSampleTime(record);
    // A lastTime that is zero, negative or NaN gives no time scale.
    if (UsableCount(record, pane) <= 0 || !(lastTime > 0.0))
        return;
    const Rect& plot = geometry.plotRect;
    // The shading is drawn first, so the cursor line and the text boxes drawn after it lie on top.
    if (exploration.range) {
        ShadeRange(surface, geometry, lastTime, *exploration.range);
        if (pane == PaneId::Velocity && exploration.area) {
            ShadeArea(surface, geometry, record, lastTime, *exploration.area);
            BoxedText(surface, geometry, colours, plot.left + kTextGap, plot.right,
                      plot.top + kAreaTextTop, AreaText(*exploration.area));
        }
    }
    if (!exploration.cursor)
        return;
    const int index = *exploration.cursor;
    const std::string readout = CursorReadout(record, pane, index, fitted);
    if (readout.empty())
        return;
    // Indexing is in range here because a non-empty readout proves index below the pane's usable
    // count.
    const double tc = record.time[static_cast<std::size_t>(index)];
    const std::optional<int> x = TimeToPaneX(geometry, lastTime, tc);
    // A cursor scrolled out of a zoomed axis shows nothing.
    if (!x || *x < plot.left || *x > plot.right)
        return;
    // On the frame's own columns the line is left out, but the texts are still drawn.
    if (*x > plot.left && *x < plot.right) {
        ScopedSelection selection(surface);
        selection.SelectPen(Pen{PenStyle::Solid, 1, kCursorColour});
        surface.MoveTo(Point{*x, plot.top + 1});
        surface.LineTo(Point{*x, plot.bottom});
    }
    // The slope text sits kTangentTextRise above the bottom, over the readout at kReadoutRise, so
    // the two boxes stack beside the cursor.
    if (pane == PaneId::Distance && exploration.tangent) {
        const LineFit tangent = DisplacementTangent(record, index);
        DrawTangent(surface, geometry, colours, lastTime, tc, tangent);
        BoxedText(surface, geometry, colours, *x + kTextGap, *x, plot.bottom - kTangentTextRise,
                  TangentText(tangent));
    }
    // Drawn last, so the readout box covers the tangent where they meet.
    BoxedText(surface, geometry, colours, *x + kTextGap, *x, plot.bottom - kReadoutRise, readout);
}

} // namespace quendral
