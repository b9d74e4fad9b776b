#include "charts/ClippedPolyline.h"

#include "charts/ChartGeometry.h"

namespace quendral {

ClippedPolyline::ClippedPolyline(Point origin, const Rect& plotRect, double xScale, double yScale)
    : m_origin(origin), m_plotRect(plotRect), m_xScale(xScale), m_yScale(yScale)
{
}

void ClippedPolyline::Add(double t, double value)
{
    const std::optional<Point> point = MapSample(t, value, m_origin, m_xScale, m_yScale);
    if (!point || !InCurveBox(*point, m_plotRect))
        return;
    // Dense records map many samples onto one pixel; a repeat adds nothing.
    if (!m_points.empty() && m_points.back() == *point)
        return;
    m_points.push_back(*point);
}

void ClippedPolyline::Draw(Surface& surface) const
{
    surface.Polyline(m_points.data(), m_points.size());
}

} // namespace quendral
