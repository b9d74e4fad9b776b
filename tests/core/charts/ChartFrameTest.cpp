/*
 * Exercises the chart-drawing functions by letting each one draw onto a RecordingSurface and then
 * checking the recorded operations in drawing order: their kind, points, pen, font, text and
 * colour. The helpers pick out curve polylines by pen colour and collect text strings. DrawSeries
 * feeds a series into DrawCurve on a fixed pane where one time unit and one value unit are one
 * pixel each. Several tests also read the surface's current pen, font or text colour afterwards,
 * to check what the drawing code leaves selected when it returns.
 */
#include "core/charts/ChartFrame.h"
#include "core/charts/Contrast.h"
#include "core/charts/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace quendral {
namespace {

using Kind = RecordedOp::Kind;

// The curve colour differs from the axis colour, so PolylinesIn can tell the curve apart from the
// arrowheads and the plot frame, which DrawAxes draws in the axis colour.
constexpr Colour kCurve = Rgb(0, 0, 255);
constexpr Colour kAxis = Rgb(10, 20, 30);
// No grid function here is given a colour, yet the DrawGrid tests expect every grid line in this
// red, so the grid code picks it itself.
constexpr Colour kGrid = Rgb(150, 0, 0);
// A dark axis on white: its texts are readable as they are.
constexpr PaneColours kPane{kCurve, Rgb(255, 255, 255), kAxis};
// NaN and infinity feed the non-finite cases of the curve and data-segment tests.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A plot where one time unit and one value unit are one pixel each:
// 500 × 100 pixels, T = 500, valueTop = 100.
const Rect kClient{0, 0, 565, 140};
// 500 wide from x 45 to 545 and 100 high from y 20 to 120; the client area leaves 45 px on the
// left for value labels and 20 px to the right of the plot.
const Rect kPlot{45, 20, 545, 120};
// The origin is the plot's bottom-left corner, so value 0 lands on y 120 and time 0 on x 45.
const Point kOrigin{45, 120};

// Keeps only the polylines whose pen has exactly this colour, in drawing order.
std::vector<RecordedOp> PolylinesIn(const RecordingSurface& surface, Colour colour)
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : surface.OpsOf(Kind::Polyline))
        if (op.pen.colour == colour)
            found.push_back(op);
    return found;
}

// Collects every text string in the order drawn, so a label test can compare the whole sequence at
// once.
std::vector<std::string> TextsOf(const RecordingSurface& surface)
{
    std::vector<std::string> texts;
    for (const RecordedOp& op : surface.OpsOf(Kind::Text))
        texts.push_back(op.text);
    return texts;
}

// Times and values are parallel arrays; DrawSeries takes the count from times, so values must be
// at least as long.
struct Series {
    std::vector<double> times;
    std::vector<double> values;
};

// Draws the series alone on a fresh surface. valueTop over the plot height sets the value scale
// (100 gives one unit per pixel here); scaleMode 2 adds a value scale to the time scale, while
// mode 1 draws the time scale only.
RecordingSurface DrawSeries(const Series& series, double valueTop = 100.0, int scaleMode = 2,
                            const Rect& plot = kPlot, Point origin = kOrigin)
{
    RecordingSurface surface;
    DrawCurve(kClient, surface, origin, plot, kCurve, kPane, series.values.data(),
              series.times.data(), static_cast<int>(series.times.size()), valueTop, scaleMode);
    return surface;
}

// Trace with y = 120 − v rounded: (−1.5, 50) rounds to x 44, the one grace column; (10, 101) gives
// y 19, the grace row; (20, −1.5) gives y 121 and (501, 50) gives x 546, and both are dropped; the
// rest are kept in sample order.
TEST(DrawCurve, KeepsOnePixelGraceAtTopAndLeftOnly)
{
    // x = 45 + t, y = 120 − v.
    const Series series{{-1.5, 10, 20, 30, 40, 501, 500}, {50, 101, -1.5, 100, 0, 50, 50}};
    const RecordingSurface surface = DrawSeries(series);
    const std::vector<RecordedOp> curves = PolylinesIn(surface, kCurve);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<Point> expected = {{44, 70}, {55, 19}, {75, 20}, {85, 120}, {545, 70}};
    EXPECT_EQ(curves[0].points, expected);
    // The curve pen is solid, one pixel wide, in the curve colour.
    EXPECT_EQ(curves[0].pen, (Pen{PenStyle::Solid, 1, kCurve}));
}

