/*
 * Provides the drawing steps the report page is built from: text in point fonts with an optional
 * underline, grids of centred cell texts, dotted grid lines, chart frames with arrow-headed axes
 * and captions, axis numbers, curve points and arrows. Pens and fonts are selected through a
 * ScopedSelection held for the step's scope, while the text colour is set directly on the surface.
 * Sizes that differ between a printer page and the screen come from Sizes pairs picked by the
 * printing flag. Point font sizes become pixel heights through the surface's pixels per inch.
 */
#include "core/report/ReportPrimitives.h"

#include "core/charts/AxisLabels.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/CurvePolyline.h"
#include "core/charts/ScopedSelection.h"
#include "core/data/PrintfText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace quendral {
namespace {

constexpr Colour kGridColour = Rgb(230, 230, 230);
// Number of steps each vertical grid line is split into; DrawDottedLine sets the 59 inner points.
constexpr int kVerticalGridDivisions = 60;
// Horizontal grid lines are split into 100 steps, so 99 dots each.
constexpr int kHorizontalGridDivisions = 100;
// Grid lines at each tenth of the chart's width and height.
constexpr int kGridLines = 10;

// The underline sits 1.1 text heights below the text's top: a text 40 pixels tall is underlined 44
// pixels down.
constexpr double kUnderlineDepth = 1.1;
constexpr int kTenthsPerPoint = 10;
constexpr int kPointsPerInch = 72;

// Printer sizes first, screen sizes second.
struct Sizes {
    int printing;
    int screen;
    // Picks the printer value when forPrinter is true, else the screen value.
    int operator()(bool forPrinter) const { return forPrinter ? printing : screen; }
};
constexpr Sizes kAxisArrowLength{48, 12};
constexpr Sizes kAxisArrowHalfWidth{12, 3};
constexpr Sizes kAxisThickness{5, 2};
constexpr Sizes kArrowPenWidth{2, 1};
constexpr Sizes kArrowHeadLength{36, 9};
constexpr Sizes kArrowHeadHalfWidth{9, 3};

constexpr std::string_view kTimeCaption = "时间t(秒)";
// Where the time caption starts, back from the chart's right and bottom.
constexpr Sizes kTimeCaptionBack{170, 35};
// Raise of the time caption's top above the chart's bottom.
constexpr Sizes kTimeCaptionUp{55, 10};
constexpr int kValueCaptionIndent = 6;
// Pixels between the chart's bottom and the top of the time numbers.
constexpr int kTimeNumbersDrop = 6;
constexpr int kTimeNumbers = 10;
constexpr int kValueSteps = 10;
// Value numbers get three decimals from this size on, else four.
constexpr double kThreeDecimalsFrom = 10.0;

int PageValueDecimals(double magnitude)
{
    // A magnitude of 12.5 gives 3 decimals and 9.99 gives 4; the function is handed to AxisLabels
    // as its decimals rule.
    return magnitude >= kThreeDecimalsFrom ? 3 : 4;
}

struct UnitOfCaption {
    std::string_view quantity;
    std::string_view unit;
};
// Matched exactly against the caption's text before its first "-"; an unmatched quantity gets no
// unit.
constexpr std::array kUnits = {
    UnitOfCaption{"位移", "S(米)"},        UnitOfCaption{"速度", "V(米/秒)"},
    UnitOfCaption{"加速度", "a(米/秒秒)"}, UnitOfCaption{"动量", "P(千克米/秒)"},
    UnitOfCaption{"能量", "E(焦耳)"},
};

int Truncate(double value)
{
    // Truncates towards zero, so -2.7 gives -2.
    return static_cast<int>(value);
}

void FilledTriangle(Surface& surface, const std::vector<Point>& corners, Colour colour)
{
    // An outline in the fill colour: the triangle shows as one solid shape.
    ScopedSelection selection(surface);
    // The outline pen is 1 pixel in the fill colour, and the selection is given up when the
    // function returns.
    selection.SelectPen(Pen{PenStyle::Solid, 1, colour});
    surface.Polygon(corners.data(), corners.size(), colour);
}

void Line(Surface& surface, Point from, Point to)
{
    surface.MoveTo(from);
    // Leaves the surface's current position at `to`.
    surface.LineTo(to);
}

} // namespace

