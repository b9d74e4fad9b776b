#include "VelocityRichEdit.h"

#include "charts/ChartFrame.h"
#include "charts/PanePaint.h"

#include <QMenu>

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

std::unique_ptr<QMenu> VelocityRichEdit::CreateContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->setSeparatorsCollapsible(false);
    menu->addSeparator();
    if (host().IsPaneMaximised(PaneId::Velocity)) {
        // Never greyed: with nothing loaded the command finds no analysis.
        AddCommand(*menu, QStringLiteral("拟合曲线(F8)"), kAnalysisCommand, [this] {
            if (const std::optional<AnalysisKind> analysis = AnalysisFor(host().Record()))
                host().RunAnalysis(*analysis);
        });
    } else {
        AddCommand(*menu, QStringLiteral("选择颜色"), kChooseColourCommand,
                   [this] { ChooseColours(); });
        AddCommand(*menu, QStringLiteral("显示坐标线"), kGridCommand, [this] {
            DrawGrid();
        })->setEnabled(host().Record().sampleCount > 0);
    }
    menu->addSeparator();
    return menu;
}

} // namespace quendral