// Values 200 and 300 map above the plot (y −80 and −180) and are dropped, yet the polyline stays
// whole: (145, 70) joins (445, 60) directly instead of splitting into two curves.
TEST(DrawCurve, BridgesARunOutsideThePlotWithOneSegment)
{
    const Series series{{0, 100, 200, 300, 400, 500}, {10, 50, 200, 300, 60, 20}};
    const std::vector<RecordedOp> curves = PolylinesIn(DrawSeries(series), kCurve);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<Point> expected = {{45, 110}, {145, 70}, {445, 60}, {545, 100}};
    EXPECT_EQ(curves[0].points, expected);
}

// Sample 1 (NaN value), 2 (infinite value), 3 (NaN time) and 4 (−∞ value) are skipped, leaving
// only the two finite end samples.
TEST(DrawCurve, NonFiniteValuesNeverBecomePoints)
{
    const Series series{{0, 100, 200, kNaN, 400, 500}, {10, kNaN, kInf, 40, -kInf, 20}};
    const std::vector<RecordedOp> curves = PolylinesIn(DrawSeries(series), kCurve);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<Point> expected = {{45, 110}, {545, 100}};
    EXPECT_EQ(curves[0].points, expected);
}

// valueTop 0 gives a zero value scale; the curve may still be emitted as an empty polyline, so the
// loop only demands that no curve polyline has points.
TEST(DrawCurve, ZeroRangeOrZeroTimeDrawNoCurvePoint)
{
    const Series series{{0, 250, 500}, {0, 30, 60}};
    const RecordingSurface flat = DrawSeries(series, 0.0);
    for (const RecordedOp& curve : PolylinesIn(flat, kCurve))
        EXPECT_TRUE(curve.points.empty());
    // The value scale is still there, every one of its 11 labels "0.00"
    // (the twelfth "0.00" is the time scale's first label).
    EXPECT_EQ(flat.TextsEqual("0.00").size(), 12u);

    // Equal times give a zero time range, which suppresses both the curve points and the time
    // scale.
    const Series instant{{0, 0, 0}, {10, 20, 30}};
    const RecordingSurface still = DrawSeries(instant);
    for (const RecordedOp& curve : PolylinesIn(still, kCurve))
        EXPECT_TRUE(curve.points.empty());
    // No time scale without a time range: only the 11 value labels.
    EXPECT_EQ(still.OpsOf(Kind::Text).size(), 11u);
    // With valueTop 100 and the origin at the plot bottom, the value scale reads 0.00 only at the
    // zero line, so exactly one such label remains.
    EXPECT_TRUE(still.TextsEqual("0.00").size() == 1u);
}

TEST(DrawCurve, TimeScaleLabelsEveryIntervalButTheLast)
{
    // 500-pixel plot: 5 intervals of 100 ms over T = 0.5 s.
    const Series series{{0.0, 0.25, 0.5}, {10, 20, 30}};
    // Times are given in seconds but the labels read 100.00 per 0.1 s, i.e. milliseconds; mode 1
    // draws only the time scale.
    const RecordingSurface surface = DrawSeries(series, 100.0, 1);
    EXPECT_EQ(TextsOf(surface),
              (std::vector<std::string>{"0.00", "100.00", "200.00", "300.00", "400.00"}));
    const std::vector<RecordedOp> texts = surface.OpsOf(Kind::Text);
    // The first label sits 2 px right of the axis, the second straight at its interval's x, 45 +
    // 100; both start 6 px below the axis row 120.
    EXPECT_EQ(texts[0].points[0], (Point{47, 126}));
    EXPECT_EQ(texts[1].points[0], (Point{145, 126}));
    EXPECT_EQ(texts[1].font, (FontSpec{"宋体", 12, 6, 500, 0, false}));
    // The axis colour is used as it is, because kPane's dark axis already reads on white.
    EXPECT_EQ(texts[1].colour, kAxis);

    // Two 6-pixel marks per labelled interval after the first: on the time
    // axis and under the plot.
    std::vector<std::vector<Point>> marks;
    for (const RecordedOp& line : surface.OpsOf(Kind::Line))
        marks.push_back(line.points);
    // Intervals 2 to 5 carry marks (labels 100 to 400), two each, giving 8; the first label has
    // none.
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_EQ(marks[0], (std::vector<Point>{{145, 120}, {145, 126}}));
    // With the origin on the plot's bottom edge, the axis mark and the under-plot mark coincide,
    // so both records hold the same pixels.
    EXPECT_EQ(marks[1], (std::vector<Point>{{145, 120}, {145, 126}}));
    EXPECT_EQ(marks[7], (std::vector<Point>{{445, 120}, {445, 126}}));

    // Scale mode 1 draws no value scale; the pen is restored.
    EXPECT_EQ(surface.pen(), Pen{});
}

