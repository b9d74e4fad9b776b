#include "AccelerRichEdit.h"

#include "charts/ChartFrame.h"
#include "charts/PanePaint.h"

#include <QMenu>

namespace quendral {

AccelerRichEdit::AccelerRichEdit(PaneHost& host, QWidget* parent)
    : ChartPane(host, PaneId::Acceler, parent)
{
}

void AccelerRichEdit::PaintChart(Surface& surface, const Rect& clientRect)
{
    m_geometry = PaintAccelerPane(surface, clientRect, host().Record(), colours(),
                                  host().AccelerRange(), host().Explored().zoom);
}

void AccelerRichEdit::DrawGrid()
{
    DrawOver([this](Surface& surface) { DrawRangeGrid(surface, host().Record(), m_geometry); });
}

std::unique_ptr<QMenu> AccelerRichEdit::CreateContextMenu()
{
    const ExperimentRecord& record = host().Record();
    auto menu = std::make_unique<QMenu>(this);
    menu->setSeparatorsCollapsible(false);
    menu->addSeparator();
    if (host().IsPaneMaximised(PaneId::Acceler)) {
        struct Item {
            const char* text;
            int command;
            AnalysisKind analysis;
        };
        static constexpr Item kAnalyses[] = {
            {"直线拟合(F8)", kLineFitCommand, AnalysisKind::LineFit},
            {"抛物线拟合(F8)", kParabolaFitCommand, AnalysisKind::ParabolaFit},
            {"正弦拟合(F8)", kSineFitCommand, AnalysisKind::SineFit},
            {"动量守恒定律(F8)", kMomentumCommand, AnalysisKind::Momentum},
            {"牛顿第二定律(F8)", kNewtonCommand, AnalysisKind::Newton},
            {"能量守恒定律(F8)", kEnergyCommand, AnalysisKind::Energy},
        };
        // An experiment of no known kind is offered the parabola fit, and only
        // a record with samples is offered anything.
        const AnalysisKind suited = AnalysisFor(record).value_or(AnalysisKind::ParabolaFit);
        const bool hasSamples = record.sampleCount > 0;
        for (const Item& item : kAnalyses) {
            const AnalysisKind analysis = item.analysis;
            AddCommand(*menu, QString::fromUtf8(item.text), item.command, [this, analysis] {
                host().RunAnalysis(analysis);
            })->setEnabled(hasSamples && suited == analysis);
        }
    } else {
        AddCommand(*menu, QStringLiteral("选择颜色"), kChooseColourCommand,
                   [this] { ChooseColours(); });
        AddCommand(*menu, QStringLiteral("显示坐标线"), kGridCommand, [this] {
            DrawGrid();
        })->setEnabled(record.sampleCount > 0);
    }
    menu->addSeparator();
    return menu;
}

} // namespace quendral
