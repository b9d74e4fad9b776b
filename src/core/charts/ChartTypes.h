#pragma once

#include "data/ValueTypes.h"

namespace quendral {

/// The three colours of a chart pane.
struct PaneColours {
    Colour curveColour = 0;
    Colour backgroundColour = 0;
    Colour axisColour = 0;
    friend bool operator==(const PaneColours&, const PaneColours&) = default;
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
};

} // namespace quendral
