/*
 * Checks the time window used when a pane is zoomed or panned. ZoomWindow and PanWindow keep a
 * window inside a recording that runs from 0 to its last time, and DragShift turns a pointer drag
 * into a time shift. WindowTimeToX and WindowXToTime map between times and plot columns, and
 * SegmentInWindow clips a data-space line to the window's times. The whole window must map exactly
 * as the unzoomed pane functions do, so zooming out leaves nothing off by a pixel.
 */
#include "core/charts/TimeWindow.h"

#include "core/charts/ExploreOverlay.h"

#include <gtest/gtest.h>

#include <limits>

namespace quendral {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A plot 500 pixels wide from x = 60.
PaneGeometry Geometry()
{
    return PaneGeometry{Rect{0, 0, 600, 300}, Rect{60, 40, 560, 260}, Point{60, 200}, 2.0};
}

void ExpectWindow(const TimeWindow& actual, const TimeWindow& expected, const char* what)
{
    EXPECT_NEAR(actual.start, expected.start, 1e-12) << what;
    EXPECT_NEAR(actual.end, expected.end, 1e-12) << what;
}

TEST(TimeWindow, ZoomKeepsTheAnchorAndStaysInTheRecording)
{
    struct Case {
        const char* what;
        TimeWindow from;
        double factor;
        double anchor;
        TimeWindow expected;
    };
    // A recording of 10 s.
    const Case cases[] = {
        {"in about the middle", {0, 10}, 2.0, 5.0, {2.5, 7.5}},
        {"in about a quarter", {0, 10}, 2.0, 2.0, {1.0, 6.0}},
        {"in about the start", {0, 10}, 4.0, 0.0, {0.0, 2.5}},
        {"in about the end", {0, 10}, 4.0, 10.0, {7.5, 10.0}},
        {"out again", {2.5, 7.5}, 0.5, 5.0, {0.0, 10.0}},
        {"out past the whole", {2.5, 7.5}, 0.1, 5.0, {0.0, 10.0}},
        {"out near an end shifts in", {8.0, 10.0}, 0.5, 8.0, {6.0, 10.0}},
        {"out near the start shifts in", {0.0, 2.0}, 0.4, 1.5, {0.0, 5.0}},
        {"anchor outside is taken at the end", {2.0, 4.0}, 2.0, 9.0, {3.0, 4.0}},
        {"deepest zoom is kept", {0, 10}, 1e6, 5.0, {4.995, 5.005}},
        {"factor 1 changes nothing", {1.0, 3.0}, 1.0, 2.0, {1.0, 3.0}},
        {"NaN factor gives the whole", {1.0, 3.0}, kNaN, 2.0, {0.0, 10.0}},
        {"zero factor gives the whole", {1.0, 3.0}, 0.0, 2.0, {0.0, 10.0}},
        {"NaN anchor zooms about the middle", {0, 10}, 2.0, kNaN, {2.5, 7.5}},
    };
    // The anchor keeps its fraction of the window. Zooming {0, 10} by 2 about 2.0, a fifth of the
    // way in, gives width 5 and start 2 − 0.2·5 = 1. A window pushed past an end is shifted back
    // whole: {8, 10} at 0.5 becomes {8, 12} and then {6, 10}. The 1e6 zoom stops at a width of
    // 0.01 s.
    for (const Case& c : cases)
        ExpectWindow(ZoomWindow(c.from, 10.0, c.factor, c.anchor), c.expected, c.what);
}

TEST(TimeWindow, ZoomOfARecordingWithoutDurationIsItsWholeWindow)
{
    // A last time of zero, below zero or infinite leaves the whole window unchanged when zoomed.
    for (const double lastTime : {0.0, -1.0, kInf})
        EXPECT_EQ(ZoomWindow(WholeWindow(lastTime), lastTime, 2.0, 0.0), WholeWindow(lastTime))
            << lastTime;
}

TEST(TimeWindow, PanKeepsTheWidthWithinTheRecording)
{
    struct Case {
        const char* what;
        TimeWindow from;
        double shift;
        TimeWindow expected;
    };
    const Case cases[] = {
        {"later", {2.0, 4.0}, 1.5, {3.5, 5.5}},
        {"earlier", {2.0, 4.0}, -1.5, {0.5, 2.5}},
        {"stops at the start", {2.0, 4.0}, -5.0, {0.0, 2.0}},
        {"stops at the end", {2.0, 4.0}, 50.0, {8.0, 10.0}},
        {"whole never moves", {0.0, 10.0}, 3.0, {0.0, 10.0}},
        {"NaN shift leaves it", {2.0, 4.0}, kNaN, {2.0, 4.0}},
    };
    // Both ends move by the same shift and stop at 0 or the last time, so the width never changes.
    for (const Case& c : cases)
        ExpectWindow(PanWindow(c.from, 10.0, c.shift), c.expected, c.what);
}

TEST(TimeWindow, DragMovesTheTimesWithThePointer)
{
    // 2 s over 500 pixels: 4 ms a pixel; dragging right shows earlier times.
    EXPECT_DOUBLE_EQ(DragShift({2.0, 4.0}, 500, 50), -0.2);
    // −125 pixels at 4 ms a pixel is +0.5 s. A plot of zero width gives no shift.
    EXPECT_DOUBLE_EQ(DragShift({2.0, 4.0}, 500, -125), 0.5);
    EXPECT_DOUBLE_EQ(DragShift({2.0, 4.0}, 0, 50), 0.0);
}

TEST(TimeWindow, MapsTimesToColumnsAndBack)
{
    const PaneGeometry g = Geometry();
    struct Case {
        TimeWindow window;
        double t;
        int x;
    };
    const Case cases[] = {
        // 1 s … 3 s over 500 pixels: 250 pixels a second from x = 60.
        {{1.0, 3.0}, 1.0, 60},
        {{1.0, 3.0}, 2.0, 310},
        {{1.0, 3.0}, 3.0, 560},
        {{1.0, 3.0}, 0.0, -189}, // cut towards zero, as every chart
        {{1.0, 3.0}, 1.0021, 61},
        // 0.5 s … 0.6 s: 5000 pixels a second.
        {{0.5, 0.6}, 0.55, 310},
        {{0.5, 0.6}, 0.50015, 61},
    };
    // Columns come from origin + trunc(pixels + 0.5). 1.0021 s is 0.525 pixels in, which gives 61.
    // 0 s is −250 pixels, where −249.5 cuts to −249 and gives −189, not −190.
    for (const Case& c : cases)
        EXPECT_EQ(WindowTimeToX(g, c.window, c.t), c.x) << c.window.start << " " << c.t;
    // A window of zero width or a NaN time has no column.
    EXPECT_FALSE(WindowTimeToX(g, {1.0, 1.0}, 1.0).has_value());
    EXPECT_FALSE(WindowTimeToX(g, {1.0, 3.0}, kNaN).has_value());

    struct Back {
        TimeWindow window;
        int x;
        double t;
    };
    const Back backs[] = {
        {{1.0, 3.0}, 60, 1.0}, {{1.0, 3.0}, 310, 2.0}, {{1.0, 3.0}, 560, 3.0},
        {{1.0, 3.0}, 0, 1.0},  {{1.0, 3.0}, 900, 3.0}, {{0.5, 0.6}, 310, 0.55},
    };
    // Mapping back, columns outside the plot clamp to the window's ends, and a zero-width window
    // gives its start.
    for (const Back& b : backs)
        EXPECT_NEAR(WindowXToTime(g, b.window, b.x), b.t, 1e-12) << b.x;
    EXPECT_EQ(WindowXToTime(g, {1.0, 1.0}, 300), 1.0);
}

// The sine's construction lines are drawn through this cut: a level that
// runs over the whole recording must end at the window's edges, at the
// value its line has there.
TEST(TimeWindow, SegmentsAreCutToTheWindow)
{
    const TimeWindow window{1.0, 3.0};
    struct Case {
        const char* what;
        DataSegment segment;
        std::optional<DataSegment> expected;
    };
    const Case cases[] = {
        {"level across", {0.0, 0.5, 4.0, 0.5}, DataSegment{1.0, 0.5, 3.0, 0.5}},
        {"slope across", {0.0, 0.0, 4.0, 8.0}, DataSegment{1.0, 2.0, 3.0, 6.0}},
        {"backwards", {4.0, 8.0, 0.0, 0.0}, DataSegment{3.0, 6.0, 1.0, 2.0}},
        {"inside", {1.5, 1.0, 2.5, 2.0}, DataSegment{1.5, 1.0, 2.5, 2.0}},
        {"from the left", {0.0, 0.0, 2.0, 2.0}, DataSegment{1.0, 1.0, 2.0, 2.0}},
        {"vertical inside", {2.0, 0.1, 2.0, 0.9}, DataSegment{2.0, 0.1, 2.0, 0.9}},
        {"vertical before", {0.5, 0.1, 0.5, 0.9}, std::nullopt},
        {"all after", {3.5, 0.0, 4.0, 1.0}, std::nullopt},
        {"not finite", {kNaN, 0.0, 2.0, 1.0}, std::nullopt},
        {"infinite end", {0.0, 0.0, kInf, 1.0}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The cut keeps the segment's direction and finds values by linear interpolation: from (0,
        // 0) to (4, 8) the slope is 2, so the cut reads 2 at 1 s and 6 at 3 s. Segments wholly
        // outside the window, a vertical one included, and any with a non-finite end give no
        // value.
        const std::optional<DataSegment> cut = SegmentInWindow(c.segment, window);
        ASSERT_EQ(cut.has_value(), c.expected.has_value()) << c.what;
        if (!cut)
            continue;
        EXPECT_DOUBLE_EQ(cut->startTime, c.expected->startTime) << c.what;
        EXPECT_DOUBLE_EQ(cut->startValue, c.expected->startValue) << c.what;
        EXPECT_DOUBLE_EQ(cut->endTime, c.expected->endTime) << c.what;
        EXPECT_DOUBLE_EQ(cut->endValue, c.expected->endValue) << c.what;
    }
}

TEST(TimeWindow, WholeWindowMapsAsTheUnzoomedPanes)
{
    const PaneGeometry g = Geometry();
    for (const double t : {0.0, 0.0019, 0.0021, 0.7, 1.3333, 2.0})
        EXPECT_EQ(WindowTimeToX(g, WholeWindow(2.0), t), TimeToPaneX(g, 2.0, t)) << t;
    for (const int x : {0, 60, 61, 200, 560, 700})
        EXPECT_DOUBLE_EQ(WindowXToTime(g, WholeWindow(2.0), x), PaneXToTime(g, 2.0, x)) << x;
    EXPECT_TRUE(IsWholeWindow(WholeWindow(2.0), 2.0));
    EXPECT_FALSE(IsWholeWindow({0.0, 1.0}, 2.0));
}

} // namespace
} // namespace quendral
