#include "WindowLayout.h"

#include "Settings.h"

#include <algorithm>

namespace quendral {
namespace {

constexpr int kSideMargin = 10;
constexpr int kLabelTop = 3;
constexpr int kLabelBottom = 17;
constexpr int kChartTop = 20;
// From the client bottom up to the charts: 6 below the buttons, 36 of button
// and 8 above them.
constexpr int kBelowCharts = 50;
constexpr int kSplitterThickness = 4;
constexpr int kButtonSize = 36;
constexpr int kButtonPitch = 41;
constexpr int kButtonBottomGap = 6;
constexpr int kHorizontalDragLimit = 150;
constexpr int kVerticalDragLimit = 55;
constexpr int kTrackingHalfThickness = 2;
// No screen is this large; holding a pane's ratio-derived extent to it keeps
// every sum below far from the int limits, whatever ratio the profile held.
constexpr int kMaxExtent = 1 << 24;

int RatioExtent(int length, float ratio)
{
    return std::clamp(ScaleByRatio(length, ratio), -kMaxExtent, kMaxExtent);
}

} // namespace

void ToggleMaximised(PaneMaximised& flags, PaneId pane)
{
    const bool nowMaximised = !flags[pane];
    if (nowMaximised)
        flags = PaneMaximised{};
    flags[pane] = nowMaximised;
}

WindowLayout LayoutControls(int width, int height, float fDistanceBottomScale,
                            float fVelocityRightScale)
{
    WindowLayout layout;
    const int chartBottom = height - kBelowCharts;
    const int right = width - kSideMargin;

    layout.labelRect = {kSideMargin, kLabelTop, right, kLabelBottom};
    layout.distanceRect = {kSideMargin, kChartTop, right,
                           kChartTop + RatioExtent(chartBottom - kChartTop - kSplitterThickness,
                                                   UsableRatio(fDistanceBottomScale))};
    layout.maximisedRect = {kSideMargin, kChartTop, right, chartBottom};
    layout.velocityRect = {kSideMargin, layout.distanceRect.bottom + kSplitterThickness,
                           kSideMargin + RatioExtent(width - 2 * kSideMargin - kSplitterThickness,
                                                     UsableRatio(fVelocityRightScale)),
                           chartBottom};
    layout.accelerRect = {layout.velocityRect.right + kSplitterThickness, layout.velocityRect.top,
                          right, chartBottom};
    layout.horzSplitRect = {kSideMargin, layout.distanceRect.bottom, right,
                            layout.velocityRect.top};
    layout.vertSplitRect = {layout.velocityRect.right, layout.velocityRect.top,
                            layout.accelerRect.left, chartBottom};

    const int buttonTop = height - kButtonBottomGap - kButtonSize;
    const int buttonBottom = height - kButtonBottomGap;
    layout.exitButtonRect = {right - kButtonSize, buttonTop, right, buttonBottom};
    for (int k = 0; k < 3; ++k) {
        const int left = kSideMargin + kButtonPitch * k;
        layout.buttonRects[static_cast<size_t>(k)] = {left, buttonTop, left + kButtonSize,
                                                      buttonBottom};
    }
    layout.menuStripRect = {layout.buttonRects[2].right, chartBottom, layout.exitButtonRect.left,
                            height};
    return layout;
}

PanePlacement PlacePane(const WindowLayout& layout, const PaneMaximised& flags, PaneId pane)
{
    const PerPane<Rect> ownRects{{layout.distanceRect, layout.velocityRect, layout.accelerRect}};
    // Shown unless another pane is enlarged.
    return {flags[pane] ? layout.maximisedRect : ownRects[pane], flags[pane] || !flags.Any()};
}

std::vector<Rect> BackgroundHoles(const WindowLayout& layout, const PaneMaximised& flags)
{
    std::vector<Rect> holes{layout.labelRect};
    if (flags.Any()) {
        holes.push_back(layout.maximisedRect);
    } else {
        holes.push_back(layout.distanceRect);
        holes.push_back(layout.velocityRect);
        holes.push_back(layout.accelerRect);
    }
    holes.push_back(layout.exitButtonRect);
    holes.insert(holes.end(), layout.buttonRects.begin(), layout.buttonRects.end());
    return holes;
}

std::optional<SplitterKind> SplitterAt(const WindowLayout& layout, Point point)
{
    if (layout.horzSplitRect.Contains(point))
        return SplitterKind::Horizontal;
    if (layout.vertSplitRect.Contains(point))
        return SplitterKind::Vertical;
    return std::nullopt;
}

Rect DragBand(const WindowLayout& layout, SplitterKind kind)
{
    if (kind == SplitterKind::Horizontal)
        return {layout.distanceRect.left, layout.distanceRect.top + kHorizontalDragLimit,
                layout.accelerRect.right, layout.accelerRect.bottom - kHorizontalDragLimit};
    return {layout.velocityRect.left + kVerticalDragLimit, layout.velocityRect.top,
            layout.accelerRect.right - kVerticalDragLimit, layout.accelerRect.bottom};
}

TrackingBar StartTrackingBar(const WindowLayout& layout, SplitterKind kind, Point point)
{
    if (kind == SplitterKind::Horizontal)
        return {{layout.distanceRect.left, point.y}, {layout.distanceRect.right, point.y}};
    return {{point.x, layout.velocityRect.top}, {point.x, layout.velocityRect.bottom}};
}

void MoveTrackingBar(const WindowLayout& layout, SplitterKind kind, Point point, TrackingBar& bar)
{
    if (!DragBand(layout, kind).Contains(point))
        return;
    if (kind == SplitterKind::Horizontal)
        bar.dragStart.y = bar.dragEnd.y = point.y;
    else
        bar.dragStart.x = bar.dragEnd.x = point.x;
}

Rect TrackingBarRect(const TrackingBar& bar, SplitterKind kind)
{
    if (kind == SplitterKind::Horizontal)
        return {bar.dragStart.x, bar.dragStart.y - kTrackingHalfThickness, bar.dragEnd.x,
                bar.dragStart.y + kTrackingHalfThickness};
    return {bar.dragStart.x - kTrackingHalfThickness, bar.dragStart.y,
            bar.dragStart.x + kTrackingHalfThickness, bar.dragEnd.y};
}

float ReleaseRatio(const WindowLayout& layout, SplitterKind kind, Point point, float current)
{
    const Rect band = DragBand(layout, kind);
    const bool horizontal = kind == SplitterKind::Horizontal;
    int position = horizontal ? point.y : point.x;
    const int low = horizontal ? band.top : band.left;
    const int high = horizontal ? band.bottom : band.right;
    // Only the coordinate across the bar is held to the band: a release beside
    // the band (in a margin, say) keeps the bar at the pointer's height.
    if (position < low)
        position = low;
    else if (position > high)
        position = high;

    const int origin = horizontal ? layout.distanceRect.top : layout.velocityRect.left;
    const int span = horizontal ? layout.distanceRect.height() + layout.velocityRect.height()
                                : layout.velocityRect.width() + layout.accelerRect.width();
    if (span <= 0)
        return current;
    return static_cast<float>(position - origin) / static_cast<float>(span);
}

} // namespace quendral
