/*
 * Computes the pixel layout the chart panes share: plot rectangles inset from each pane, tick
 * positions and values for the time, value and displacement scales, the zero line's row for signed
 * series, grid rows and columns, and the quantity label text. None of these functions keeps state;
 * each returns positions or text for ChartFrame to draw. Pixel conversions go through ScaledPixel
 * and RoundedPixel, which yield nothing for a value with no pixel, and ticks or grid lines for
 * such values are skipped.
 */
#include "core/charts/ChartGeometry.h"

#include "core/data/PrintfText.h"

#include <cmath>
#include <cstdlib>

namespace quendral {

namespace {

constexpr int kWideTimeIntervals = 10;
constexpr int kNarrowTimeIntervals = 5;
// Plots at least 501 pixels wide get ten time intervals, narrower ones five.
constexpr int kWideTimeScaleFrom = 501;
constexpr int kValueSteps = 10;
constexpr int kGridLines = 9;
constexpr int kGridZeroClearance = 4;
// The first time label is moved 2 pixels right, off the value axis.
constexpr int kFirstTimeLabelShift = 2;
// A signed series' axis spans 1.5 times its range, leaving room above and below.
constexpr double kRangeHeadroom = 1.5;

// Margins of the plot inside each pane: left, top, right, bottom.
constexpr Rect kDistanceMargins{45, 20, 20, 20};
constexpr Rect kVelocityMargins{35, 20, 21, 20};
constexpr Rect kAccelerMargins{45, 20, 21, 20};

// The vertical time label is 60 pixels long; it starts 5 above the axis, or
// 65 below it when there is no room above.
constexpr int kTimeLabelGap = 6;
constexpr int kTimeLabelAbove = 5;
constexpr int kTimeLabelBelow = 65;

Rect Inset(const Rect& client, const Rect& margins)
{
    return Rect{client.left + margins.left, client.top + margins.top, client.right - margins.right,
                client.bottom - margins.bottom};
}

} // namespace

int TimeIntervalCount(int plotWidth)
{
    // Example: width 500 gives 5, width 501 gives 10.
    return plotWidth >= kWideTimeScaleFrom ? kWideTimeIntervals : kNarrowTimeIntervals;
}

std::vector<TimeTick> TimeTicks(Point origin, const Rect& plotRect, double lastTime)
{
    std::vector<TimeTick> ticks;
    const int n = TimeIntervalCount(plotRect.width());
    const double xScale = plotRect.width() / lastTime;
    // Ticks start at 0 and stop one interval short of lastTime. Example: width 600 and 2 s give
    // ten ticks at 0, 0.2 … 1.8 s.
    for (int i = 0; i < n; ++i) {
        const double t = i * lastTime / n;
        const std::optional<int> dx = ScaledPixel(t, xScale);
        if (!dx)
            continue;
        const int x = origin.x + *dx + (i == 0 ? kFirstTimeLabelShift : 0);
        // Ticks that round outside the plot are dropped.
        if (x >= origin.x && x <= plotRect.right)
            ticks.push_back(TimeTick{i, t, x, i >= 1});
    }
    return ticks;
}

std::vector<ValueTick> ValueTicks(Point origin, const Rect& plotRect, double valueTop)
{
    std::vector<ValueTick> ticks;
    const double h = plotRect.height() / static_cast<double>(kValueSteps);
    const double yScale = plotRect.height() / valueTop;
    // Upward ticks at tenths of the plot height; value = pixels / yScale = i · valueTop / 10.
    // Example: height 200 and valueTop 3 give 0, 0.3, 0.6 … while they stay above the plot's top.
    for (int i = 0; i <= kValueSteps; ++i) {
        const int y = origin.y - static_cast<int>(i * h + 0.5);
        if (y >= plotRect.top && y <= origin.y)
            ticks.push_back(ValueTick{y, i * h / yScale});
    }
    // Negative ticks below the zero line start at i = 1, so zero is labelled once, and stop at the
    // plot's bottom.
    for (int i = 1; i <= kValueSteps; ++i) {
        const int y = origin.y + static_cast<int>(i * h + 0.5);
        if (y >= origin.y && y <= plotRect.bottom)
            ticks.push_back(ValueTick{y, -(i * h / yScale)});
    }
    return ticks;
}

std::vector<ValueTick> DistanceTicks(Point origin, const Rect& plotRect, double valueTop)
{
    std::vector<ValueTick> ticks;
    const double h = plotRect.height() / static_cast<double>(kValueSteps);
    const double step = valueTop / kValueSteps;
    // Displacement ticks lie only above the origin, at values i · valueTop / 10.
    for (int i = 0; i <= kValueSteps; ++i) {
        const int y = origin.y - static_cast<int>(i * h + 0.5);
        if (y >= plotRect.top && y <= origin.y)
            ticks.push_back(ValueTick{y, i * step});
    }
    return ticks;
}

std::string DistanceLabel(double millimetres)
{
    // Example: 12.5 prints "12.500" and 1500 prints "1500.00".
    return millimetres < 1000.0 ? PrintfText("%.3f", millimetres) : PrintfText("%.2f", millimetres);
}

// The zero line sits at max / (max − min) of the height from the top, rounded to tenths. Example:
// max 3, min −1 give 0.75, rounded to 0.8. Equal bounds, or a share that is not finite or too
// large, keep the middle.
int ZeroLineY(const Rect& plotRect, const SeriesRange& range)
{
    double ratio = 0.5;
    if (range.seriesMax != range.seriesMin) {
        const double share = range.seriesMax / (range.seriesMax - range.seriesMin);
        if (std::isfinite(share) && std::fabs(share) < kMaxPixelOffset)
            ratio = static_cast<int>(share * 10 + 0.5) / 10.0;
    }
    const std::optional<int> dy = ScaledPixel(plotRect.height(), ratio);
    // With no pixel for the offset, the zero line falls back to the plot's top.
    return plotRect.top + dy.value_or(0);
}

double RangeValueTop(const SeriesRange& range)
{
    // Example: max 3, min −1 give 6.
    return kRangeHeadroom * (range.seriesMax - range.seriesMin);
}

Rect DistancePlotRect(const Rect& clientRect)
{
    return Inset(clientRect, kDistanceMargins);
}

Rect VelocityPlotRect(const Rect& clientRect)
{
    return Inset(clientRect, kVelocityMargins);
}

Rect AccelerPlotRect(const Rect& clientRect)
{
    return Inset(clientRect, kAccelerMargins);
}

Rect ReadoutRect(const Rect& plotRect)
{
    // A strip 16 pixels tall along the plot's top, 2 pixels inside its edges.
    return Rect{plotRect.left + 2, plotRect.top + 2, plotRect.right - 2, plotRect.top + 18};
}

QuantityLabel QuantityLabelOf(std::string_view title)
{
    struct Unit {
        std::string_view quantity;
        std::string_view unit;
        bool squared;
    };
    static constexpr Unit kUnits[] = {
        {"位移", "(毫米)", false},   {"速度", "(m/s)", false}, {"加速度", "(m/s )", true},
        {"动量", "(kg*m/s)", false}, {"能量", "(J)", false},
    };
    const std::size_t dash = title.find('-');
    const std::string_view part =
        dash == std::string_view::npos ? std::string_view{} : title.substr(0, dash);
    QuantityLabel label{std::string(part), false};
    for (const Unit& unit : kUnits) {
        if (part == unit.quantity) {
            label.text += unit.unit;
            label.squared = unit.squared;
            break;
        }
    }
    return label;
}

Point TimeLabelStart(Point origin, const Rect& plotRect)
{
    const int x = plotRect.right + kTimeLabelGap;
    // Above the axis only when there is more than 65 pixels of room; otherwise below it.
    return origin.y > kTimeLabelBelow ? Point{x, origin.y - kTimeLabelAbove}
                                      : Point{x, origin.y + kTimeLabelBelow};
}

std::vector<int> GridColumns(const Rect& plotRect, double lastTime)
{
    std::vector<int> columns;
    for (int i = 1; i <= kGridLines; ++i) {
        const double t = i * lastTime / 10;
        // The product reduces to i · width / 10. Example: width 400 gives offsets 40, 80 … 360.
        const std::optional<int> dx = RoundedPixel(plotRect.width() * t / lastTime);
        if (dx)
            columns.push_back(plotRect.left + *dx);
    }
    return columns;
}

std::vector<int> GridRows(const Rect& plotRect, int zeroY)
{
    std::vector<int> rows;
    for (int i = 1; i <= kGridLines; ++i) {
        const int y = plotRect.top + static_cast<int>(i * plotRect.height() / 10.0 + 0.5);
        // Example: top 20 and height 200 give rows 40, 60 … 200; with the zero line at 100 the row
        // at 100 is dropped.
        if (std::abs(y - zeroY) > kGridZeroClearance)
            rows.push_back(y);
    }
    return rows;
}

} // namespace quendral
