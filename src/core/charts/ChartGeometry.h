#pragma once

#include "core/charts/ChartTypes.h"
#include "core/data/Kinematics.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// Largest pixel offset a value may map to. Anything farther (or not finite)
/// has no pixel, so huge or undefined values never reach a surface.
inline constexpr double kMaxPixelOffset = 1.0e8;

/// trunc(exact + 0.5): a pixel position rounded the way every chart rounds,
/// cut towards zero. Nothing when not finite or beyond ±kMaxPixelOffset.
/// Inline: every curve point of every chart passes through it.
inline std::optional<int> RoundedPixel(double exact)
{
    const double pixel = exact + 0.5;
    if (!std::isfinite(pixel) || std::fabs(pixel) > kMaxPixelOffset)
        return std::nullopt;
    return static_cast<int>(pixel);
}

/// trunc(value · scale + 0.5): the pixel offset of a value, cut towards zero
/// (so −2.7 + 0.5 gives −2). Nothing when the result is not finite or lies
/// beyond ±kMaxPixelOffset.
inline std::optional<int> ScaledPixel(double value, double scale)
{
    return RoundedPixel(value * scale);
}

/// The pixel of the sample (t, v): x = origin.x + ScaledPixel(t, xScale),
/// y = origin.y − ScaledPixel(v, yScale). Nothing when either has no pixel.
/// Inline, as the two below: every sample of a curve is mapped and tested.
inline std::optional<Point> MapSample(double t, double v, Point origin, double xScale,
                                      double yScale)
{
    const std::optional<int> dx = ScaledPixel(t, xScale);
    const std::optional<int> dy = ScaledPixel(v, yScale);
    if (!dx || !dy)
        return std::nullopt;
    return Point{origin.x + *dx, origin.y - *dy};
}

/// True when a curve point counts as inside the plot: the plot grown by one
/// pixel at the top and left, so left − 1 ≤ x ≤ right and top − 1 ≤ y ≤ bottom.
inline bool InCurveBox(Point point, const Rect& plotRect)
{
    return point.x >= plotRect.left - 1 && point.x <= plotRect.right &&
           point.y >= plotRect.top - 1 && point.y <= plotRect.bottom;
}

/// Number of time intervals of a time scale: 10 when the plot is wider than
/// 500 pixels, else 5.
int TimeIntervalCount(int plotWidth);

/// One position of the time scale.
struct TimeTick {
    int index;
    /// Time in seconds.
    double time;
    int x;
    /// Index 0 gets a label but no tick marks.
    bool hasMarks;
};

/// The labelled positions of the time scale from 0 to lastTime: index
/// 0 … n − 1 of TimeIntervalCount(width) intervals (the end itself is never
/// labelled), x = origin.x + trunc(t · width / lastTime + 0.5), 2 more for
/// index 0; only those with origin.x ≤ x ≤ plotRect.right. None when
/// lastTime is 0 or not finite.
std::vector<TimeTick> TimeTicks(Point origin, const Rect& plotRect, double lastTime);

/// One position of a value scale.
struct ValueTick {
    int y;
    /// Value at the tick in the chart's unit: negative below the zero line.
    double value;
};

/// The value scale of a chart whose full plot height stands for valueTop:
/// steps of height / 10 pixels from the zero line, upwards (the zero line
/// included) while y ≥ plotRect.top and downwards while y ≤ plotRect.bottom,
/// in that order. A valueTop of 0 gives the same positions with every value 0.
std::vector<ValueTick> ValueTicks(Point origin, const Rect& plotRect, double valueTop);

/// The displacement scale: steps of height / 10 pixels upwards from the
/// origin while y ≥ plotRect.top; value i · valueTop / 10 in metres.
std::vector<ValueTick> DistanceTicks(Point origin, const Rect& plotRect, double valueTop);

/// Label of a displacement scale position in millimetres: three decimals
/// below 1000 mm, two from 1000 mm on ("900.000", "1050.00").
std::string DistanceLabel(double millimetres);

/// y of the zero line of a velocity or acceleration plot: the share of the
/// range above zero, rounded to a tenth, down from the plot top. Half the
/// height when the range is empty or its share is not finite.
int ZeroLineY(const Rect& plotRect, const SeriesRange& range);

/// valueTop of a velocity or acceleration chart: 1.5 × (max − min).
double RangeValueTop(const SeriesRange& range);

/// Plot rectangles of the three panes from their client areas.
Rect DistancePlotRect(const Rect& clientRect);
Rect VelocityPlotRect(const Rect& clientRect);
Rect AccelerPlotRect(const Rect& clientRect);

/// The displacement pane's readout line, inside the top of its plot.
Rect ReadoutRect(const Rect& plotRect);

/// The quantity label DrawAxes writes for a title: the part before the first
/// "-" with its unit; `squared` when a small "2" goes after "m/s".
struct QuantityLabel {
    std::string text;
    bool squared = false;
};
QuantityLabel QuantityLabelOf(std::string_view title);

/// Where the vertical time label starts (its text runs upwards from there):
/// above the time axis when origin.y > 65, below it otherwise.
Point TimeLabelStart(Point origin, const Rect& plotRect);

/// x of the nine vertical grid lines of a velocity or acceleration plot, at
/// the tenths of the time range; none when lastTime gives no pixel.
std::vector<int> GridColumns(const Rect& plotRect, double lastTime);

/// y of the horizontal grid lines of a velocity or acceleration plot: the
/// nine tenths of the height, less those within 4 pixels of the zero line.
std::vector<int> GridRows(const Rect& plotRect, int zeroY);

} // namespace quendral