int PointFontHeight(int size, int pixelsPerInch)
{
    // The product is formed in long long so large sizes times high resolutions cannot overflow:
    // 233 tenths at 600 pixels per inch gives 139800 / 720 = 194 pixels.
    return static_cast<int>(static_cast<long long>(size) * pixelsPerInch /
                            (kTenthsPerPoint * kPointsPerInch));
}

FontSpec PointFont(const Surface& surface, int size, std::string_view face)
{
    FontSpec font;
    font.face = std::string(face);
    font.height = PointFontHeight(size, surface.PixelsPerInch());
    return font;
}

Point PutText(const Rect& pageRect, Surface& surface, Point at, std::string_view text,
              const TextStyle& style)
{
    // The colour is set outside the selection, so it stays as the text colour after the call.
    surface.SetTextColour(style.colour);
    ScopedSelection selection(surface);
    selection.SelectFont(PointFont(surface, style.size, style.face));
    const Size extent = surface.TextExtent(text);
    int x = at.x;
    const int y = at.y;
    if (style.centred)
        x = (pageRect.width() - extent.width) / 2;
    surface.DrawText({x, y}, text);

    if (!style.underlined)
        return {x + extent.width, y + extent.height};
    const int depth = Truncate(kUnderlineDepth * extent.height);
    selection.SelectPen(Pen{PenStyle::Solid, 1, style.colour});
    Line(surface, {x, y + depth}, {x + extent.width, y + depth});
    // Returning the underline's row makes a following line start below the underline, not below
    // the text.
    return {x + extent.width, y + depth};
}

void DrawCellGrid(Surface& surface, const CellGrid& grid, const std::vector<std::string>& texts,
                  const GridStyle& style)
{
    const auto [x, y] = grid.topLeft;
    const int columnWidth = grid.columnWidth;
    const int rowHeight = grid.rowHeight;
    const int rows = grid.rows;
    const int columns = grid.columns;
    const Colour lineColour = style.lineColour;
    // The grid's extent comes from its cell counts and sizes alone, so rounding of columnWidth
    // moves its right edge.
    const int right = x + columns * columnWidth;
    const int bottom = y + rows * rowHeight;

    ScopedSelection selection(surface);
    // Border first with the thick pen, then the inner lines with a 1-pixel pen, both in the line
    // colour.
    selection.SelectPen(Pen{PenStyle::Solid, style.thickBorder ? 4 : 2, lineColour});
    Line(surface, {x, y}, {right, y});
    Line(surface, {x, bottom}, {right, bottom});
    Line(surface, {x, y}, {x, bottom});
    Line(surface, {right, y}, {right, bottom});

    selection.SelectPen(Pen{PenStyle::Solid, 1, lineColour});
    for (int i = 1; i < rows; ++i)
        Line(surface, {x, y + i * rowHeight}, {right, y + i * rowHeight});
    for (int j = 1; j < columns; ++j)
        Line(surface, {x + j * columnWidth, y}, {x + j * columnWidth, bottom});

    selection.SelectFont(PointFont(surface, style.size, style.face));
    for (int i = 0; i < rows; ++i) {
        surface.SetTextColour(i == 0 ? style.firstRowColour : style.otherRowsColour);
        for (int j = 0; j < columns; ++j) {
            const std::size_t index = static_cast<std::size_t>(i) * columns + j;
            // A text vector shorter than rows × columns simply leaves the remaining cells blank.
            if (index >= texts.size() || texts[index].empty())
                continue;
            const Size extent = surface.TextExtent(texts[index]);
            // A text wider than its cell gets a negative offset and spills over both sides evenly.
            surface.DrawText({x + j * columnWidth + (columnWidth - extent.width) / 2,
                              y + i * rowHeight + (rowHeight - extent.height) / 2},
                             texts[index]);
        }
    }
}

void DrawDottedLine(Surface& surface, int x1, int y1, int x2, int y2, int divisions, Colour colour)
{
    if (divisions < 1)
        return;
    const bool horizontal = y1 == y2;
    // Only axis-parallel lines draw; a zero-length line counts as horizontal.
    if (!horizontal && x1 != x2)
        return;
    for (int k = 1; k < divisions; ++k) {
        if (horizontal)
            surface.SetPixel(
                {x1 + Truncate(k * (x2 - x1) / static_cast<double>(divisions) + 0.5), y1}, colour);
        else
            surface.SetPixel(
                {x1, y1 + Truncate(k * (y2 - y1) / static_cast<double>(divisions) + 0.5)}, colour);
    }
}

