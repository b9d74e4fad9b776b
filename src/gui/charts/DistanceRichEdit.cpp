#include "DistanceRichEdit.h"

#include "core/charts/ChartFrame.h"
#include "core/charts/PanePaint.h"

namespace quendral {

DistanceRichEdit::DistanceRichEdit(PaneHost& host, QWidget* parent)
    : ChartPane(host, PaneId::Distance, parent), m_oneBallScale(kOneBallScale)
{
}

void DistanceRichEdit::PaintChart(Surface& surface, const Rect& clientRect)
{
    const DistancePaneGeometry g = PaintDistancePane(
        surface, clientRect, host().Record(), colours(), m_oneBallScale, host().Explored().zoom);
    m_geometry = g;
    m_readoutRect = g.readoutRect;
}

void DistanceRichEdit::DrawGrid()
{
    DrawOver([this](Surface& surface) {
        DrawDistanceGrid(surface, host().Record(), m_geometry, m_oneBallScale);
    });
}

} // namespace quendral
