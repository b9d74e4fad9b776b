/*
 * Paints the acceleration pane from the host's record, range and zoom, and keeps the returned
 * geometry for later grid drawing.
 */
#include "AccelerRichEdit.h"

#include "core/charts/ChartFrame.h"
#include "core/charts/PanePaint.h"

namespace quendral {

AccelerRichEdit::AccelerRichEdit(PaneHost& host, QWidget* parent)
    : ChartPane(host, PaneId::Acceler, parent)
{
}

void AccelerRichEdit::PaintChart(Surface& surface, const Rect& clientRect)
{
    // The geometry is kept so DrawGrid draws to the same layout as this paint.
    m_geometry = PaintAccelerPane(surface, clientRect, host().Record(), colours(),
                                  host().AccelerRange(), host().Explored().zoom);
}

void AccelerRichEdit::DrawGrid()
{
    // DrawOver redraws the chart first if it is stale, then draws the grid on the canvas.
    DrawOver([this](Surface& surface) { DrawRangeGrid(surface, host().Record(), m_geometry); });
}

} // namespace quendral
