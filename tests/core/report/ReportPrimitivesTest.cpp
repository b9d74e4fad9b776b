/*
 * Checks the report's drawing primitives against a RecordingSurface, which keeps each drawing call
 * as an op that the tests filter by kind with OpsOf. Each test calls one primitive and compares
 * the recorded ops with figures worked out by hand: their order, points, pens, fonts, colours and
 * rects. Several primitives take a printing flag. The chart-frame and arrow cases run the same
 * input both ways, to show how the printed sizes grow. Clear empties the recording between calls
 * that share one surface.
 */
#include "core/report/ReportPrimitives.h"

#include "core/charts/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace quendral {
namespace {

using Kind = RecordedOp::Kind;

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
// A 576 × 768 page starting at the origin, passed to the primitives that take a page rect.
const Rect kPage{0, 0, 576, 768};
// At 96 pixels per inch, 15 points are a 20-pixel font.
constexpr int kTwentyPixels = 150;

// The pixel height is tenths of a point times dots per inch over 720, truncated: 150 × 96 / 720 =
// 20 and 90 × 96 / 720 = 12.
TEST(PointFont, SizeInTenthsOfAPointAtTheSurfaceResolution)
{
    EXPECT_EQ(PointFontHeight(150, 96), 20);
    EXPECT_EQ(PointFontHeight(90, 96), 12);
    EXPECT_EQ(PointFontHeight(76, 96), 10);  // 10.13 truncated
    EXPECT_EQ(PointFontHeight(87, 300), 36); // 36.25 truncated
    EXPECT_EQ(PointFontHeight(0, 600), 0);
}

// In a 20-pixel font "ab" is 20 wide. From {30, 100} the text therefore ends at x 50, and the
// returned point sits one height lower, at y 120.
TEST(PutText, ReturnsThePointAfterTheTextAndUnderlinesAtOnePointOneHeights)
{
    RecordingSurface surface;
    EXPECT_EQ(PutText(kPage, surface, {30, 100}, "ab", {kTwentyPixels, "宋体", kRed}),
              (Point{50, 120}));
    EXPECT_EQ(surface.OpsOf(Kind::Line).size(), 0u);

    surface.Clear();
    // Underlined text moves the returned point to 1.1 heights below the top (100 + 22). The
    // underline is drawn there as its own 1-pixel solid line in the text colour, from the start x
    // to the end x.
    EXPECT_EQ(PutText(kPage, surface, {30, 100}, "ab",
                      {.size = kTwentyPixels, .face = "宋体", .colour = kRed, .underlined = true}),
              (Point{50, 122}));
    const auto lines = surface.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{30, 122}, {50, 122}}));
    EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Solid, 1, kRed}));
    const auto texts = surface.OpsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], (Point{30, 100}));
    EXPECT_EQ(texts[0].font.height, 20);
    EXPECT_EQ(texts[0].font.face, "宋体");
    // The font itself is not underlined, so the separate line is the only underline.
    EXPECT_FALSE(texts[0].font.underline);
    EXPECT_EQ(texts[0].colour, kRed);
}

// Centring uses the page's full span, right − left = 5100. The text x, (5100 − 20) / 2 = 2540, is
// counted from x = 0 rather than from the left edge at −100, and the given x of 7 plays no part.
TEST(PutText, CentresOnThePageWidthMeasuredFromZero)
{
    RecordingSurface surface;
    // A printer page whose left edge lies 100 units left of x = 0.
    const Point end = PutText({-100, 0, 5000, 7000}, surface, {7, 0}, "ab",
                              {kTwentyPixels, "黑体", kBlack, true});
    EXPECT_EQ(end.x, (5100 - 20) / 2 + 20);
    EXPECT_EQ(surface.OpsOf(Kind::Text)[0].points[0].x, 2540);
}

