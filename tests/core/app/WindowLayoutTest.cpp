/*
 * Checks the main window's layout. LayoutControls turns a client size and the two splitter ratios
 * into every control rectangle. PlacePane and BackgroundHoles handle a maximised pane. SplitterAt,
 * DragBand, StartTrackingBar, MoveTrackingBar and ReleaseRatio carry a splitter drag from the
 * press to the stored ratio. The drag tests rely on the ratio from a release laying the bar out
 * again at exactly the released pixel.
 */
#include "core/app/WindowLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace quendral {

// Declared in the quendral namespace so Google Test finds it by argument-dependent lookup and
// prints a failing Rect as its four edges.
void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

constexpr int kWidth = 834;
constexpr int kHeight = 662;

WindowLayout DefaultLayout()
{
    return LayoutControls(kWidth, kHeight, 0.5f, 0.5f);
}

TEST(WindowLayout, EveryRectangleAtHalfRatios)
{
    const WindowLayout layout = DefaultLayout();
    // At 834 × 662 the chart area runs from y 20 to 612 and from x 10 to 824. Less the 4-pixel
    // splitters, that leaves 588 rows and 810 columns, so half puts the horizontal bar at 20 + 294
    // = 314 and the vertical one at 10 + 405 = 415.
    EXPECT_EQ(layout.labelRect, (Rect{10, 3, 824, 17}));
    EXPECT_EQ(layout.distanceRect, (Rect{10, 20, 824, 314}));
    EXPECT_EQ(layout.velocityRect, (Rect{10, 318, 415, 612}));
    EXPECT_EQ(layout.accelerRect, (Rect{419, 318, 824, 612}));
    EXPECT_EQ(layout.maximisedRect, (Rect{10, 20, 824, 612}));
    EXPECT_EQ(layout.horzSplitRect, (Rect{10, 314, 824, 318}));
    EXPECT_EQ(layout.vertSplitRect, (Rect{415, 318, 419, 612}));
    // Buttons are 36 wide with 5 pixels between them, and the exit button sits flush with the
    // right margin at 824.
    EXPECT_EQ(layout.buttonRects[0], (Rect{10, 620, 46, 656}));
    EXPECT_EQ(layout.buttonRects[1], (Rect{51, 620, 87, 656}));
    EXPECT_EQ(layout.buttonRects[2], (Rect{92, 620, 128, 656}));
    EXPECT_EQ(layout.exitButtonRect, (Rect{788, 620, 824, 656}));
    EXPECT_EQ(layout.menuStripRect, (Rect{128, 612, 788, 662}));
}

TEST(WindowLayout, MaximisedPaneTakesChartAreaAndHidesTheOthers)
{
    const WindowLayout layout = DefaultLayout();
    const PaneMaximised none;
    for (PaneId pane : {PaneId::Distance, PaneId::Velocity, PaneId::Acceler})
        EXPECT_TRUE(PlacePane(layout, none, pane).visible);
    EXPECT_EQ(PlacePane(layout, none, PaneId::Velocity).rect, layout.velocityRect);

    PaneMaximised velocity;
    velocity[PaneId::Velocity] = true;
    const PanePlacement shown = PlacePane(layout, velocity, PaneId::Velocity);
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.rect, (Rect{10, 20, kWidth - 10, kHeight - 50}));
    EXPECT_FALSE(PlacePane(layout, velocity, PaneId::Distance).visible);
    EXPECT_FALSE(PlacePane(layout, velocity, PaneId::Acceler).visible);

    const std::vector<Rect> holes = BackgroundHoles(layout, velocity);
    EXPECT_EQ(holes.size(), 6u); // label, chart area, four buttons
    EXPECT_EQ(holes[1], layout.maximisedRect);
    EXPECT_EQ(BackgroundHoles(layout, none).size(), 8u);
}

TEST(WindowLayout, DoubleClickTogglesOnePaneAtATime)
{
    PaneMaximised flags;
    ToggleMaximised(flags, PaneId::Distance);
    EXPECT_TRUE(flags[PaneId::Distance]);
    // Maximising a second pane clears the first, so at most one flag is ever set.
    ToggleMaximised(flags, PaneId::Acceler); // only reachable by a hidden pane in theory
    EXPECT_EQ(flags, (PaneMaximised{{false, false, true}}));
    ToggleMaximised(flags, PaneId::Acceler);
    EXPECT_EQ(flags, PaneMaximised{});
}

