/*
 * Add only updates the current column's first, second, penultimate, last, top and bottom points.
 * Settling writes those into the stored list in run order, replacing the run's stored tail, and
 * happens only when the points are read or a new column starts. Drawing reads the settled list.
 */
#include "core/charts/CurvePolyline.h"

#include "core/charts/ScopedSelection.h"

#include <algorithm>
#include <array>

namespace quendral {

const std::vector<Point>& CurvePolyline::points() const
{
    Settle();
    return m_points;
}

void CurvePolyline::Settle() const
{
    if (m_unsettled)
        RewriteRun();
    m_unsettled = false;
}

void CurvePolyline::RewriteRun() const
{
    struct Kept {
        std::size_t order;
        Point point;
    };
    std::array<Kept, 6> kept{};
    std::size_t count = 0;
    kept[count++] = {0, m_first};
    kept[count++] = {1, m_second};
    if (m_hasInterior) {
        kept[count++] = {m_topOrder, m_top};
        kept[count++] = {m_bottomOrder, m_bottom};
    }
    kept[count++] = {m_runLength - 2, m_penultimate};
    kept[count++] = {m_runLength - 1, m_last};
    std::sort(kept.begin(), kept.begin() + count,
              [](const Kept& a, const Kept& b) { return a.order < b.order; });

    // Drops the run's earlier copy, either Add's single first point or an earlier settle's points,
    // before writing it again.
    m_points.resize(m_runStart);
    std::size_t previousOrder = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Equal places mean the same point: in a two-point run, first and penultimate are both
        // place 0.
        if (i > 0 && kept[i].order == previousOrder)
            continue;
        previousOrder = kept[i].order;
        m_points.push_back(kept[i].point);
    }
}

void CurvePolyline::Draw(Surface& surface, Colour colour) const
{
    DrawSolidLine(surface, points(), colour);
}

void DrawSolidLine(Surface& surface, const std::vector<Point>& points, Colour colour)
{
    if (points.size() < 2)
        return;
    ScopedSelection selection(surface);
    selection.SelectPen(Pen{PenStyle::Solid, 1, colour});
    surface.Polyline(points.data(), points.size());
}

} // namespace quendral
