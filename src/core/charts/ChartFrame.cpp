/*
 * Draws a pane's chart onto a Surface: label text, axes with arrowheads and frame, curves with
 * their time and value scales, single data segments and the dotted grids. Every drawing function
 * selects its font or pen through a ScopedSelection, so that selection is undone when it returns;
 * DrawLabel also leaves the text colour set. DrawCurve and DrawTimeFunction share one template,
 * which maps samples through a ClippedPolyline and then labels the scales from ChartGeometry's
 * tick lists. The segment and grid functions take the time scale from the record's usable time
 * samples, so they draw nothing for a record without any.
 */
#include "core/charts/ChartFrame.h"

#include "core/charts/AxisLabels.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/ClippedPolyline.h"
#include "core/charts/Contrast.h"
#include "core/charts/ScopedSelection.h"
#include "core/charts/TimeWindow.h"
#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace quendral {

namespace {

constexpr int kMediumWeight = 500;
// Vertical labels are turned 90° through this escapement, counted in tenths of a degree.
constexpr int kVerticalEscapement = 900;
// The underline sits 1.1 text heights below the label's top, so it clears the glyphs' descenders.
constexpr double kUnderlineDepth = 1.1;
constexpr int kAxisPenWidth = 2;
// Cell height of the small "2" that DrawAxes sets over the gap left in an acceleration unit.
constexpr int kSquareSize = 9;
constexpr int kTickLength = 6;
constexpr Colour kGridColour = Rgb(150, 0, 0);
constexpr std::string_view kTimeLabel = "时间(毫秒)";
constexpr std::string_view kSquare = "2";

Pen SolidPen(int width, Colour colour)
{
    return Pen{PenStyle::Solid, width, colour};
}

// Leaves the surface's current position at (x2, y2).
void Line(Surface& surface, int x1, int y1, int x2, int y2)
{
    surface.MoveTo(Point{x1, y1});
    surface.LineTo(Point{x2, y2});
}

std::string FormatTwoDecimals(double value)
{
    return PrintfText("%.2f", value);
}

// Every value label starts at two decimals whatever its magnitude; AxisLabels adds more only when
// two different tick values would print alike.
int TwoDecimals(double)
{
    return 2;
}

// Each head is an outline of four points plus four short strokes that fill it, the shorter strokes
// nearer the tip, so the head narrows to a point.
void DrawArrowheads(Surface& surface, Point origin, const Rect& plotRect)
{
    const int ox = origin.x;
    const int oy = origin.y;
    const int yT = plotRect.top - 20;
    // The tip covers x = ox − 1 and ox, the two pixels of the 2-pixel value axis, and sits where
    // that axis ends, 20 pixels above the plot.
    const Point valueOutline[] = {{ox - 1, yT}, {ox - 4, yT + 15}, {ox + 3, yT + 15}, {ox, yT}};
    surface.Polyline(valueOutline, 4);
    Line(surface, ox - 2, yT + 5, ox - 2, yT + 15);
    Line(surface, ox + 1, yT + 5, ox + 1, yT + 15);
    Line(surface, ox - 3, yT + 10, ox - 3, yT + 15);
    Line(surface, ox + 2, yT + 10, ox + 2, yT + 15);

    // The time head's tip covers rows oy and oy + 1 and sits at right + 20, where DrawAxes ends
    // the time axis; its base is 15 pixels behind the tip.
    const int xR = plotRect.right + 20;
    const Point timeOutline[] = {{xR, oy}, {xR - 15, oy - 3}, {xR - 15, oy + 4}, {xR, oy + 1}};
    surface.Polyline(timeOutline, 4);
    Line(surface, xR - 15, oy - 1, xR - 5, oy - 1);
    Line(surface, xR - 15, oy - 2, xR - 10, oy - 2);
    Line(surface, xR - 15, oy + 2, xR - 5, oy + 2);
    Line(surface, xR - 15, oy + 3, xR - 10, oy + 3);
}

} // namespace

// Cell width is half the height, e.g. 6 for size 12; the last field is false.
FontSpec LabelFont(int size, std::string_view face, bool vertical)
{
    return FontSpec{std::string(face),
                    size,
                    size / 2,
                    kMediumWeight,
                    vertical ? kVerticalEscapement : 0,
                    false};
}

int LabelWidth(Surface& surface, std::string_view text, int size)
{
    // Measured with the font selected only for this call, so the caller's font is back afterwards.
    ScopedSelection selection(surface);
    selection.SelectFont(LabelFont(size, kLabelFace, false));
    return surface.TextExtent(text).width;
}