TEST(DrawCurve, ValueScaleInModesTwoAndThree)
{
    // Zero line at 0.3 of a 100-pixel plot: 4 ticks upwards, 7 below.
    const Point origin{45, 50};
    const Series series{{0.0, 1.0}, {0.0, 0.0}};
    for (const int mode : {2, 3}) {
        const RecordingSurface surface = DrawSeries(series, 1.5, mode, kPlot, origin);
        // Value ticks are recognised as the 6 px lines from x 39 to the axis at 45.
        std::vector<int> tickRows;
        for (const RecordedOp& line : surface.OpsOf(Kind::Line))
            if (line.points[0].x == 39 && line.points[1].x == 45)
                tickRows.push_back(line.points[0].y);
        // Ticks run from the zero row upwards to the top, then downwards to the bottom.
        EXPECT_EQ(tickRows, (std::vector<int>{50, 40, 30, 20, 60, 70, 80, 90, 100, 110, 120}));
        // Three steps up read 0.45, three steps down -0.45.
        const std::vector<RecordedOp> up = surface.TextsEqual("0.45");
        const std::vector<RecordedOp> down = surface.TextsEqual("-0.45");
        ASSERT_EQ(up.size(), 1u);
        ASSERT_EQ(down.size(), 1u);
        // Value labels start at x 2 on their tick's row: 0.45 is three 10 px steps above row 50,
        // at y 20.
        EXPECT_EQ(up[0].points[0], (Point{2, 20}));
        EXPECT_EQ(down[0].points[0], (Point{2, 80}));
        // The bottom tick, seven steps down, reads −7 × 0.15.
        EXPECT_EQ(surface.TextsEqual("-1.05").size(), 1u);
    }
}

TEST(DrawAxes, DrawsAxesArrowheadsAndFrameAtTheirPixels)
{
    RecordingSurface surface;
    const Point origin{45, 100};
    // Origin y 100 lies above the plot bottom, so the horizontal axis and the frame's bottom edge
    // fall on different rows.
    DrawAxes(kClient, surface, origin, kPlot, kPane, "速度--时间函数");

    const std::vector<RecordedOp> lines = surface.OpsOf(Kind::Line);
    ASSERT_GE(lines.size(), 2u);
    // The vertical axis spans the client height from y 0 to 139 at the origin's x, drawn with a 2
    // px axis-colour pen.
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{45, 0}, {45, 139}}));
    EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Solid, 2, kAxis}));
    // The horizontal axis runs one pixel below the origin row, from the origin to the client's
    // right edge at 565.
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{45, 101}, {565, 101}}));

    const std::vector<RecordedOp> outlines = surface.OpsOf(Kind::Polyline);
    ASSERT_EQ(outlines.size(), 3u);
    // The upward arrowhead has its tip at the client top; its outline is 15 px long and 7 px wide
    // (x 41 to 48).
    EXPECT_EQ(outlines[0].points, (std::vector<Point>{{44, 0}, {41, 15}, {48, 15}, {45, 0}}));
    // The rightward arrowhead's tip is at the client's right edge, on rows 100 and 101 either side
    // of the axis.
    EXPECT_EQ(outlines[1].points,
              (std::vector<Point>{{565, 100}, {550, 97}, {550, 104}, {565, 101}}));
    // The frame goes through the plot's four corners without returning to the first one, so this
    // outline draws three sides.
    EXPECT_EQ(outlines[2].points, (std::vector<Point>{{45, 20}, {545, 20}, {545, 120}, {45, 120}}));
    for (const RecordedOp& outline : outlines)
        EXPECT_EQ(outline.pen.width, 1);
    // Eight fill strokes, then the title's underline.
    EXPECT_EQ(lines.size(), 2u + 8u + 1u);
    // The first fill stroke lies inside the upward arrowhead; lines[9], the last one, lies inside
    // the rightward arrowhead.
    EXPECT_EQ(lines[2].points, (std::vector<Point>{{43, 5}, {43, 15}}));
    EXPECT_EQ(lines[9].points, (std::vector<Point>{{550, 103}, {555, 103}}));
    // The pen is back to the default once DrawAxes returns.
    EXPECT_EQ(surface.pen(), Pen{});
}

