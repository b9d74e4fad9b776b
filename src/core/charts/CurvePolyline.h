#pragma once

#include "core/charts/ChartTypes.h"
#include "core/charts/Surface.h"

#include <cstddef>
#include <vector>

namespace quendral {

/// The line of a curve drawn with a 1-pixel solid pen, its points given in
/// drawing order, kept down to the points that decide its pixels.
///
/// Dense records put long runs of consecutive points into one pixel column.
/// Within a column such a run covers the pixels between its topmost and
/// bottommost points, and the 1-pixel pen also marks the pixel where the
/// line turns back; the lines into and out of the column start at the run's
/// ends. So of each run only the first two and last two points and the
/// topmost and bottommost of the points inside it (the latest of each, where
/// the line last turned there) are kept, in the order they came. The pixels
/// drawn are those of the whole list; a million samples across a chart become
/// at most six points per column.
class CurvePolyline {
public:
    /// Appends a point; a repeat of the one before adds nothing.
    void Add(Point point);

    /// Draws the line with a 1-pixel solid pen of `colour` and restores the
    /// surface's pen. Fewer than two points draw nothing.
    void Draw(Surface& surface, Colour colour) const;

    /// The points kept so far, in drawing order.
    const std::vector<Point>& points() const;

private:
    // The current run is written into m_points only when the column changes
    // or the points are asked for: most points only move its last point.
    void Settle() const;
    void RewriteRun() const;

    mutable std::vector<Point> m_points;
    mutable bool m_unsettled = false;
    // The run of points in the current column: where it starts in m_points,
    // how many points it has, its first two and last two points, and the
    // topmost and bottommost of the points strictly inside it with their
    // places in the run.
    std::size_t m_runStart = 0;
    std::size_t m_runLength = 0;
    Point m_first;
    Point m_second;
    Point m_penultimate;
    Point m_last;
    bool m_hasInterior = false;
    Point m_top;
    Point m_bottom;
    std::size_t m_topOrder = 0;
    std::size_t m_bottomOrder = 0;
};

/// Draws `points` as one line with a 1-pixel solid pen of `colour` and
/// restores the surface's pen. Fewer than two points draw nothing.
void DrawSolidLine(Surface& surface, const std::vector<Point>& points, Colour colour);

// Inline: a chart adds every sample of a record, one call each.
inline void CurvePolyline::Add(Point point)
{
    if (m_runLength > 0 && point == m_last)
        return;
    if (m_runLength == 0 || point.x != m_first.x) {
        Settle();
        m_runStart = m_points.size();
        m_first = m_second = m_penultimate = m_last = point;
        m_runLength = 1;
        m_hasInterior = false;
        m_points.push_back(point);
        return;
    }
    // The point before this one now lies inside the run: where the line turns
    // back at a topmost or bottommost point, the pen marks that pixel, so the
    // latest such point inside the run is kept.
    const std::size_t order = m_runLength++;
    if (order >= 2) {
        const Point inner = m_last;
        if (!m_hasInterior || inner.y <= m_top.y) {
            m_top = inner;
            m_topOrder = order - 1;
        }
        if (!m_hasInterior || inner.y >= m_bottom.y) {
            m_bottom = inner;
            m_bottomOrder = order - 1;
        }
        m_hasInterior = true;
    }
    if (order == 1)
        m_second = point;
    m_penultimate = m_last;
    m_last = point;
    m_unsettled = true;
}

} // namespace quendral
