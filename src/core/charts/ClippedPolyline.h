#pragma once

#include "charts/ChartTypes.h"
#include "charts/Surface.h"

#include <vector>

namespace quendral {

/// Collects the points of a computed curve the way every chart clips them:
/// a point outside the plot (grown by one pixel at the top and left) is left
/// out and the points either side of it are joined, so a stretch outside is
/// bridged by one straight segment. A point with no pixel is left out too.
class ClippedPolyline {
public:
    ClippedPolyline(Point origin, const Rect& plotRect, double xScale, double yScale);

    /// Adds the pixel of (t, value) when it lies inside.
    void Add(double t, double value);

    /// Draws the collected line with the surface's current pen.
    void Draw(Surface& surface) const;

    const std::vector<Point>& points() const { return m_points; }

private:
    Point m_origin;
    Rect m_plotRect;
    double m_xScale;
    double m_yScale;
    std::vector<Point> m_points;
};

} // namespace quendral
