#pragma once

#include "core/charts/PaneId.h"
#include "core/data/ValueTypes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace quendral {

/// Which chart pane, if any, fills the whole chart area: the flag of each
/// pane. At most one is set.
struct PaneMaximised : PerPane<bool> {
    bool Any() const { return std::find(values.begin(), values.end(), true) != values.end(); }
};

/// A pane's double-click: inverts its own flag and, when that flag is now
/// set, clears the other two.
void ToggleMaximised(PaneMaximised& flags, PaneId pane);

/// Every rectangle of the main window, in client pixels.
struct WindowLayout {
    Rect labelRect;
    Rect distanceRect;
    Rect velocityRect;
    Rect accelerRect;
    Rect maximisedRect;
    Rect horzSplitRect;
    Rect vertSplitRect;
    Rect menuStripRect;
    /// Buttons 1004, 1005, 1006 from left to right.
    std::array<Rect, 3> buttonRects;
    Rect exitButtonRect;
};

/// The layout for a client area of `width` × `height` and the two ratios.
/// The chart area runs from y 20 to height − 50 between 10-pixel margins; the
/// displacement pane and the bottom row share its height less the 4-pixel bar
/// in the ratio fDistanceBottomScale, the velocity and acceleration panes the
/// bottom row's width less the 4-pixel bar in the ratio fVelocityRightScale.
/// The ratios are not validated: a ratio outside 0 … 1 gives rectangles
/// outside the chart area or of negative size.
WindowLayout LayoutControls(int width, int height, float fDistanceBottomScale,
                            float fVelocityRightScale);

/// Where a pane goes and whether it shows.
struct PanePlacement {
    Rect rect;
    bool visible = true;
};

/// A maximised pane takes maximisedRect and the others hide; otherwise every
/// pane takes its own rectangle and shows.
PanePlacement PlacePane(const WindowLayout& layout, const PaneMaximised& flags, PaneId pane);

/// The rectangles the background fill leaves out: the label, the maximised
/// pane's area or the three panes, and the four buttons.
std::vector<Rect> BackgroundHoles(const WindowLayout& layout, const PaneMaximised& flags);

/// The two splitter bars; the numbers are the kinds a drag records.
enum class SplitterKind {
    Horizontal = 1,
    Vertical = 2
};

/// The splitter bar under `point`, the horizontal one first.
std::optional<SplitterKind> SplitterAt(const WindowLayout& layout, Point point);

/// The two end points of the tracking bar drawn during a drag.
struct TrackingBar {
    Point dragStart;
    Point dragEnd;
    friend bool operator==(const TrackingBar&, const TrackingBar&) = default;
};

/// The area a dragged bar may move in: for the horizontal bar the chart area
/// less 150 pixels at its top and bottom, for the vertical bar the bottom row
/// less 55 pixels at its left and right.
Rect DragBand(const WindowLayout& layout, SplitterKind kind);

/// The tracking bar at the button-down point: across the displacement pane
/// at the point's y, or down the bottom row at its x.
TrackingBar StartTrackingBar(const WindowLayout& layout, SplitterKind kind, Point point);

/// Follows the pointer while it is inside the drag band; a point outside the
/// band leaves the bar where it was.
void MoveTrackingBar(const WindowLayout& layout, SplitterKind kind, Point point, TrackingBar& bar);

/// The 4-pixel-thick rectangle the tracking bar covers.
Rect TrackingBarRect(const TrackingBar& bar, SplitterKind kind);

/// The ratio stored when the button is released at `point`: the bar's
/// position, held inside the drag band, over the span the two panes share, so
/// that the next layout puts the bar where the button was released. The
/// coordinate along the bar is clamped into the band on its own, so leaving
/// the band sideways does not move the bar. `current` is returned unchanged
/// when the panes share no space to divide.
float ReleaseRatio(const WindowLayout& layout, SplitterKind kind, Point point, float current);

} // namespace quendral