Point DrawLabel(const Rect& clientRect, Surface& surface, int x, int y, std::string_view text,
                int size, std::string_view face, Colour colour, bool centred, bool underlined,
                bool vertical)
{
    surface.SetTextColour(colour);
    ScopedSelection selection(surface);
    selection.SelectFont(LabelFont(size, face, vertical));
    const Size extent = surface.TextExtent(text);
    // Centring uses only clientRect's width and counts from x = 0, so clientRect.left has no
    // effect; callers that never centre can pass an empty Rect.
    if (centred)
        x = (clientRect.width() - extent.width) / 2;
    surface.DrawText(Point{x, y}, text);
    if (!underlined)
        return Point{x + extent.width, y + extent.height};
    // Example: a text 16 pixels high drawn at y = 100 is underlined at 100 + trunc(17.6) = 117.
    const int underlineY = y + static_cast<int>(extent.height * kUnderlineDepth);
    // Selected through the same selection as the font, so the pen is undone with it.
    selection.SelectPen(SolidPen(1, colour));
    Line(surface, x, underlineY, x + extent.width, underlineY);
    return Point{x + extent.width, underlineY};
}

void DrawAxes(const Rect& clientRect, Surface& surface, Point origin, const Rect& plotRect,
              const PaneColours& pane, std::string_view title)
{
    const Colour axisColour = pane.axisColour;
    const Colour textColour = ReadableText(axisColour, pane);
    const int ox = origin.x;
    const int oy = origin.y;
    const Rect& r = plotRect;

    ScopedSelection selection(surface);
    selection.SelectPen(SolidPen(kAxisPenWidth, axisColour));
    // The value axis runs from 20 pixels above the plot (the arrow's tip) to 19 below its bottom.
    Line(surface, ox, r.top - 20, ox, r.bottom + 19);
    // The time axis runs one pixel below the origin row.
    Line(surface, r.left, oy + 1, r.right + 20, oy + 1);

    selection.SelectPen(SolidPen(1, axisColour));
    DrawArrowheads(surface, origin, plotRect);
    const Point frame[] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    surface.Polyline(frame, 4);

    const QuantityLabel label = QuantityLabelOf(title);
    // The "2" goes 66 pixels right of the value axis and 2 pixels above the label line, over the
    // gap in the squared unit.
    if (label.squared)
        DrawLabel(clientRect, surface, ox + 66, r.top - 20, kSquare, kSquareSize, kLabelFace,
                  textColour, false, false, false);
    DrawLabel(clientRect, surface, ox + 6, r.top - 18, label.text, kLabelSize, kLabelFace,
              textColour, false, false, false);

    const int titleWidth = LabelWidth(surface, title, kLabelSize);
    const int labelWidth = LabelWidth(surface, label.text, kLabelSize);
    // The title is centred in the space right of the quantity label plus a 6-pixel gap. Example:
    // left 45, plot width 400, label 60 and title 80 wide give 45 + 60 + 6 + (400 − 80 − 60 − 6) /
    // 2 = 238.
    const int titleX = r.left + labelWidth + 6 + (r.width() - titleWidth - labelWidth - 6) / 2;
    DrawLabel(clientRect, surface, titleX, r.top - 18, title, kLabelSize, kLabelFace, textColour,
              false, true, false);

    const Point timeLabel = TimeLabelStart(origin, plotRect);
    DrawLabel(clientRect, surface, timeLabel.x, timeLabel.y, kTimeLabel, kLabelSize, kLabelFace,
              textColour, false, false, true);
}

