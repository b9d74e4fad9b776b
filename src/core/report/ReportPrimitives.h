#pragma once

#include "core/analysis/RangeOfSeries.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/ColumnRuns.h"
#include "core/charts/CurvePolyline.h"
#include "core/charts/Surface.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// The drawing operations the report page is built from. Each draws in the
// surface's device pixels; `printing` picks the sizes of a printer page
// (a few hundred pixels per inch) instead of those of the screen. Font sizes
// are in tenths of a point. Every operation restores the pen and font it
// found; the text colour is left as the last text set it.

inline constexpr std::string_view kReportFace = "宋体";

/// The colours of the report page.
inline constexpr Colour kPageBlack = Rgb(0, 0, 0);
inline constexpr Colour kPageBlue = Rgb(0, 0, 255);
inline constexpr Colour kPageRed = Rgb(255, 0, 0);
inline constexpr Colour kPageMagenta = Rgb(255, 0, 255);
inline constexpr Colour kPageTeal = Rgb(0, 180, 180);
inline constexpr Colour kPageOlive = Rgb(180, 180, 0);

/// Cell height in pixels of a font of `size` tenths of a point on a surface
/// of `pixelsPerInch`: size / 10 · pixelsPerInch / 72, truncated.
int PointFontHeight(int size, int pixelsPerInch);

/// A point font of `size` tenths of a point for `surface`.
FontSpec PointFont(const Surface& surface, int size, std::string_view face);

/// How PutText writes: the size in tenths of a point, the face, the colour,
/// and whether the text is centred on the page and underlined.
struct TextStyle {
    int size = 0;
    std::string_view face = kReportFace;
    Colour colour = 0;
    bool centred = false;
    bool underlined = false;
};

/// Draws `text` with its top-left at `at` in a point font; when centred, x
/// becomes (pageRect width − text width) / 2 (measured from x = 0). An
/// underline is a 1-pixel line in the text colour at y + trunc(1.1·height).
/// Returns (x + width, y + height), or the underline's right end.
Point PutText(const Rect& pageRect, Surface& surface, Point at, std::string_view text,
              const TextStyle& style);

/// Where a grid of cells goes: its top-left corner, the size of one cell and
/// the number of rows and columns.
struct CellGrid {
    Point topLeft;
    int columnWidth = 0;
    int rowHeight = 0;
    int rows = 0;
    int columns = 0;
};

/// How a grid of cells is drawn: the texts' size (tenths of a point) and
/// face, the colour of row 0 and of the other rows, the line colour, and an
/// outer border 4 pixels wide instead of 2.
struct GridStyle {
    int size = 0;
    std::string_view face = kReportFace;
    Colour firstRowColour = 0;
    Colour otherRowsColour = 0;
    Colour lineColour = 0;
    bool thickBorder = false;
};

/// The grid's lines (outer border 2 or 4 pixels, inner lines 1 pixel) and
/// each text centred in its cell. `texts` holds rows × columns texts row by
/// row; missing ones are empty.
void DrawCellGrid(Surface& surface, const CellGrid& grid, const std::vector<std::string>& texts,
                  const GridStyle& style);

/// Pixels (x1 + trunc(k·(x2 − x1)/divisions + 0.5), y1), k = 1 … divisions − 1,
/// of a horizontal line (y1 = y2), or the same along y of a vertical one
/// (x1 = x2); the end points are not set. Any other line draws nothing.
void DrawDottedLine(Surface& surface, int x1, int y1, int x2, int y2, int divisions, Colour colour);

/// A light dotted grid at the tenths of the chart, arrow-headed axes through
/// `origin`, the value caption (the caption's text before its first "-" and
/// the unit that text names) and the time caption "时间t(秒)".
void DrawChartFrame(const Rect& pageRect, Surface& surface, Point origin, const Rect& chart,
                    Colour axisColour, std::string_view caption, int size, bool printing);

/// The value caption DrawChartFrame writes for `caption`: "位移--时间函数"
/// gives "位移S(米)"; a text without a known unit is written as it stands.
std::string ValueCaption(std::string_view caption);

/// The pixel of a series sample: x not limited, y kept within one pixel
/// above the chart's top and one below its bottom. Nothing for a sample with
/// no finite position. With a zero full scale (scale not finite) every value
/// lies on the zero line.
/// Inline: a series maps every sample of a record through it.
inline std::optional<Point> SeriesPoint(Point origin, const Rect& chart, double xScale,
                                        double yScale, double time, double value)
{
    const std::optional<int> dx = ScaledPixel(time, xScale);
    if (!dx || std::isnan(value))
        return std::nullopt;
    double y = origin.y;
    if (std::isfinite(yScale)) {
        const double offset = std::trunc(yScale * value + 0.5);
        if (std::isnan(offset))
            return std::nullopt;
        y = origin.y - offset;
    }
    y = std::clamp(y, chart.top - 1.0, chart.bottom + 1.0);
    return Point{origin.x + *dx, static_cast<int>(y)};
}

