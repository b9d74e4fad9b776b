#pragma once

#include "core/data/ValueTypes.h"

#include <optional>

namespace quendral {

/// The three colours of a chart pane.
struct PaneColours {
    Colour curveColour = 0;
    Colour backgroundColour = 0;
    Colour axisColour = 0;
    friend bool operator==(const PaneColours&, const PaneColours&) = default;
};

/// Visible times start … end of a zoomed time axis, in seconds,
/// 0 ≤ start < end ≤ the recording's last sample time.
struct TimeWindow {
    double start = 0.0;
    double end = 0.0;

    double Width() const { return end - start; }
    friend bool operator==(const TimeWindow&, const TimeWindow&) = default;
};

/// A straight segment in chart units: seconds and the chart's value unit.
struct DataSegment {
    double startTime = 0.0;
    double startValue = 0.0;
    double endTime = 0.0;
    double endValue = 0.0;
};

/// A pane's chart geometry, rewritten at the start of every paint.
struct PaneGeometry {
    Rect clientRect;
    Rect plotRect;
    /// Pixel of time 0 and value 0; x is always plotRect.left.
    Point origin;
    /// The value the plot's full height stands for, in the unit of the curve
    /// drawn last over the pane (0 before any curve).
    double valueTop = 0.0;
    /// The part of the time axis shown; nothing for the whole recording.
    std::optional<TimeWindow> zoom = std::nullopt;
};

} // namespace quendral
