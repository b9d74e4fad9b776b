/*
 * Stores the origin, plot box and both scales that each Add call uses to map and test a sample.
 */
#include "core/charts/ClippedPolyline.h"

#include "core/charts/ChartGeometry.h"

namespace quendral {

ClippedPolyline::ClippedPolyline(Point origin, const Rect& plotRect, double xScale, double yScale)
    : m_origin(origin), m_plotRect(plotRect), m_xScale(xScale), m_yScale(yScale)
{
}

} // namespace quendral
