/*
 * Checks, case table by case table, the pure helpers behind chart drawing: how values become
 * pixels, which points a curve keeps, where time and value ticks and the zero line fall, how
 * distance labels are formatted, each pane's plot rectangle, quantity labels taken from titles,
 * where the time label goes, grid rows and columns, and which analysis an experiment name selects.
 * Each case pairs its inputs with the exact pixel, string or enum expected, so any change in
 * rounding shows at once.
 */
#include "core/charts/ChartGeometry.h"
#include "core/charts/AnalysisKind.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quendral {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// value × scale + 0.5, truncated toward zero: −0.6 gives −0.1 → 0 and −1.6 gives −1.1 → −1;
// non-finite products and products beyond an int give no pixel.
TEST(ChartGeometry, ScaledPixelTruncatesTowardZeroAfterAddingAHalf)
{
    struct Case {
        double value;
        double scale;
        std::optional<int> pixel;
    };
    const Case cases[] = {
        {2.4, 1.0, 2},
        {2.5, 1.0, 3},
        {-0.4, 1.0, 0},
        {-0.6, 1.0, 0},
        {-1.6, 1.0, -1},
        {-2.7, 1.0, -2},
        {0.3, 100.0, 30},
        {kNaN, 1.0, std::nullopt},
        {kInf, 1.0, std::nullopt},
        {0.0, kInf, std::nullopt},
        {1e300, 1.0, std::nullopt},
        {-1e300, 1.0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledPixel(c.value, c.scale), c.pixel) << c.value << " x " << c.scale;
}

// Points with x from left − 1 to right and y from top − 1 to bottom are inside; x 546 and y 121
// are not.
TEST(ChartGeometry, CurveBoxGrantsOnePixelAboveAndLeftOnly)
{
    const Rect plot{45, 20, 545, 120};
    struct Case {
        Point point;
        bool inside;
    };
    const Case cases[] = {
        {{44, 19}, true},   {{545, 120}, true}, {{45, 20}, true},    {{43, 50}, false},
        {{546, 50}, false}, {{100, 18}, false}, {{100, 121}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InCurveBox(c.point, plot), c.inside) << c.point.x << "," << c.point.y;
}

TEST(ChartGeometry, TimeScaleHasFiveIntervalsUpTo500PixelsAndTenAbove)
{
    // Widths up to 500 px get 5 intervals; 501 already gets 10.
    EXPECT_EQ(TimeIntervalCount(500), 5);
    EXPECT_EQ(TimeIntervalCount(501), 10);

    for (const int width : {500, 501}) {
        const Rect plot{45, 20, 45 + width, 220};
        const std::vector<TimeTick> ticks = TimeTicks(Point{45, 220}, plot, 2.0);
        const int n = width > 500 ? 10 : 5;
        ASSERT_EQ(static_cast<int>(ticks.size()), n) << width;
        // The first label sits 2 pixels right of the axis and has no marks.
        EXPECT_EQ(ticks.front().x, 47);
        EXPECT_FALSE(ticks.front().hasMarks);
        EXPECT_TRUE(ticks.back().hasMarks);
        // The last sample's time is never labelled.
        EXPECT_DOUBLE_EQ(ticks.back().time, 2.0 * (n - 1) / n);
        // The interval width is rounded: 500 / 5 = 100 gives 145, and 501 / 10 = 50.1 gives 95.
        EXPECT_EQ(ticks[1].x, 45 + static_cast<int>(width / static_cast<double>(n) + 0.5));
    }
}

TEST(ChartGeometry, TimeScaleIsEmptyWithoutATimeRange)
{
    const Rect plot{45, 20, 545, 220};
    EXPECT_TRUE(TimeTicks(Point{45, 220}, plot, 0.0).empty());
    EXPECT_TRUE(TimeTicks(Point{45, 220}, plot, kNaN).empty());
    EXPECT_TRUE(TimeTicks(Point{45, 220}, plot, kInf).empty());
}

TEST(ChartGeometry, ValueScaleStepsFromTheZeroLine)
{
    // Plot 100 pixels high, zero line at 0.3 of it, valueTop 1.5 m/s.
    const Rect plot{35, 20, 300, 120};
    // Plot 100 high with the origin at 50: the zero line is 30 px below the top.
    const std::vector<ValueTick> ticks = ValueTicks(Point{35, 50}, plot, 1.5);
    ASSERT_EQ(ticks.size(), 11u);
    // Rows step 10 px: the zero row, three up to the top, then seven down to the bottom.
    const int ys[] = {50, 40, 30, 20, 60, 70, 80, 90, 100, 110, 120};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i].y, ys[i]) << i;
    EXPECT_DOUBLE_EQ(ticks[0].value, 0.0);
    // Each step is valueTop / 10 = 0.15, so three steps up read 0.45.
    EXPECT_NEAR(ticks[3].value, 0.45, 1e-12);
    // Below the zero line the values are negative.
    EXPECT_NEAR(ticks[4].value, -0.15, 1e-12);
    EXPECT_NEAR(ticks[10].value, -1.05, 1e-12);

    // A zero range keeps the positions and labels every one 0.
    for (const ValueTick& tick : ValueTicks(Point{35, 50}, plot, 0.0))
        EXPECT_EQ(tick.value, 0.0);
    EXPECT_EQ(ValueTicks(Point{35, 50}, plot, 0.0).size(), 11u);
}