// A grid at {10, 20} of one row by five cells, 40 wide and 30 high, spans x 10…210 and y 20…50.
// The four border lines come first at pen width 2, then the inner lines at width 1. With a single
// row the inner lines are only the four verticals, at x 50, 90, 130 and 170. The empty third cell
// records no text, so five cells give four text ops.
TEST(DrawCellGrid, OneRowOfFiveHasOnlyVerticalInnerLines)
{
    RecordingSurface surface;
    DrawCellGrid(surface, {{10, 20}, 40, 30, 1, 5}, {"a", "bb", "", "d", "e"},
                 {kTwentyPixels, "宋体", kRed, kBlack, kBlack, false});
    const auto lines = surface.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 4u + 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].pen.width, 2);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{10, 20}, {210, 20}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{10, 50}, {210, 50}}));
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(lines[3 + j].pen.width, 1);
        EXPECT_EQ(lines[3 + j].points, (std::vector<Point>{{10 + 40 * j, 20}, {10 + 40 * j, 50}}));
    }
    // Centred: "bb" is 20 wide and 20 high in a 40 × 30 cell.
    const auto texts = surface.OpsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, "bb");
    EXPECT_EQ(texts[1].points[0], (Point{50 + 10, 20 + 5}));
    // "a" is 10 wide, so it sits (40 − 10) / 2 = 15 in from its cell's left edge and (30 − 20) / 2
    // = 5 down.
    EXPECT_EQ(texts[0].points[0], (Point{10 + 15, 25}));
    // The single row takes the first colour given after the face.
    EXPECT_EQ(texts[0].colour, kRed);
}

// With the last flag set, the border pen widens from 2 to 4. Three rows of one 10 × 10 cell give
// two inner horizontal lines after the four border lines, the first at y 10. The first row's text
// is red and the later rows' text is black.
TEST(DrawCellGrid, ThickBorderAndRowColours)
{
    RecordingSurface surface;
    DrawCellGrid(surface, {{0, 0}, 10, 10, 3, 1}, {"x", "y", "z"},
                 {kTwentyPixels, "宋体", kRed, kBlack, kBlack, true});
    const auto lines = surface.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 4u + 2u);
    EXPECT_EQ(lines[0].pen.width, 4);
    EXPECT_EQ(lines[4].points, (std::vector<Point>{{0, 10}, {10, 10}}));
    const auto texts = surface.OpsOf(Kind::Text);
    EXPECT_EQ(texts[0].colour, kRed);
    EXPECT_EQ(texts[1].colour, kBlack);
    EXPECT_EQ(texts[2].colour, kBlack);
}

TEST(DrawDottedLine, SetsTheInnerDivisionPointsOnly)
{
    RecordingSurface surface;
    DrawDottedLine(surface, 10, 5, 20, 5, 4, kRed);
    std::vector<Point> pixels;
    for (const RecordedOp& op : surface.OpsOf(Kind::Pixel))
        pixels.push_back(op.points[0]);
    EXPECT_EQ(pixels, (std::vector<Point>{{13, 5}, {15, 5}, {18, 5}}));

    surface.Clear();
    DrawDottedLine(surface, 7, 30, 7, 0, 3, kRed);
    pixels.clear();
    for (const RecordedOp& op : surface.OpsOf(Kind::Pixel))
        pixels.push_back(op.points[0]);
    // −10 + 0.5 truncates towards zero: 9 pixels up, not 10.
    EXPECT_EQ(pixels, (std::vector<Point>{{7, 21}, {7, 11}}));

    surface.Clear();
    // A diagonal span, with neither x nor y equal at both ends, records nothing at all.
    DrawDottedLine(surface, 0, 0, 10, 10, 4, kRed);
    EXPECT_TRUE(surface.ops().empty());
}