TEST(DrawAxes, AccelerationLabelHasASmallSquare)
{
    RecordingSurface surface;
    DrawAxes(kClient, surface, kOrigin, kPlot, kPane, "加速度--时间函数");

    const std::vector<RecordedOp> square = surface.TextsEqual("2");
    ASSERT_EQ(square.size(), 1u);
    // The superscript is a separate text in a 9 × 4 font at the pane top; its x is 51 + 36 + 4 × 6
    // = 111, just after "(m/s", over the space left in the label.
    EXPECT_EQ(square[0].points[0], (Point{111, 0}));
    EXPECT_EQ(square[0].font.height, 9);
    EXPECT_EQ(square[0].font.width, 4);

    const std::vector<RecordedOp> label = surface.TextsEqual("加速度(m/s )");
    ASSERT_EQ(label.size(), 1u);
    // The quantity label starts 6 px right of the axis and 2 px down.
    EXPECT_EQ(label[0].points[0], (Point{51, 2}));
    EXPECT_EQ(label[0].font.height, 12);

    // Label 36 + 36 = 72 wide, title 96: x = 45 + 72 + 6 + (500 − 96 − 72 − 6) / 2.
    const std::vector<RecordedOp> title = surface.TextsEqual("加速度--时间函数");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].points[0], (Point{286, 2}));
    const RecordedOp underline = surface.OpsOf(Kind::Line).back();
    // The underline spans the title's 96 px at y 15 = 2 + 12 + 1, one row under the 12 px text.
    EXPECT_EQ(underline.points, (std::vector<Point>{{286, 15}, {382, 15}}));
}

TEST(DrawAxes, TitleWithoutDashHasNoQuantityLabelButIsUnderlined)
{
    RecordingSurface surface;
    DrawAxes(kClient, surface, kOrigin, kPlot, kPane, "图表");
    // Title 24 wide centred in the whole plot less 6: 45 + 6 + (500 − 24 − 6) / 2.
    const std::vector<RecordedOp> title = surface.TextsEqual("图表");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].points[0], (Point{286, 2}));
    // Without a dash no quantity label is drawn; any other text recorded is empty.
    for (const RecordedOp& text : surface.OpsOf(Kind::Text))
        EXPECT_TRUE(text.text.empty() || text.text == "图表" || text.text == "时间(毫秒)");
    // The title is still underlined, starting at the title's x.
    EXPECT_EQ(surface.OpsOf(Kind::Line).back().points[0], (Point{286, 15}));
}

TEST(DrawAxes, TimeLabelReadsUpwardsAboveOrBelowTheAxis)
{
    struct Case {
        int originY;
        Point start;
    };
    // Start x is the plot's right edge + 6. Origin y 66 starts the label 5 px above the axis (61),
    // and origin 120 likewise (115); at 65 it moves below the axis and starts 65 px under it
    // (130), reading upwards.
    const Case cases[] = {{66, {551, 61}}, {65, {551, 130}}, {120, {551, 115}}};
    for (const Case& c : cases) {
        RecordingSurface surface;
        DrawAxes(kClient, surface, Point{45, c.originY}, kPlot, kPane, "速度--时间函数");
        const std::vector<RecordedOp> label = surface.TextsEqual("时间(毫秒)");
        ASSERT_EQ(label.size(), 1u);
        EXPECT_EQ(label[0].points[0], c.start) << c.originY;
        // Escapement is in tenths of a degree, so 900 turns the text a quarter turn to read bottom
        // to top.
        EXPECT_EQ(label[0].font.escapement, 900);
    }
}

