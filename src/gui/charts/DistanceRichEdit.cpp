#include "DistanceRichEdit.h"

#include "charts/ChartFrame.h"
#include "charts/PanePaint.h"

#include <QMenu>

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

std::unique_ptr<QMenu> DistanceRichEdit::CreateContextMenu()
{
    const ExperimentRecord& record = host().Record();
    const bool hasSamples = record.sampleCount > 0;

    auto menu = std::make_unique<QMenu>(this);
    menu->setSeparatorsCollapsible(false);
    menu->addSeparator();
    AddCommand(*menu, QStringLiteral("选择颜色"), kChooseColourCommand,
               [this] { ChooseColours(); });
    AddCommand(*menu, QStringLiteral("显示坐标线"), kGridCommand, [this] {
        DrawGrid();
    })->setEnabled(hasSamples);
    menu->addSeparator();
    AddCommand(*menu, QStringLiteral("显示保存数据"), kRawDataCommand, [this] {
        host().OpenRawData();
    })->setEnabled(hasSamples);
    menu->addSeparator();

    struct Item {
        const char* text;
        int command;
        AnalysisKind analysis;
    };
    static constexpr Item kAnalyses[] = {
        {"直线拟合(F8)", kLineFitCommand, AnalysisKind::LineFit},
        {"抛物线拟合(F8)", kParabolaFitCommand, AnalysisKind::ParabolaFit},
        {"正弦拟合(F8)", kSineFitCommand, AnalysisKind::SineFit},
        {"动量守恒计算(F8)", kMomentumCommand, AnalysisKind::Momentum},
        {"牛顿第二定律(F8)", kNewtonCommand, AnalysisKind::Newton},
        {"能量守恒定律(F8)", kEnergyCommand, AnalysisKind::Energy},
    };
    // Only the analysis that suits the loaded experiment is offered.
    const std::optional<AnalysisKind> suited = AnalysisFor(record);
    for (const Item& item : kAnalyses) {
        const AnalysisKind analysis = item.analysis;
        AddCommand(*menu, QString::fromUtf8(item.text), item.command, [this, analysis] {
            host().RunAnalysis(analysis);
        })->setEnabled(suited == analysis);
    }
    menu->addSeparator();
    return menu;
}

} // namespace quendral