// The caption is chosen by the name up to its first dash. A name with no entry comes back as that
// part alone, with no symbol or unit.
TEST(ValueCaption, UnitByTheTextBeforeTheFirstDash)
{
    EXPECT_EQ(ValueCaption("位移--时间函数"), "位移S(米)");
    EXPECT_EQ(ValueCaption("速度--时间函数"), "速度V(米/秒)");
    EXPECT_EQ(ValueCaption("加速度--时间函数"), "加速度a(米/秒秒)");
    EXPECT_EQ(ValueCaption("动量--时间函数"), "动量P(千克米/秒)");
    EXPECT_EQ(ValueCaption("能量--时间函数"), "能量E(焦耳)");
    EXPECT_EQ(ValueCaption("温度--时间函数"), "温度");
}

TEST(DrawChartFrame, AxesArrowsAndCaptionsOnScreenAndPrinter)
{
    // The chart spans 100…400 by 50…250, with the origin at {100, 200}. On screen the axes are
    // filled bars: 1 pixel wide left of x 100, and 2 pixels high around y 200. Each bar stops 12
    // short of the chart edge (62 = 50 + 12, 388 = 400 − 12), under a head 6 wide. When printing,
    // the bars are 4 thick and stop 48 short, and the head is 24 wide.
    const Rect chart{100, 50, 400, 250};
    struct Case {
        bool printing;
        Rect verticalBar;
        Rect horizontalBar;
        std::vector<Point> upArrow;
        Point timeCaption;
    };
    const Case cases[] = {
        {false,
         {99, 62, 100, 250},
         {99, 199, 388, 201},
         {{99, 50}, {96, 62}, {102, 62}},
         {365, 240}},
        {true,
         {96, 98, 100, 250},
         {96, 198, 352, 202},
         {{98, 50}, {86, 98}, {110, 98}},
         {230, 195}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        DrawChartFrame(kPage, surface, {100, 200}, chart, kBlack, "速度--时间函数", kTwentyPixels,
                       c.printing);
        const auto fills = surface.OpsOf(Kind::FillRect);
        ASSERT_EQ(fills.size(), 2u);
        EXPECT_EQ(fills[0].rect, c.verticalBar) << c.printing;
        EXPECT_EQ(fills[1].rect, c.horizontalBar) << c.printing;
        const auto arrows = surface.OpsOf(Kind::Polygon);
        ASSERT_EQ(arrows.size(), 2u);
        EXPECT_EQ(arrows[0].points, c.upArrow) << c.printing;
        // In both modes the horizontal arrow's tip is at the chart's right edge, on the origin's
        // y.
        EXPECT_EQ(arrows[1].points[0], (Point{400, 200})) << c.printing;
        const auto texts = surface.OpsOf(Kind::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "速度V(米/秒)");
        // The value caption is ValueCaption of the series name, placed 6 right of the chart's left
        // edge, at its top.
        EXPECT_EQ(texts[0].points[0], (Point{106, 50}));
        EXPECT_EQ(texts[1].text, "时间t(秒)");
        // On screen the time caption sits below the horizontal axis near its right end; when
        // printing it sits above the axis and further left.
        EXPECT_EQ(texts[1].points[0], c.timeCaption) << c.printing;
        // 10 vertical lines of 59 dots and 11 horizontal ones of 99.
        EXPECT_EQ(surface.OpsOf(Kind::Pixel).size(), 10u * 59 + 11u * 99);
    }
}

// The zero line lies halfway down a chart 200 wide and 100 high, and the last time, 4, falls on
// the right edge.
struct PlotFixture {
    Rect chart{100, 100, 300, 200};
    Point origin{100, 150};
    std::vector<double> times{0.0, 1.0, 2.0, 3.0, 4.0};
};

// Draws one series without numbers and returns the points of its polyline, or no points when no
// polyline was recorded.
std::vector<Point> PlotPoints(const PlotFixture& f, const std::vector<double>& values,
                              double fullScale)
{
    RecordingSurface surface;
    PlotSeries(kPage, surface, {f.origin, f.chart, fullScale}, kRed, values.data(), f.times.data(),
               static_cast<int>(values.size()), {false, kBlack, kTwentyPixels, 10});
    const auto lines = surface.OpsOf(Kind::Polyline);
    return lines.empty() ? std::vector<Point>{} : lines[0].points;
}

// x covers 200 pixels over the last time of 4, so 50 pixels per second. 0.5 lies 25 above the zero
// line, at y 125. 5.0 would be 250 above, so it is clamped to y 99, one pixel above the chart; −9
// is clamped to y 201, one pixel below.
TEST(PlotSeries, ScalesToTheLastTimeAndClampsToOnePixelOutsideTheChart)
{
    const PlotFixture f;
    // Full scale 2 over 100 pixels: 50 pixels per unit; −0.01 rounds to the
    // zero line.
    EXPECT_EQ(PlotPoints(f, {0.0, 0.5, 5.0, -9.0, -0.01}, 2.0),
              (std::vector<Point>{{100, 150}, {150, 125}, {200, 99}, {250, 201}, {300, 150}}));
}

TEST(PlotSeries, LeavesOutUndefinedValuesAndDrawsAZeroScaleOnTheZeroLine)
{
    const PlotFixture f;
    // The NaN at t = 1 is left out of the polyline, so four points remain. 1.0 lies 50 pixels up,
    // on the top edge at y 100.
    EXPECT_EQ(PlotPoints(f, {0.0, std::nan(""), 1.0, 1.0, 0.0}, 2.0),
              (std::vector<Point>{{100, 150}, {200, 100}, {250, 100}, {300, 150}}));
    // With a full scale of 0, every point still comes out, on the zero line.
    EXPECT_EQ(PlotPoints(f, {0.0, 0.0, 0.0, 0.0, 0.0}, 0.0),
              (std::vector<Point>{{100, 150}, {150, 150}, {200, 150}, {250, 150}, {300, 150}}));
}

// With numbers on, the time labels sit at y 206, 6 below the chart, and the value labels at x 10,
// the last field of the options. Time labels step by the last time over ten, 0.4, and stop at
// 3.600, one step short of the last time. Value labels step 10 pixels, which is 0.2 at 50 pixels
// per unit. They run up and down from the zero line with four decimals, and carry a minus sign
// below it.
TEST(PlotSeries, NumbersStopBeforeTheLastTimeAndAreNegativeBelowTheZeroLine)
{
    const PlotFixture f;
    const std::vector<double> values{0, 0, 0, 0, 0};
    RecordingSurface surface;
    PlotSeries(kPage, surface, {f.origin, f.chart, 2.0}, kRed, values.data(), f.times.data(), 5,
               {true, kBlack, kTwentyPixels, 10});
    std::vector<std::string> timeTexts;
    std::vector<std::pair<int, std::string>> valueTexts;
    for (const RecordedOp& op : surface.OpsOf(Kind::Text)) {
        if (op.points[0].y == 206)
            timeTexts.push_back(op.text);
        else
            valueTexts.push_back({op.points[0].y, op.text});
        EXPECT_EQ(op.colour, kBlack);
    }
    EXPECT_EQ(timeTexts, (std::vector<std::string>{"0.000", "0.400", "0.800", "1.200", "1.600",
                                                   "2.000", "2.400", "2.800", "3.200", "3.600"}));
    // Zero line in the middle: 0 … 1 upwards, −0.2 … −1 downwards.
    const std::vector<std::pair<int, std::string>> expected{
        {150, "0.0000"},  {140, "0.2000"},  {130, "0.4000"},  {120, "0.6000"},
        {110, "0.8000"},  {100, "1.0000"},  {160, "-0.2000"}, {170, "-0.4000"},
        {180, "-0.6000"}, {190, "-0.8000"}, {200, "-1.0000"}};
    EXPECT_EQ(valueTexts, expected);
    for (const RecordedOp& op : surface.OpsOf(Kind::Text)) {
        if (op.points[0].y != 206) {
            EXPECT_EQ(op.points[0].x, 10);
        }
    }
}

// With the origin on the bottom edge and a full scale of 150, the value labels run upwards from 0
// in steps of 15. The non-zero ones checked here have three decimals, while zero keeps four.
TEST(PlotSeries, LargeValueNumbersGetThreeDecimals)
{
    const PlotFixture f;
    const std::vector<double> values{0, 0, 0, 0, 0};
    RecordingSurface surface;
    PlotSeries(kPage, surface, {{100, 200}, f.chart, 150.0}, kRed, values.data(), f.times.data(), 5,
               {true, kBlack, kTwentyPixels, 10});
    std::set<std::string> texts;
    for (const RecordedOp& op : surface.OpsOf(Kind::Text))
        texts.insert(op.text);
    EXPECT_TRUE(texts.count("0.0000"));
    EXPECT_TRUE(texts.count("15.000"));
    EXPECT_TRUE(texts.count("150.000"));
}

// The maximum is taken over the non-null series, and the minimum over them and zero. The ratio is
// maximum / (maximum − minimum) rounded to one decimal, so a alone gives 3 / 3 = 1.0. All-zero
// data, where that quotient is 0 / 0, gives 0.5, and a count of zero gives no range.
TEST(ZeroInclusiveRange, OneTwoOrThreeSeries)
{
    const double a[] = {1.0, 3.0};
    const double b[] = {-1.0, 0.5};
    const double c[] = {2.0, 2.0};
    auto range = ZeroInclusiveRange(a, nullptr, nullptr, 2);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->maximum, 3.0);
    EXPECT_EQ(range->minimum, 0.0);
    EXPECT_EQ(range->ratio, 1.0);
    range = ZeroInclusiveRange(a, b, c, 2);
    EXPECT_EQ(range->minimum, -1.0);
    EXPECT_DOUBLE_EQ(range->ratio, 0.8); // 3/4 → one decimal
    const double zeros[] = {0.0, 0.0};
    EXPECT_EQ(ZeroInclusiveRange(zeros, nullptr, nullptr, 2)->ratio, 0.5);
    EXPECT_FALSE(ZeroInclusiveRange(a, nullptr, nullptr, 0));
}