// The frame keeps the user's axis colour; its texts are made readable on the
// pane's background, however close the two colours are.
TEST(DrawAxes, LinesInTheAxisColourTextsReadableOnTheBackground)
{
    struct Case {
        const char* name;
        PaneColours pane;
    };
    // The pairs include identical axis and background colours, so the texts must move away from
    // the axis colour to pass.
    const Case cases[] = {
        {"red axis on cream", {kCurve, Rgb(255, 247, 221), Rgb(255, 0, 0)}},
        {"black axis on black", {kCurve, Rgb(0, 0, 0), Rgb(0, 0, 0)}},
        {"magenta axis on cyan", {kCurve, Rgb(0, 247, 255), Rgb(255, 0, 221)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface;
        DrawAxes(kClient, surface, kOrigin, kPlot, c.pane, "速度--时间函数");
        DrawDistanceScale(surface, kOrigin, kPlot, c.pane, 1.5);
        const std::vector<double> values{0.0, 50.0, 100.0};
        const std::vector<double> times{0.0, 250.0, 500.0};
        DrawCurve(kClient, surface, kOrigin, kPlot, kCurve, c.pane, values.data(), times.data(), 3,
                  100.0, kWithValueScale);
        const std::vector<RecordedOp> texts = surface.OpsOf(Kind::Text);
        // More than 20 texts keeps the contrast loop from passing on almost nothing.
        ASSERT_GT(texts.size(), 20u);
        for (const RecordedOp& text : texts)
            EXPECT_GE(ContrastRatio(text.colour, c.pane.backgroundColour), 4.5) << text.text;
        // The two axes are the 2-pixel lines.
        for (const RecordedOp& line : surface.OpsOf(Kind::Line)) {
            // Only DrawAxes' two axes use a 2 px pen, so this picks them out.
            if (line.pen.width == 2) {
                EXPECT_EQ(line.pen.colour, c.pane.axisColour);
            }
        }
        // The three axis-colour polylines are the two arrowheads and the frame; the curve stays in
        // its own colour.
        EXPECT_EQ(PolylinesIn(surface, c.pane.axisColour).size(), 3u);
    }
}

TEST(DrawLabel, ReturnsThePointPastTheTextOrItsUnderline)
{
    RecordingSurface surface;
    const Point plain =
        DrawLabel(kClient, surface, 10, 20, "ab", 12, "宋体", kAxis, false, false, false);
    // Two narrow characters at 6 px each give 10 + 12 = 22; the y is 20 plus the 12 px height.
    EXPECT_EQ(plain, (Point{22, 32}));

    const Point underlined =
        DrawLabel(kClient, surface, 10, 20, "速度", 12, "宋体", kCurve, false, true, false);
    // Two wide characters are 24 px; the underline adds a row, so the returned y is 33, the row
    // the line is drawn on.
    EXPECT_EQ(underlined, (Point{34, 33}));
    const RecordedOp line = surface.OpsOf(Kind::Line).back();
    EXPECT_EQ(line.points, (std::vector<Point>{{10, 33}, {34, 33}}));
    EXPECT_EQ(line.pen, (Pen{PenStyle::Solid, 1, kCurve}));

    // Centred in the client area, whatever x was given: (565 − 24) / 2.
    const Point centred =
        DrawLabel(kClient, surface, 999, 5, "速度", 12, "宋体", kCurve, true, false, false);
    EXPECT_EQ(surface.OpsOf(Kind::Text).back().points[0], (Point{270, 5}));
    EXPECT_EQ(centred, (Point{294, 17}));

    // The text colour stays at the label's; the font is restored.
    EXPECT_EQ(surface.textColour(), kCurve);
    EXPECT_EQ(surface.font(), FontSpec{});
}

TEST(DrawDistanceScale, LabelsInMillimetresAtTenthsOfThePlot)
{
    RecordingSurface surface;
    // 1.5 over the plot gives 150 mm per tenth of the height; labels go from bottom to top.
    DrawDistanceScale(surface, kOrigin, kPlot, kPane, 1.5);
    EXPECT_EQ(TextsOf(surface), (std::vector<std::string>{
                                    "0.000", "150.000", "300.000", "450.000", "600.000", "750.000",
                                    "900.000", "1050.00", "1200.00", "1350.00", "1500.00"}));
    const std::vector<RecordedOp> texts = surface.OpsOf(Kind::Text);
    // The first label sits on the plot bottom (120), the last on its top (20), both at x 2.
    EXPECT_EQ(texts[0].points[0], (Point{2, 120}));
    EXPECT_EQ(texts[10].points[0], (Point{2, 20}));
    EXPECT_EQ(surface.OpsOf(Kind::Line)[1].points, (std::vector<Point>{{39, 110}, {45, 110}}));
}

ExperimentRecord RecordEnding(double lastTime)
{
    // Only sampleCount and the time array are filled; the segment and grid drawers take the last
    // time from here.
    ExperimentRecord record;
    record.sampleCount = 2;
    record.time = {0.0, lastTime};
    return record;
}

TEST(DrawDataSegment, MapsBothEndsAgainstTheRecordsLastTime)
{
    RecordingSurface surface;
    const ExperimentRecord record = RecordEnding(2.0);
    // xScale 250 px/s, yScale 100 px per value unit.
    DrawDataSegment(surface, record, kOrigin, kPlot, DataSegment{0.5, 0.25, 1.0, -0.3}, 1.0, kCurve,
                    PenStyle::Dotted);
    const std::vector<RecordedOp> lines = surface.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // −0.3 · 100 + 0.5 = −29.5 is cut towards zero: 120 + 29.
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{170, 95}, {295, 149}}));
    EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Dotted, 1, kCurve}));
    EXPECT_EQ(surface.pen(), Pen{});

    struct Bad {
        ExperimentRecord record;
        DataSegment segment;
    };
    // In turn: no samples, a NaN value, an infinite time, and a last time of zero, which leaves no
    // time scale.
    const Bad bad[] = {
        {ExperimentRecord{}, DataSegment{0, 0, 1, 1}},
        {RecordEnding(2.0), DataSegment{0, kNaN, 1, 1}},
        {RecordEnding(2.0), DataSegment{0, 0, kInf, 1}},
        {RecordEnding(0.0), DataSegment{0, 0, 0, 1}},
    };
    for (const Bad& b : bad) {
        RecordingSurface empty;
        DrawDataSegment(empty, b.record, kOrigin, kPlot, b.segment, 1.0, kCurve, PenStyle::Solid);
        EXPECT_TRUE(empty.OpsOf(Kind::Line).empty());
    }
}

