/*
 * Pure functions on the time window the panes show. Zoom and pan return a new window that Fitted
 * keeps inside 0 … lastTime, and the caller stores it, for example as PaneGeometry::zoom, which
 * ShownWindow reads back. Time-to-pixel conversions use the window's span instead of the whole
 * recording. Unusable input falls back to the whole recording for zooming, or to the unchanged
 * window for panning.
 */
#include "core/charts/TimeWindow.h"

#include "core/charts/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace quendral {

namespace {

bool UsableDuration(double lastTime)
{
    // Rejects NaN, infinities, zero and negative durations.
    return std::isfinite(lastTime) && lastTime > 0.0;
}

// The window of `width` seconds starting at `start`, moved into 0 … lastTime.
TimeWindow Fitted(double start, double width, double lastTime)
{
    // Callers pass a width below lastTime, so the upper bound is positive. With lastTime 5 and
    // width 1, start −0.2 becomes 0 … 1 and start 4.5 becomes 4 … 5.
    start = std::clamp(start, 0.0, lastTime - width);
    return TimeWindow{start, start + width};
}

} // namespace

TimeWindow WholeWindow(double lastTime)
{
    return TimeWindow{0.0, lastTime};
}

TimeWindow ShownWindow(const PaneGeometry& geometry, double lastTime)
{
    return geometry.zoom ? *geometry.zoom : WholeWindow(lastTime);
}

bool IsWholeWindow(const TimeWindow& window, double lastTime)
{
    // The comparison is exact. ZoomWindow and PanWindow return WholeWindow itself once the width
    // reaches lastTime, so their results compare equal.
    return window == WholeWindow(lastTime);
}

TimeWindow ZoomWindow(const TimeWindow& window, double lastTime, double factor, double anchor)
{
    if (!UsableDuration(lastTime) || !std::isfinite(factor) || !(factor > 0.0) ||
        !(window.Width() > 0.0) || !std::isfinite(window.Width()))
        return WholeWindow(lastTime);
    // For example, lastTime 10 and window 0 … 10 at factor 1.25 give width 8. No factor can make
    // the width smaller than 0.01.
    const double width = std::clamp(window.Width() / factor, lastTime / kMaxTimeZoom, lastTime);
    if (width >= lastTime)
        return WholeWindow(lastTime);
    // A non-finite anchor zooms about the window's centre.
    const double at = std::isfinite(anchor) ? std::clamp(anchor, window.start, window.end)
                                            : window.start + window.Width() / 2;
    // The anchor stays the same fraction of the way across the window.
    const double fraction = (at - window.start) / window.Width();
    // For example, window 2 … 6, anchor 3 and factor 2 give fraction 0.25 and width 2. The new
    // window is 2.5 … 4.5, with 3 still a quarter of the way across.
    return Fitted(at - fraction * width, width, lastTime);
}

TimeWindow PanWindow(const TimeWindow& window, double lastTime, double shift)
{
    if (!UsableDuration(lastTime) || !std::isfinite(shift))
        return window;
    // A window at least as wide as the recording becomes the whole recording instead of being
    // shifted.
    const double width = std::min(window.Width(), lastTime);
    if (width >= lastTime)
        return WholeWindow(lastTime);
    return Fitted(window.start + shift, width, lastTime);
}

double DragShift(const TimeWindow& window, int width, int dx)
{
    if (width <= 0)
        return 0.0;
    // The sign is negated so that content follows the pointer. For example, a 4 s window on a 400
    // px plot dragged 100 px right shifts by −1 s.
    return -static_cast<double>(dx) * window.Width() / width;
}

std::optional<DataSegment> SegmentInWindow(const DataSegment& segment, const TimeWindow& window)
{
    if (!std::isfinite(segment.startTime) || !std::isfinite(segment.endTime))
        return std::nullopt;
    // A segment may run backwards in time. early and late order its ends for the window test,
    // while cutStart and cutEnd keep the segment's own direction.
    const bool forward = segment.startTime <= segment.endTime;
    const double early = forward ? segment.startTime : segment.endTime;
    const double late = forward ? segment.endTime : segment.startTime;
    if (late < window.start || early > window.end)
        return std::nullopt;
    // A segment of a single time inside the window is kept whole, which also keeps valueAt from
    // dividing by zero.
    if (early == late)
        return segment;
    // The value at time t on the line through the segment's ends.
    const auto valueAt = [&](double t) {
        const double fraction = (t - segment.startTime) / (segment.endTime - segment.startTime);
        return segment.startValue + fraction * (segment.endValue - segment.startValue);
    };
    DataSegment cut = segment;
    const double from = std::max(early, window.start);
    const double to = std::min(late, window.end);
    const double cutStart = forward ? from : to;
    const double cutEnd = forward ? to : from;
    // Only ends that moved are recomputed, so ends already inside the window keep their exact
    // values. For example, times 0→4 with values 0→8 in window 1 … 3 become (1, 2) → (3, 6).
    if (cutStart != segment.startTime) {
        cut.startTime = cutStart;
        cut.startValue = valueAt(cutStart);
    }
    if (cutEnd != segment.endTime) {
        cut.endTime = cutEnd;
        cut.endValue = valueAt(cutEnd);
    }
    return cut;
}

std::optional<int> WindowTimeToX(const PaneGeometry& geometry, const TimeWindow& window, double t)
{
    // The scale is plot width in pixels over window width in seconds; an empty result from
    // ScaledPixel is passed on as nothing.
    const std::optional<int> dx =
        ScaledPixel(t - window.start, geometry.plotRect.width() / window.Width());
    if (!dx)
        return std::nullopt;
    return geometry.origin.x + *dx;
}

double WindowXToTime(const PaneGeometry& geometry, const TimeWindow& window, int x)
{
    const int width = geometry.plotRect.width();
    if (width <= 0 || !(window.Width() > 0.0) || !std::isfinite(window.Width()))
        return window.start;
    const double t =
        window.start + static_cast<double>(x - geometry.origin.x) * window.Width() / width;
    // Columns left or right of the plot map to the window's ends.
    return std::clamp(t, window.start, window.end);
}

} // namespace quendral
