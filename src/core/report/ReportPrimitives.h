#pragma once

#include "analysis/RangeOfSeries.h"
#include "charts/ChartTypes.h"
#include "charts/Surface.h"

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

/// Cell height in pixels of a font of `size` tenths of a point on a surface
/// of `pixelsPerInch`: size / 10 · pixelsPerInch / 72, truncated.
int PointFontHeight(int size, int pixelsPerInch);

/// A point font of `size` tenths of a point for `surface`.
FontSpec PointFont(const Surface& surface, int size, std::string_view face);

/// Draws `text` with its top-left at (x, y) in a point font; when `centred`
/// x becomes (pageRect width − text width) / 2 (measured from x = 0). An
/// underline is a 1-pixel line in the text colour at y + trunc(1.1·height).
/// Returns (x + width, y + height), or the underline's right end.
Point PutText(const Rect& pageRect, Surface& surface, int x, int y, std::string_view text, int size,
              std::string_view face, Colour colour, bool centred, bool underlined);

/// A grid of rows × columns cells of the given size with its top-left at
/// (x, y): outer border 4 pixels wide when `thickBorder`, else 2; inner lines
/// 1 pixel; each text centred in its cell, row 0 in `firstRowColour`, the
/// other rows in `otherRowsColour`. `texts` holds rows × columns texts row by
/// row; missing ones are empty.
void DrawCellGrid(const Rect& pageRect, Surface& surface, int x, int y, int columnWidth,
                  int rowHeight, int rows, int columns, const std::vector<std::string>& texts,
                  int size, std::string_view face, Colour firstRowColour, Colour otherRowsColour,
                  Colour lineColour, bool thickBorder);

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
std::optional<Point> SeriesPoint(Point origin, const Rect& chart, double xScale, double yScale,
                                 double time, double value);

/// values[i] over times[i], i < count, as one 1-pixel polyline in
/// `curveColour`: times[count − 1] at the chart's right edge, `fullScale` at
/// its full height. With `withNumbers` also the time numbers under the chart
/// (ten, from 0 to 0.9 of the last time) and the value numbers at
/// x = `numbersX`, above and below the zero line at tenths of the height, in
/// `numberColour`. Nothing for count < 1.
void PlotSeries(const Rect& pageRect, Surface& surface, Point origin, const Rect& chart,
                Colour curveColour, Colour numberColour, const double* values, const double* times,
                int count, double fullScale, int size, int numbersX, bool withNumbers);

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