namespace {

// DrawCurve with the value of sample i given by valueAt(i).
template <typename ValueAt>
void DrawCurveOf(const Rect& clientRect, Surface& surface, Point origin, const Rect& plotRect,
                 Colour curveColour, const PaneColours& pane, ValueAt valueAt, const double* times,
                 int count, double valueTop, int scaleMode, CurveSampling sampling,
                 const std::optional<TimeWindow>& zoom)
{
    // Returns before times[count − 1] is read, so an empty series draws neither the curve nor its
    // scales.
    if (count <= 0)
        return;
    const TimeWindow window = zoom ? *zoom : WholeWindow(times[count - 1]);
    // A zero valueTop or window width gives an infinite scale; such points get no pixel and are
    // left out of the line.
    const double yScale = plotRect.height() / valueTop;
    const double xScale = plotRect.width() / window.Width();

    // Zoomed, only the samples shown and one either side are mapped; times
    // are taken from the window's start.
    int first = 0;
    int end = count;
    if (zoom) {
        // The samples inside the window are [lower_bound, upper_bound); widening by one either
        // side lets the line run on to the edges. Example: times 0, 1, 2, 3, 4 and window [1.5,
        // 2.5] give 2..3, widened to samples 1..3.
        first = static_cast<int>(std::lower_bound(times, times + count, window.start) - times);
        end = static_cast<int>(std::upper_bound(times, times + count, window.end) - times);
        first = std::max(0, first - 1);
        end = std::min(count, end + 1);
    }
    ClippedPolyline line(origin, plotRect, xScale, yScale);
    const int columns = plotRect.width() + 2;
    // Thinning is used only above two samples per column and with a usable positive scale;
    // otherwise every sample in range is joined.
    if (sampling == CurveSampling::ColumnEnds && end - first > 2 * columns &&
        std::isfinite(xScale) && xScale > 0) {
        // Column k holds the times from (k − ½)/xScale on; the sample before
        // that edge ends column k − 1 and the one at it starts column k.
        int previous = -1;
        const auto add = [&](int i) {
            if (i > previous && i >= first && i < end) {
                line.Add(times[i] - window.start, valueAt(i));
                previous = i;
            }
        };
        add(first);
        for (int k = 1; k <= columns; ++k) {
            // Example: window start 0 and 2 pixels per second put column 1's edge at 0.25 s;
            // lower_bound then finds the first sample at or after it.
            const double edge = window.start + (k - 0.5) / xScale;
            const int i =
                static_cast<int>(std::lower_bound(times + first, times + end, edge) - times);
            add(i - 1);
            add(i);
        }
        // The last mapped sample always ends the line, whatever the column edges found.
        add(end - 1);
    } else {
        for (int i = first; i < end; ++i)
            line.Add(times[i] - window.start, valueAt(i));
    }
    line.Draw(surface, curveColour);

    const Colour textColour = ReadableText(pane.axisColour, pane);
    ScopedSelection selection(surface);
    selection.SelectPen(SolidPen(1, pane.axisColour));
    // Ticks are placed over the window's width, so tick.time counts from its start; adding the
    // start and converting seconds to milliseconds labels true times. Example: start 0.5 s, tick
    // 0.1 s reads "600.00".
    for (const TimeTick& tick : TimeTicks(origin, plotRect, window.Width())) {
        // Only the first tick, at the value axis, has no marks; it still gets its label.
        if (tick.hasMarks) {
            Line(surface, tick.x, origin.y, tick.x, origin.y + kTickLength);
            Line(surface, tick.x, plotRect.bottom, tick.x, plotRect.bottom + kTickLength);
        }
        DrawLabel(clientRect, surface, tick.x, plotRect.bottom + kTickLength,
                  FormatTwoDecimals((window.start + tick.time) * 1000), kLabelSize, kLabelFace,
                  textColour, false, false, false);
    }
    // Modes 2 and 3 draw the same value scale; mode 1 leaves it to DrawDistanceScale.
    if (scaleMode == kWithValueScale || scaleMode == kAnalysisValueScale) {
        const std::vector<ValueTick> ticks = ValueTicks(origin, plotRect, valueTop);
        std::vector<double> values;
        for (const ValueTick& tick : ticks)
            values.push_back(tick.value);
        // Labels are built for all ticks together so that AxisLabels can give them one shared
        // count of decimals.
        const std::vector<std::string> labels = AxisLabels(values, TwoDecimals);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            Line(surface, origin.x - kTickLength, ticks[i].y, origin.x, ticks[i].y);
            DrawLabel(clientRect, surface, 2, ticks[i].y, labels[i], kLabelSize, kLabelFace,
                      textColour, false, false, false);
        }
    }
}

} // namespace

void DrawCurve(const Rect& clientRect, Surface& surface, Point origin, const Rect& plotRect,
               Colour curveColour, const PaneColours& pane, const double* values,
               const double* times, int count, double valueTop, int scaleMode,
               CurveSampling sampling, const std::optional<TimeWindow>& zoom)
{
    // Adapts the array to the template's value-by-index form; the lambda reads values[i] on
    // demand.
    DrawCurveOf(
        clientRect, surface, origin, plotRect, curveColour, pane,
        [values](int i) { return values[i]; }, times, count, valueTop, scaleMode, sampling, zoom);
}

void DrawTimeFunction(const Rect& clientRect, Surface& surface, Point origin, const Rect& plotRect,
                      Colour curveColour, const PaneColours& pane,
                      const std::function<double(double)>& valueAt, const double* times, int count,
                      double valueTop, int scaleMode, const std::optional<TimeWindow>& zoom)
{
    // valueAt is evaluated only for the samples the template maps, always with column thinning.
    DrawCurveOf(
        clientRect, surface, origin, plotRect, curveColour, pane,
        [&](int i) { return valueAt(times[i]); }, times, count, valueTop, scaleMode,
        CurveSampling::ColumnEnds, zoom);
}