std::string ValueCaption(std::string_view caption)
{
    // Without a "-", find gives npos and the whole caption is taken as the quantity.
    const std::string_view quantity = caption.substr(0, caption.find('-'));
    for (const UnitOfCaption& unit : kUnits) {
        if (quantity == unit.quantity)
            return std::string(quantity) + std::string(unit.unit);
    }
    return std::string(quantity);
}

void DrawChartFrame(const Rect& pageRect, Surface& surface, Point origin, const Rect& chart,
                    Colour axisColour, std::string_view caption, int size, bool printing)
{
    const int width = chart.width();
    const int height = chart.height();
    // Vertical lines start at i = 1, leaving the left edge to the axis bar; horizontal lines
    // include both the top and the bottom.
    for (int i = 1; i <= kGridLines; ++i) {
        const int x = chart.left + width * i / kGridLines;
        DrawDottedLine(surface, x, chart.top, x, chart.bottom, kVerticalGridDivisions, kGridColour);
    }
    for (int i = 0; i <= kGridLines; ++i) {
        const int y = chart.top + height * i / kGridLines;
        DrawDottedLine(surface, chart.left, y, chart.right, y, kHorizontalGridDivisions,
                       kGridColour);
    }

    const int arrowLength = kAxisArrowLength(printing);
    const int halfWidth = kAxisArrowHalfWidth(printing);
    const int thickness = kAxisThickness(printing);
    // The vertical bar is `thickness` pixels wide, ends at chart.left and starts below the arrow
    // head. The horizontal bar is centred on the zero line and stops where the right arrow head
    // begins.
    const Rect verticalBar{chart.left - (thickness - 1), chart.top + arrowLength, chart.left,
                           chart.bottom};
    const Rect horizontalBar{chart.left - (thickness - 1), origin.y - thickness / 2,
                             chart.right - arrowLength, origin.y + thickness / 2};
    surface.FillRect(verticalBar, axisColour);
    surface.FillRect(horizontalBar, axisColour);

    // The apex sits above the bar's centre so the head is centred on the axis.
    const Point up{verticalBar.left + verticalBar.width() / 2, chart.top};
    FilledTriangle(surface,
                   {up,
                    {up.x - halfWidth, chart.top + arrowLength},
                    {up.x + halfWidth, chart.top + arrowLength}},
                   axisColour);
    const Point right{chart.right, horizontalBar.top + horizontalBar.height() / 2};
    FilledTriangle(surface,
                   {right,
                    {chart.right - arrowLength, right.y - halfWidth},
                    {chart.right - arrowLength, right.y + halfWidth}},
                   axisColour);

    const TextStyle captionStyle{size, kReportFace, axisColour};
    // The value caption goes at the chart's top, just right of the vertical axis; the time caption
    // goes near the bottom-right corner.
    PutText(pageRect, surface, {origin.x + kValueCaptionIndent, chart.top}, ValueCaption(caption),
            captionStyle);
    PutText(pageRect, surface,
            {chart.right - kTimeCaptionBack(printing), chart.bottom - kTimeCaptionUp(printing)},
            kTimeCaption, captionStyle);
}

void DrawCurvePoints(Surface& surface, const std::vector<Point>& points, Colour colour)
{
    // A single point is set as a pixel instead of being passed to DrawSolidLine.
    if (points.size() == 1)
        surface.SetPixel(points.front(), colour);
    else
        DrawSolidLine(surface, points, colour);
}

std::optional<std::vector<ColumnRun>> ChartColumnRuns(const SeriesPlacement& placement,
                                                      const double* times, int count)
{
    if (count < 1 || times == nullptr)
        return std::nullopt;
    // The last sample time is placed at the chart's right edge.
    const double xScale = placement.chart.width() / times[count - 1];
    return MapColumnRuns(times, count, placement.origin.x, xScale);
}

