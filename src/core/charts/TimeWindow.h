#pragma once

#include "core/charts/ChartTypes.h"

#include <optional>

namespace quendral {

// The part of a recording's time axis the three panes show. Zooming and
// panning only move this window; the recording itself, the fits and the
// printed report always cover every sample.

/// Most a window can be zoomed in: it never gets narrower than the
/// recording's duration divided by this.
inline constexpr double kMaxTimeZoom = 1000.0;
/// Zoom factor of one wheel notch (120 eighths of a degree) or one key press.
inline constexpr double kTimeZoomStep = 1.25;

/// The window of the whole recording, 0 … lastTime.
TimeWindow WholeWindow(double lastTime);

/// The window a pane laid out as `geometry` shows: its zoom, or the whole
/// recording ending at lastTime.
TimeWindow ShownWindow(const PaneGeometry& geometry, double lastTime);

/// Whether `window` shows the whole recording ending at lastTime.
bool IsWholeWindow(const TimeWindow& window, double lastTime);

/// `window` zoomed in by `factor` (> 1 narrows it, < 1 widens it) about the
/// time `anchor`, which keeps its place on the axis. The width is kept
/// between lastTime / kMaxTimeZoom and lastTime and the window is then
/// shifted into 0 … lastTime; an anchor outside the window is taken at the
/// window's nearer end. A factor that is not finite and positive, or a
/// lastTime that is not, gives the whole recording.
TimeWindow ZoomWindow(const TimeWindow& window, double lastTime, double factor, double anchor);

/// `window` moved later by `shift` seconds (earlier when negative), its
/// width kept and its ends kept within 0 … lastTime. A shift or lastTime
/// that is not finite leaves the window as it is.
TimeWindow PanWindow(const TimeWindow& window, double lastTime, double shift);

/// The shift in seconds that follows a drag of `dx` pixels to the right on
/// a plot `width` pixels wide showing `window`: the times move with the
/// pointer, so dragging right shows earlier times. 0 for width ≤ 0.
double DragShift(const TimeWindow& window, int width, int dx);

/// The part of `segment` whose times lie in `window`, its values taken on
/// the straight line between its ends; a segment of one time (a vertical
/// line) is kept whole when that time is in the window. Nothing when no part
/// of it is in the window or its times are not finite.
std::optional<DataSegment> SegmentInWindow(const DataSegment& segment, const TimeWindow& window);

/// Pixel column of time t in a pane showing `window`:
/// origin.x + trunc((t − start) · width / (end − start) + 0.5). For the
/// whole recording this is TimeToPaneX. Nothing when the window is empty or
/// not finite, or the column does not fit in an int.
std::optional<int> WindowTimeToX(const PaneGeometry& geometry, const TimeWindow& window, double t);

/// The time of pixel column x in a pane showing `window`, limited to the
/// window; the window's start when the plot has no width.
double WindowXToTime(const PaneGeometry& geometry, const TimeWindow& window, int x);

} // namespace quendral
