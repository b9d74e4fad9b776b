#include "VelocityRichEdit.h"

#include "core/charts/ChartFrame.h"
#include "core/charts/PanePaint.h"

namespace quendral {

VelocityRichEdit::VelocityRichEdit(PaneHost& host, QWidget* parent)
    : ChartPane(host, PaneId::Velocity, parent)
{
}

void VelocityRichEdit::PaintChart(Surface& surface, const Rect& clientRect)
{
    m_geometry = PaintVelocityPane(surface, clientRect, host().Record(), colours(),
                                   host().VelocityRange(), host().Explored().zoom);
}

void VelocityRichEdit::DrawGrid()
{
    DrawOver([this](Surface& surface) { DrawRangeGrid(surface, host().Record(), m_geometry); });
}

} // namespace quendral