TEST(WindowLayout, SplitterBarsAndTheirBands)
{
    const WindowLayout layout = DefaultLayout();
    // Each bar's hit area is its 4 pixels with the far edge excluded: rows 314 to 317 and columns
    // 415 to 418.
    EXPECT_EQ(SplitterAt(layout, {300, 314}), SplitterKind::Horizontal);
    EXPECT_EQ(SplitterAt(layout, {300, 317}), SplitterKind::Horizontal);
    EXPECT_EQ(SplitterAt(layout, {300, 318}), std::nullopt);
    EXPECT_EQ(SplitterAt(layout, {415, 400}), SplitterKind::Vertical);
    EXPECT_EQ(SplitterAt(layout, {419, 400}), std::nullopt);
    EXPECT_EQ(SplitterAt(layout, {5, 316}), std::nullopt);

    // The bands keep the bar 150 pixels inside the chart area's top and bottom (20 + 150 = 170,
    // 612 − 150 = 462). They keep it 55 pixels inside its left and right edges (10 + 55 = 65, 824
    // − 55 = 769).
    EXPECT_EQ(DragBand(layout, SplitterKind::Horizontal), (Rect{10, 170, 824, 462}));
    EXPECT_EQ(DragBand(layout, SplitterKind::Vertical), (Rect{65, 318, 769, 612}));
}

TEST(WindowLayout, TrackingBarFollowsOnlyInsideTheBand)
{
    const WindowLayout layout = DefaultLayout();
    TrackingBar bar = StartTrackingBar(layout, SplitterKind::Horizontal, {300, 315});
    EXPECT_EQ(bar, (TrackingBar{{10, 315}, {824, 315}}));
    // The drawn bar is 4 pixels thick around the pointer row: 313 to 317 for row 315.
    EXPECT_EQ(TrackingBarRect(bar, SplitterKind::Horizontal), (Rect{10, 313, 824, 317}));

    MoveTrackingBar(layout, SplitterKind::Horizontal, {300, 250}, bar);
    EXPECT_EQ(bar.dragStart.y, 250);
    MoveTrackingBar(layout, SplitterKind::Horizontal, {300, 100}, bar); // above the band
    EXPECT_EQ(bar.dragStart.y, 250);
    // A point outside the band on the cross axis is ignored whole, even though its y of 300 lies
    // inside the band.
    MoveTrackingBar(layout, SplitterKind::Horizontal, {830, 300}, bar); // right margin
    EXPECT_EQ(bar.dragEnd.y, 250);

    bar = StartTrackingBar(layout, SplitterKind::Vertical, {416, 400});
    EXPECT_EQ(bar, (TrackingBar{{416, 318}, {416, 612}}));
    EXPECT_EQ(TrackingBarRect(bar, SplitterKind::Vertical), (Rect{414, 318, 418, 612}));
    MoveTrackingBar(layout, SplitterKind::Vertical, {600, 500}, bar);
    EXPECT_EQ(bar.dragStart.x, 600);
    MoveTrackingBar(layout, SplitterKind::Vertical, {780, 500}, bar);
    EXPECT_EQ(bar.dragEnd.x, 600);
}

TEST(WindowLayout, ReleaseStoresTheRatioOfTheReleasePoint)
{
    const WindowLayout layout = DefaultLayout();
    const float inside = ReleaseRatio(layout, SplitterKind::Horizontal, {300, 200}, 0.5f);
    // The ratio is (200 − 20) / 588: the release row measured from the chart top, over the 588
    // rows left after the splitter.
    EXPECT_FLOAT_EQ(inside, 180.0f / 588.0f);
    EXPECT_EQ(LayoutControls(kWidth, kHeight, inside, 0.5f).distanceRect.bottom, 200);

    struct Case {
        const char* what;
        SplitterKind kind;
        Point release;
        int expectedBar; // distanceRect.bottom or velocityRect.right after the layout
    };
    // Unlike a move, a release outside the band is clamped to the nearer edge, and a release
    // beside the band still uses its coordinate along the bar.
    const Case cases[] = {
        {"10 above the upper limit", SplitterKind::Horizontal, {300, 160}, 170},
        {"below the lower limit", SplitterKind::Horizontal, {300, 600}, 462},
        {"beside the band, height inside", SplitterKind::Horizontal, {830, 300}, 300},
        {"left of the band", SplitterKind::Vertical, {20, 400}, 65},
        {"right of the band", SplitterKind::Vertical, {800, 400}, 769},
        {"inside", SplitterKind::Vertical, {333, 400}, 333},
        {"below the window, x inside", SplitterKind::Vertical, {333, 700}, 333},
    };
    for (const Case& c : cases) {
        const float ratio = ReleaseRatio(layout, c.kind, c.release, 0.5f);
        const bool horizontal = c.kind == SplitterKind::Horizontal;
        const WindowLayout next =
            LayoutControls(kWidth, kHeight, horizontal ? ratio : 0.5f, horizontal ? 0.5f : ratio);
        EXPECT_EQ(horizontal ? next.distanceRect.bottom : next.velocityRect.right, c.expectedBar)
            << c.what;
    }
}

