#pragma once

#include "core/charts/ChartGeometry.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/CurvePolyline.h"
#include "core/charts/Surface.h"

#include <vector>

namespace quendral {

/// Collects the points of a computed curve the way every chart clips them:
/// a point outside the plot (grown by one pixel at the top and left) is left
/// out and the points either side of it are joined, so a stretch outside is
/// bridged by one straight segment. A point with no pixel is left out too.
/// The points kept are reduced per pixel column as CurvePolyline does.
class ClippedPolyline {
public:
    ClippedPolyline(Point origin, const Rect& plotRect, double xScale, double yScale);

    /// Adds the pixel of (t, value) when it lies inside. Inline: a curve
    /// adds every sample of a record.
    void Add(double t, double value)
    {
        const std::optional<Point> point = MapSample(t, value, m_origin, m_xScale, m_yScale);
        if (point && InCurveBox(*point, m_plotRect))
            m_line.Add(*point);
    }

    /// Draws the collected line with a 1-pixel solid pen of `colour`.
    void Draw(Surface& surface, Colour colour) const { m_line.Draw(surface, colour); }

    const std::vector<Point>& points() const { return m_line.points(); }

private:
    Point m_origin;
    Rect m_plotRect;
    double m_xScale;
    double m_yScale;
    CurvePolyline m_line;
};

} // namespace quendral