TEST(InvertColor, ComplementsEachComponent)
{
    EXPECT_EQ(InvertColor(Rgb(0, 0, 255)), Rgb(255, 255, 0));
    EXPECT_EQ(InvertColor(Rgb(20, 200, 100)), Rgb(235, 55, 155));
    // The packed form keeps red in the low byte: 0xEB is 235, 0x37 is 55, 0x9B is 155.
    EXPECT_EQ(InvertColor(Rgb(20, 200, 100)), 0x009B37EBu);
}

TEST(DrawGrid, DisplacementGridFallsOnTenthsOfThePlot)
{
    RecordingSurface surface;
    PaneGeometry geometry{kClient, kPlot, kOrigin};
    // Vertical lines every 50 px (tenths of 500) from x 95 to 495, then horizontal ones every 10
    // px from y 110 up to 30; the plot edges get none, giving 9 + 9.
    DrawDistanceGrid(surface, RecordEnding(0.8), geometry, 1.5);
    const std::vector<RecordedOp> lines = surface.OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{95, 120}, {95, 20}}));
    EXPECT_EQ(lines[8].points, (std::vector<Point>{{495, 120}, {495, 20}}));
    EXPECT_EQ(lines[9].points, (std::vector<Point>{{45, 110}, {545, 110}}));
    EXPECT_EQ(lines[17].points, (std::vector<Point>{{45, 30}, {545, 30}}));
    for (const RecordedOp& line : lines)
        EXPECT_EQ(line.pen, (Pen{PenStyle::Dotted, 1, kGrid}));

    RecordingSurface none;
    // An empty record draws nothing at all, not even a pen change.
    DrawDistanceGrid(none, ExperimentRecord{}, geometry, 1.5);
    EXPECT_TRUE(none.ops().empty());
}

TEST(DrawGrid, RangeGridLeavesTheZeroLineClear)
{
    RecordingSurface surface;
    // The zero line sits at y 52.
    const PaneGeometry geometry{kClient, kPlot, Point{45, 52}};
    DrawRangeGrid(surface, RecordEnding(0.8), geometry);
    std::vector<int> rows;
    for (const RecordedOp& line : surface.OpsOf(Kind::Line))
        if (line.points[0].y == line.points[1].y) {
            EXPECT_EQ(line.points[0].x, 45);
            EXPECT_EQ(line.points[1].x, 545);
            rows.push_back(line.points[0].y);
        }
    // Row 50 lies 2 px from the zero line and is left out; the other eight tenths span the plot
    // from left to right.
    EXPECT_EQ(rows, (std::vector<int>{30, 40, 60, 70, 80, 90, 100, 110}));
    EXPECT_EQ(surface.OpsOf(Kind::Line).size(), 9u + 8u);

    RecordingSurface none;
    ExperimentRecord negative = RecordEnding(0.8);
    // A negative sample count is treated like an empty record.
    negative.sampleCount = -3;
    DrawRangeGrid(none, negative, geometry);
    EXPECT_TRUE(none.ops().empty());
}

} // namespace
} // namespace quendral