// A plain float product puts the bar one pixel short for about one release in
// 25 (13/22 × 22 gives 12.999999); every position must come back exactly.
TEST(WindowLayout, EveryReleaseInTheBandReproducesItsPoint)
{
    // Several window sizes, with each row and column of each band released in turn. ASSERT stops
    // at the first miss, so one bad size does not flood the output.
    for (int height : {500, 662, 977, 1400}) {
        for (int width : {400, 834, 1917}) {
            const WindowLayout layout = LayoutControls(width, height, 0.5f, 0.5f);
            const Rect hBand = DragBand(layout, SplitterKind::Horizontal);
            for (int y = hBand.top; y < hBand.bottom; ++y) {
                const float ratio = ReleaseRatio(layout, SplitterKind::Horizontal, {20, y}, 0.5f);
                ASSERT_EQ(LayoutControls(width, height, ratio, 0.5f).distanceRect.bottom, y)
                    << width << "x" << height;
            }
            const Rect vBand = DragBand(layout, SplitterKind::Vertical);
            for (int x = vBand.left; x < vBand.right; ++x) {
                const float ratio = ReleaseRatio(layout, SplitterKind::Vertical,
                                                 {x, layout.velocityRect.top}, 0.5f);
                ASSERT_EQ(LayoutControls(width, height, 0.5f, ratio).velocityRect.right, x)
                    << width << "x" << height;
            }
        }
    }
}

// A ratio from a broken profile (the largest and smallest ints it can hold,
// 16777.216, not a number) would put a pane outside the window, out of reach
// of the splitter: the layout takes the default ratio instead.
TEST(WindowLayout, RatiosOutsideTheWindowTakeTheDefault)
{
    const WindowLayout half = LayoutControls(1280, 1000, 0.5f, 0.5f);
    for (const float broken : {static_cast<float>(std::numeric_limits<int>::max()) / 1000.0f,
                               static_cast<float>(std::numeric_limits<int>::min()) / 1000.0f,
                               16777.216f, -0.25f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(broken);
        const WindowLayout layout = LayoutControls(1280, 1000, broken, broken);
        EXPECT_EQ(layout.distanceRect, half.distanceRect);
        EXPECT_EQ(layout.velocityRect, half.velocityRect);
        EXPECT_EQ(layout.accelerRect, half.accelerRect);
    }
    const WindowLayout ends = LayoutControls(1280, 1000, 1.0f, 0.0f);
    // The closed ends are kept: ratio 1 leaves only the 4-pixel splitter below the distance pane,
    // and ratio 0 gives the velocity pane no width.
    EXPECT_EQ(ends.distanceRect.bottom, ends.maximisedRect.bottom - 4);
    EXPECT_EQ(ends.velocityRect.right, ends.velocityRect.left);
}

TEST(WindowLayout, TinyWindowKeepsTheRatio)
{
    const WindowLayout layout = LayoutControls(30, 60, 0.5f, 0.5f);
    // A 30 × 60 window leaves no rows between y 20 and the 50-pixel bottom strip. The release is
    // expected to return the current ratio passed in, 0.37, unchanged.
    EXPECT_FLOAT_EQ(ReleaseRatio(layout, SplitterKind::Horizontal, {15, 15}, 0.37f), 0.37f);
}

} // namespace
} // namespace quendral