/// Where a series is drawn: the chart, the pixel of time 0 and value 0, and
/// the value at the chart's full height.
struct SeriesPlacement {
    Point origin;
    Rect chart;
    double fullScale = 0.0;
};

/// The numbers along a chart's axes, written with one of its curves: their
/// colour and size, and the x of the value numbers.
struct AxisNumbers {
    bool shown = false;
    Colour colour = 0;
    int size = 0;
    int valuesX = 0;
};

/// The axis numbers PlotSeries writes for a chart whose last sample time is
/// `lastTime`; nothing unless `numbers.shown`.
void PlotAxisNumbers(const Rect& pageRect, Surface& surface, const SeriesPlacement& placement,
                     double lastTime, const AxisNumbers& numbers);

/// Draws a curve's kept points in `colour`; a curve of one point sets that pixel.
void DrawCurvePoints(Surface& surface, const std::vector<Point>& points, Colour colour);

/// The column runs of a chart's samples (see MapColumnRuns), shared by all
/// its curves; nothing for count < 1 or times without pixels.
std::optional<std::vector<ColumnRun>> ChartColumnRuns(const SeriesPlacement& placement,
                                                      const double* times, int count);

/// PlotSeries for values computed per sample: valueAt(i) is the value of
/// sample i, so that a fitted curve is drawn straight from its fit, never
/// stored sample by sample. With the chart's column runs (`runs`, from
/// ChartColumnRuns over the same times) only the samples that decide a
/// column's pixels are mapped; the points drawn are the same.
template <typename ValueAt>
void PlotSeriesOf(const Rect& pageRect, Surface& surface, const SeriesPlacement& placement,
                  Colour curveColour, const ValueAt& valueAt, const double* times, int count,
                  const AxisNumbers& numbers, const std::vector<ColumnRun>* runs = nullptr)
{
    if (count < 1 || times == nullptr)
        return;
    const double lastTime = times[count - 1];
    const double yScale = placement.chart.height() / placement.fullScale;
    const ValueRows rows(placement.origin.y, yScale, placement.chart.top, placement.chart.bottom);
    std::vector<Point> points;
    if (runs == nullptr || !ValueRows::Usable(yScale) ||
        !KeptCurvePoints(*runs, valueAt, rows, points)) {
        const double xScale = placement.chart.width() / lastTime;
        CurvePolyline line;
        for (int i = 0; i < count; ++i) {
            if (const std::optional<Point> point = SeriesPoint(
                    placement.origin, placement.chart, xScale, yScale, times[i], valueAt(i)))
                line.Add(*point);
        }
        points = line.points();
    }
    DrawCurvePoints(surface, points, curveColour);
    PlotAxisNumbers(pageRect, surface, placement, lastTime, numbers);
}

/// values[i] over times[i], i < count, as one 1-pixel polyline in
/// `curveColour`: times[count − 1] at the chart's right edge, the full scale
/// at its full height. With numbers shown also the time numbers under the
/// chart (ten, from 0 to 0.9 of the last time) and the value numbers at
/// x = valuesX, above and below the zero line at tenths of the height.
/// Nothing for count < 1.
inline void PlotSeries(const Rect& pageRect, Surface& surface, const SeriesPlacement& placement,
                       Colour curveColour, const double* values, const double* times, int count,
                       const AxisNumbers& numbers)
{
    if (values == nullptr)
        return;
    PlotSeriesOf(
        pageRect, surface, placement, curveColour, [values](int i) { return values[i]; }, times,
        count, numbers);
}

/// Largest and smallest value of up to three series (nullptr for a series
/// left out), 0 included, and the zero line's ratio rounded to a tenth.
/// Nothing for count < 1.
std::optional<RangeWithRatio> ZeroInclusiveRange(const double* a, const double* b, const double* c,
                                                 int count);

/// A line from (x1, y1) to (x2, y2) with a filled head at (x2, y2).
void DrawArrow(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, bool printing);

/// The three corners of an arrow head, the apex first.
std::vector<Point> ArrowHead(int x1, int y1, int x2, int y2, bool printing);

} // namespace quendral