// The head's tip is the line's end. Its base lies 9 back along the line and 3 to each side on
// screen, or 36 back and 9 to each side when printing. The printed rightward case puts the base at
// x 100 − 36 = 64 and y 50 ± 9.
TEST(ArrowHead, BaseLiesBackAlongTheLine)
{
    struct Case {
        int x1, y1, x2, y2;
        bool printing;
        std::vector<Point> head;
    };
    const Case cases[] = {
        {50, 100, 50, 20, false, {{50, 20}, {47, 29}, {53, 29}}},  // up
        {50, 20, 50, 100, false, {{50, 100}, {47, 91}, {53, 91}}}, // down
        {0, 50, 100, 50, true, {{100, 50}, {64, 41}, {64, 59}}},   // right
        {100, 50, 0, 50, false, {{0, 50}, {9, 47}, {9, 53}}},      // left
        // 45° up and to the right: 9·cos 45° = 6.36 → 6, 3·sin 45° = 2.12 → 2.
        {0, 100, 100, 0, false, {{100, 0}, {92, 4}, {96, 8}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrowHead(c.x1, c.y1, c.x2, c.y2, c.printing), c.head)
            << c.x1 << "," << c.y1 << " → " << c.x2 << "," << c.y2;
}

// The shaft is a 2-pixel solid line and the head a polygon filled in the same colour. Afterwards
// the surface's pen is back to a default Pen.
TEST(DrawArrow, LineAndFilledHeadInTheColour)
{
    RecordingSurface surface;
    DrawArrow(surface, 0, 50, 100, 50, kRed, true);
    const auto lines = surface.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Solid, 2, kRed}));
    const auto heads = surface.OpsOf(Kind::Polygon);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].colour, kRed);
    EXPECT_EQ(surface.pen(), Pen{});
}

} // namespace
} // namespace quendral