void PlotAxisNumbers(const Rect& pageRect, Surface& surface, const SeriesPlacement& placement,
                     double lastTime, const AxisNumbers& numbers)
{
    const Point origin = placement.origin;
    const Rect& chart = placement.chart;
    const int height = chart.height();
    const double yScale = height / placement.fullScale;
    const double xScale = chart.width() / lastTime;
    // The scales are computed first, but nothing is drawn unless numbers are shown.
    if (!numbers.shown)
        return;
    const TextStyle numberStyle{numbers.size, kReportFace, numbers.colour};
    // Ten numbers from 0 to 0.9 of the last time: a last time of 2.0 gives 0, 0.2, … 1.8.
    const double step = lastTime / kTimeNumbers;
    for (int s = 0; s < kTimeNumbers; ++s) {
        const double time = s * step;
        const std::optional<int> dx = ScaledPixel(time, xScale);
        if (!dx)
            continue;
        const int x = origin.x + *dx;
        // Numbers whose pixel falls outside the chart's horizontal span are skipped.
        if (origin.x <= x && x <= chart.right)
            PutText(pageRect, surface, {x, chart.bottom + kTimeNumbersDrop},
                    PrintfText("%.3f", time), numberStyle);
    }
    // A scale made from values that are not numbers (or overflowed) has no
    // figures to write beside it; the chart's frame stays.
    if (!std::isfinite(static_cast<double>(height) / yScale))
        return;
    std::vector<int> rows;
    std::vector<double> values;
    for (int s = 0; s <= kValueSteps; ++s) {
        const double distance = s * static_cast<double>(height) / kValueSteps;
        const int y = origin.y - Truncate(distance + 0.5);
        if (chart.top <= y && y <= origin.y) {
            rows.push_back(y);
            values.push_back(distance / yScale);
        }
    }
    // Starting at s = 1 keeps the zero line from being labelled twice; in that example only 30, 60
    // and 90 fit below it.
    for (int s = 1; s <= kValueSteps; ++s) {
        const double distance = s * static_cast<double>(height) / kValueSteps;
        const int y = origin.y + Truncate(distance + 0.5);
        if (origin.y <= y && y <= chart.bottom) {
            rows.push_back(y);
            values.push_back(-(distance / yScale));
        }
    }
    // The labels come out in the same order as rows, one per row.
    const std::vector<std::string> labels = AxisLabels(values, PageValueDecimals);
    for (std::size_t i = 0; i < rows.size(); ++i)
        PutText(pageRect, surface, {numbers.valuesX, rows[i]}, labels[i], numberStyle);
}

std::optional<RangeWithRatio> ZeroInclusiveRange(const double* a, const double* b, const double* c,
                                                 int count)
{
    // Only the first series is required.
    if (a == nullptr)
        return std::nullopt;
    // A series given twice changes neither end of the range.
    return RangeOfSeries(a, b ? b : a, c ? c : a, count, true);
}

std::vector<Point> ArrowHead(int x1, int y1, int x2, int y2, bool printing)
{
    const int length = kArrowHeadLength(printing);
    const int halfWidth = kArrowHeadHalfWidth(printing);
    if (x1 == x2) {
        // For a line pointing up (y2 < y1) the base lies below the apex, and for a line pointing
        // down it lies above.
        const int back = y2 < y1 ? length : -length;
        return {{x2, y2}, {x2 - halfWidth, y2 + back}, {x2 + halfWidth, y2 + back}};
    }
    // Screen y grows downwards, hence y1 − y2; atan keeps the angle within ±90°, so cos is never
    // negative and direction picks the side.
    const double angle = std::atan(static_cast<double>(y1 - y2) / (x2 - x1));
    // The angle names the line's slope; the head's base lies back towards (x1, y1).
    const int direction = x2 > x1 ? 1 : -1;
    // For a horizontal line to the right the angle is 0, so the base is at (x2 − length, y2) and
    // the corners are halfWidth above and below it. A line to the left puts the base at x2 +
    // length.
    const int baseX = x2 - direction * Truncate(length * std::cos(angle));
    const int baseY = y2 + direction * Truncate(length * std::sin(angle));
    const int acrossX = Truncate(halfWidth * std::sin(angle));
    const int acrossY = Truncate(halfWidth * std::cos(angle));
    return {{x2, y2}, {baseX - acrossX, baseY - acrossY}, {baseX + acrossX, baseY + acrossY}};
}

void DrawArrow(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, bool printing)
{
    {
        ScopedSelection selection(surface);
        selection.SelectPen(Pen{PenStyle::Solid, kArrowPenWidth(printing), colour});
        Line(surface, {x1, y1}, {x2, y2});
    }
    FilledTriangle(surface, ArrowHead(x1, y1, x2, y2, printing), colour);
}

} // namespace quendral