TEST(ChartGeometry, ValueTicksMeetTopAndBottomOfAnUnevenPlot)
{
    // 254 pixels: the step is 25.4, not 25, so the ticks still reach both edges.
    const Rect plot{35, 20, 300, 274};
    // Here seven tenths of the range lie below zero, so three 25.4 px steps must reach the top and
    // seven the bottom; whole 25 px steps would fall short.
    const int zero = ZeroLineY(plot, SeriesRange{0.3, -0.7});
    const std::vector<ValueTick> ticks = ValueTicks(Point{35, zero}, plot, 1.5);
    EXPECT_EQ(ticks[3].y, plot.top);
    EXPECT_EQ(ticks.back().y, plot.bottom);
}

TEST(ChartGeometry, ZeroLineFallsOnATenthOfThePlot)
{
    const Rect plot{35, 20, 300, 120};
    struct Case {
        SeriesRange range;
        int y;
    };
    // The zero line sits max / (max − min) of the way down, rounded to a tenth: 0.26 becomes 0.3
    // (y 50) and 0.24 becomes 0.2 (y 40); equal, NaN or infinite bounds fall back to the middle, y
    // 70.
    const Case cases[] = {
        {{0.8, -0.2}, 100}, {{0.5, 0.0}, 120},   {{0.0, -3.0}, 20},
        {{1.0, -1.0}, 70},  {{0.26, -0.74}, 50}, {{0.24, -0.76}, 40},
        {{2.0, 2.0}, 70},   {{1.0, kNaN}, 70},   {{kInf, -1.0}, 70},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZeroLineY(plot, c.range), c.y) << c.range.seriesMax << " " << c.range.seriesMin;
    EXPECT_DOUBLE_EQ(RangeValueTop(SeriesRange{0.8, -0.2}), 1.5);
}