void DrawDataSegment(Surface& surface, const ExperimentRecord& record, Point origin,
                     const Rect& plotRect, const DataSegment& segment, double valueTop,
                     Colour colour, PenStyle penStyle, const std::optional<TimeWindow>& zoom)
{
    const int count = UsableSampleCount(record, {&record.time});
    if (count <= 0)
        return;
    // Unzoomed, the time scale ends at the record's last usable time, not at the segment's end.
    const TimeWindow window =
        zoom ? *zoom : WholeWindow(record.time[static_cast<std::size_t>(count - 1)]);
    DataSegment shown = segment;
    if (zoom) {
        const std::optional<DataSegment> cut = SegmentInWindow(segment, *zoom);
        if (!cut)
            return;
        shown = *cut;
    }
    const double xScale = plotRect.width() / window.Width();
    const double yScale = plotRect.height() / valueTop;
    // Either end without a pixel drops the whole segment; the line is drawn unclipped.
    const std::optional<Point> start =
        MapSample(shown.startTime - window.start, shown.startValue, origin, xScale, yScale);
    const std::optional<Point> end =
        MapSample(shown.endTime - window.start, shown.endValue, origin, xScale, yScale);
    if (!start || !end)
        return;
    ScopedSelection selection(surface);
    selection.SelectPen(Pen{penStyle, 1, colour});
    surface.MoveTo(*start);
    surface.LineTo(*end);
}

Colour InvertColor(Colour colour)
{
    // Example: Rgb(255, 200, 0) becomes Rgb(0, 55, 255).
    return Rgb(255 - RedOf(colour), 255 - GreenOf(colour), 255 - BlueOf(colour));
}

void DrawDistanceScale(Surface& surface, Point origin, const Rect& plotRect,
                       const PaneColours& pane, double valueTop)
{
    // DrawLabel reads this rect only to centre, which these labels never do.
    const Rect noCentring{};
    const Colour textColour = ReadableText(pane.axisColour, pane);
    ScopedSelection selection(surface);
    selection.SelectPen(SolidPen(1, pane.axisColour));
    for (const ValueTick& tick : DistanceTicks(origin, plotRect, valueTop)) {
        Line(surface, origin.x - kTickLength, tick.y, origin.x, tick.y);
        // Tick values are metres; times 1000 gives the millimetres DistanceLabel prints.
        DrawLabel(noCentring, surface, 2, tick.y, DistanceLabel(tick.value * 1000), kLabelSize,
                  kLabelFace, textColour, false, false, false);
    }
}

void DrawDistanceGrid(Surface& surface, const ExperimentRecord& record,
                      const PaneGeometry& geometry, double oneBallScale)
{
    const int count = UsableSampleCount(record, {&record.time});
    if (count <= 0)
        return;
    const std::size_t last = static_cast<std::size_t>(count - 1);
    const double lastTime = record.time[last];
    // Example: a last time of 2 s gives vertical lines at 0.2, 0.4 … 1.8 s, each spanning 0 to
    // oneBallScale, the full plot height.
    for (int i = 1; i <= 9; ++i) {
        const double t = i * lastTime / 10;
        DrawDataSegment(surface, record, geometry.origin, geometry.plotRect,
                        DataSegment{t, 0.0, t, oneBallScale}, oneBallScale, kGridColour,
                        PenStyle::Dotted);
    }
    // Horizontal lines at tenths of oneBallScale, spanning times 0 to the last sample time, the
    // full plot width.
    for (int i = 1; i <= 9; ++i) {
        const double v = i * oneBallScale / 10;
        DrawDataSegment(surface, record, geometry.origin, geometry.plotRect,
                        DataSegment{0.0, v, lastTime, v}, oneBallScale, kGridColour,
                        PenStyle::Dotted);
    }
}

void DrawRangeGrid(Surface& surface, const ExperimentRecord& record, const PaneGeometry& geometry)
{
    const int count = UsableSampleCount(record, {&record.time});
    if (count <= 0)
        return;
    const std::size_t last = static_cast<std::size_t>(count - 1);
    const Rect& r = geometry.plotRect;
    ScopedSelection selection(surface);
    selection.SelectPen(Pen{PenStyle::Dotted, 1, kGridColour});
    // Unlike the displacement grid, this one is placed in pixels, with rows near the zero line
    // dropped by GridRows so the time axis stays clear.
    for (const int x : GridColumns(r, record.time[last]))
        Line(surface, x, r.top, x, r.bottom);
    for (const int y : GridRows(r, geometry.origin.y))
        Line(surface, r.left, y, r.right, y);
}

} // namespace quendral