TEST(ChartGeometry, DistanceLabelsSwitchToTwoDecimalsAt1000Millimetres)
{
    struct Case {
        double mm;
        const char* text;
    };
    // Below 1000 three decimals, from 1000 two, so each label keeps seven characters; 999.9994
    // rounds to 999.999 and stays in the three-decimal form.
    const Case cases[] = {{0.0, "0.000"},        {150.0, "150.000"},  {900.0, "900.000"},
                          {999.9994, "999.999"}, {1000.0, "1000.00"}, {1050.0, "1050.00"},
                          {1500.0, "1500.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(DistanceLabel(c.mm), c.text);
    // A damaged file's enormous scale is labelled in full, not cut short.
    const std::string huge = DistanceLabel(1e100);
    // 1e100 prints as 101 digits plus ".00", 104 characters.
    EXPECT_EQ(huge.size(), 104u);
    EXPECT_EQ(huge.substr(0, 5), "10000");
    EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
}

TEST(ChartGeometry, PlotRectanglesOfThePanes)
{
    const Rect client{0, 0, 814, 294};
    // The distance plot starts 45 px in and ends at 794, the other two end at 793; the velocity
    // plot starts 35 px in; all three run from y 20 to the client bottom less 20.
    EXPECT_EQ(DistancePlotRect(client), (Rect{45, 20, 794, 274}));
    EXPECT_EQ(VelocityPlotRect(client), (Rect{35, 20, 793, 274}));
    EXPECT_EQ(AccelerPlotRect(client), (Rect{45, 20, 793, 274}));
    // The readout area is inset 2 px on the left, top and right and is 16 px tall.
    EXPECT_EQ(ReadoutRect(Rect{45, 20, 794, 274}), (Rect{47, 22, 792, 38}));
}

TEST(ChartGeometry, QuantityLabelTakesTheTitleUpToItsFirstDash)
{
    struct Case {
        const char* title;
        const char* label;
        bool squared;
    };
    // Known quantities get a unit in parentheses; acceleration leaves a space for a superscript
    // and sets squared; an unknown quantity keeps only its name; no dash, or a leading dash, gives
    // an empty label.
    const Case cases[] = {
        {"位移--时间函数", "位移(毫米)", false},
        {"速度--时间函数", "速度(m/s)", false},
        {"加速度--时间函数", "加速度(m/s )", true},
        {"动量--时间函数", "动量(kg*m/s)", false},
        {"能量--时间函数", "能量(J)", false},
        {"温度-时间", "温度", false},
        {"没有短线", "", false},
        {"-开头", "", false},
    };
    for (const Case& c : cases) {
        const QuantityLabel label = QuantityLabelOf(c.title);
        EXPECT_EQ(label.text, c.label) << c.title;
        EXPECT_EQ(label.squared, c.squared) << c.title;
    }
}

TEST(ChartGeometry, TimeLabelGoesBelowTheAxisNearThePaneTop)
{
    const Rect plot{35, 20, 300, 274};
    // Start x is the plot's right edge + 6; origin 66 starts 5 px above the axis, while 65 and 20
    // start 65 px below it.
    EXPECT_EQ(TimeLabelStart(Point{35, 66}, plot), (Point{306, 61}));
    EXPECT_EQ(TimeLabelStart(Point{35, 65}, plot), (Point{306, 130}));
    EXPECT_EQ(TimeLabelStart(Point{35, 20}, plot), (Point{306, 85}));
}

TEST(ChartGeometry, GridRowsKeepClearOfTheZeroLine)
{
    const Rect plot{35, 20, 300, 120};
    struct Case {
        int zeroY;
        std::vector<int> rows;
    };
    // Rows fall on tenths, without the edges; a row within 4 px of the zero line is left out (54
    // drops 50, 55 keeps it).
    const Case cases[] = {
        {50, {30, 40, 60, 70, 80, 90, 100, 110}},
        {54, {30, 40, 60, 70, 80, 90, 100, 110}},
        {55, {30, 40, 50, 60, 70, 80, 90, 100, 110}},
        {120, {30, 40, 50, 60, 70, 80, 90, 100, 110}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridRows(plot, c.zeroY), c.rows) << c.zeroY;

    // A 100 px wide plot gives a column every 10 px, from 45 to 125; a zero time gives none.
    EXPECT_EQ(GridColumns(Rect{35, 20, 135, 120}, 0.37),
              (std::vector<int>{45, 55, 65, 75, 85, 95, 105, 115, 125}));
    EXPECT_TRUE(GridColumns(plot, 0.0).empty());
}

TEST(AnalysisKind, EachExperimentNameSelectsItsAnalysis)
{
    struct Case {
        const char* name;
        std::optional<AnalysisKind> analysis;
    };
    // Names are matched exactly: a trailing space selects nothing, and "其他实验" selects ParabolaFit.
    const Case cases[] = {
        {"匀速直线运动实验", AnalysisKind::LineFit},
        {"匀加速直线运动实验", AnalysisKind::ParabolaFit},
        {"匀减速直线运动实验", AnalysisKind::ParabolaFit},
        {"自由落体运动实验", AnalysisKind::ParabolaFit},
        {"其他实验", AnalysisKind::ParabolaFit},
        {"单摆运动实验", AnalysisKind::SineFit},
        {"动量守恒定律实验", AnalysisKind::Momentum},
        {"牛顿第二定律实验", AnalysisKind::Newton},
        {"能量守恒定律实验", AnalysisKind::Energy},
        {"单摆运动实验 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        ExperimentRecord record;
        // The record stores its name as GBK text, so the UTF-8 literals are converted first.
        record.experimentName = GbkText::FromUtf8(c.name);
        EXPECT_EQ(AnalysisFor(record), c.analysis) << c.name;
    }
}

} // namespace
} // namespace quendral
