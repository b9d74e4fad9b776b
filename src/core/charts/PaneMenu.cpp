/*
 * Holds the fixed context-menu tables of the three chart panes and decides which entries are
 * enabled. PaneMenuItems picks a table by pane and, for velocity and acceleration, by whether the
 * pane is maximised. Each entry carries its text, command id, command kind, analysis and enable
 * rule. RuleAllows evaluates a rule against the loaded record and the exploration state, and
 * IsEnabled applies it to one entry, with separators always disabled.
 */
#include "core/charts/PaneMenu.h"

#include <optional>

namespace quendral {
namespace {

// A value-initialised entry; every separator row in the tables is a copy of it.
constexpr PaneMenuItem kSeparator{};

// Items built here use Always or WithSamples, which never read the analysis, so the LineFit filler
// has no effect on enabling.
constexpr PaneMenuItem Item(std::string_view text, int command, PaneCommand kind, EnableRule rule)
{
    return {text, command, kind, AnalysisKind::LineFit, rule};
}

// Always dispatched as RunAnalysis; the rule alone decides whether this analysis is offered.
constexpr PaneMenuItem Analysis(std::string_view text, int command, AnalysisKind analysis,
                                EnableRule rule)
{
    return {text, command, PaneCommand::RunAnalysis, analysis, rule};
}

// Displacement entries use SuitedAnalysis, so an analysis item is live only when it is the one
// AnalysisFor picks, with or without samples.
constexpr PaneMenuItem kDistanceItems[] = {
    kSeparator,
    Item("选择颜色", DistanceMenu::kChooseColour, PaneCommand::ChooseColours, EnableRule::Always),
    Item("显示坐标线", DistanceMenu::kGrid, PaneCommand::ShowGrid, EnableRule::WithSamples),
    kSeparator,
    Item("显示保存数据", DistanceMenu::kRawData, PaneCommand::ShowRawData, EnableRule::WithSamples),
    kSeparator,
    Analysis("直线拟合(F8)", DistanceMenu::kLineFit, AnalysisKind::LineFit,
             EnableRule::SuitedAnalysis),
    Analysis("抛物线拟合(F8)", DistanceMenu::kParabolaFit, AnalysisKind::ParabolaFit,
             EnableRule::SuitedAnalysis),
    Analysis("正弦拟合(F8)", DistanceMenu::kSineFit, AnalysisKind::SineFit,
             EnableRule::SuitedAnalysis),
    Analysis("动量守恒计算(F8)", DistanceMenu::kMomentum, AnalysisKind::Momentum,
             EnableRule::SuitedAnalysis),
    Analysis("牛顿第二定律(F8)", DistanceMenu::kNewton, AnalysisKind::Newton,
             EnableRule::SuitedAnalysis),
    Analysis("能量守恒定律(F8)", DistanceMenu::kEnergy, AnalysisKind::Energy,
             EnableRule::SuitedAnalysis),
    kSeparator,
};

constexpr PaneMenuItem kVelocityItems[] = {
    kSeparator,
    Item("选择颜色", VelocityMenu::kChooseColour, PaneCommand::ChooseColours, EnableRule::Always),
    Item("显示坐标线", VelocityMenu::kGrid, PaneCommand::ShowGrid, EnableRule::WithSamples),
    kSeparator,
};

// Never greyed: with nothing loaded the command finds no analysis to run.
constexpr PaneMenuItem kVelocityMaximisedItems[] = {
    kSeparator,
    Item("拟合曲线(F8)", VelocityMenu::kAnalysis, PaneCommand::RunSuitedAnalysis,
         EnableRule::Always),
    kSeparator,
};

constexpr PaneMenuItem kAccelerItems[] = {
    kSeparator,
    Item("选择颜色", AccelerMenu::kChooseColour, PaneCommand::ChooseColours, EnableRule::Always),
    Item("显示坐标线", AccelerMenu::kGrid, PaneCommand::ShowGrid, EnableRule::WithSamples),
    kSeparator,
};

// Here an analysis also needs samples, and when none is suited only the parabola fit is enabled.
constexpr PaneMenuItem kAccelerMaximisedItems[] = {
    kSeparator,
    Analysis("直线拟合(F8)", AccelerMenu::kLineFit, AnalysisKind::LineFit,
             EnableRule::SuitedAnalysisWithSamples),
    Analysis("抛物线拟合(F8)", AccelerMenu::kParabolaFit, AnalysisKind::ParabolaFit,
             EnableRule::SuitedAnalysisWithSamples),
    Analysis("正弦拟合(F8)", AccelerMenu::kSineFit, AnalysisKind::SineFit,
             EnableRule::SuitedAnalysisWithSamples),
    Analysis("动量守恒定律(F8)", AccelerMenu::kMomentum, AnalysisKind::Momentum,
             EnableRule::SuitedAnalysisWithSamples),
    Analysis("牛顿第二定律(F8)", AccelerMenu::kNewton, AnalysisKind::Newton,
             EnableRule::SuitedAnalysisWithSamples),
    Analysis("能量守恒定律(F8)", AccelerMenu::kEnergy, AnalysisKind::Energy,
             EnableRule::SuitedAnalysisWithSamples),
    kSeparator,
};

} // namespace

std::span<const PaneMenuItem> PaneMenuItems(PaneId pane, bool maximised)
{
    // The displacement menu is the same whether or not the pane is maximised.
    switch (pane) {
    case PaneId::Distance:
        return kDistanceItems;
    case PaneId::Velocity:
        return maximised ? std::span<const PaneMenuItem>(kVelocityMaximisedItems)
                         : std::span<const PaneMenuItem>(kVelocityItems);
    case PaneId::Acceler:
        // Falls out of the switch to the final return, which also catches any value outside the
        // enum.
        break;
    }
    return maximised ? std::span<const PaneMenuItem>(kAccelerMaximisedItems)
                     : std::span<const PaneMenuItem>(kAccelerItems);
}

bool RuleAllows(EnableRule rule, AnalysisKind analysis, const ExperimentRecord& record,
                const Exploration& explored)
{
    const bool hasSamples = record.sampleCount > 0;
    switch (rule) {
    case EnableRule::Always:
        return true;
    case EnableRule::WithSamples:
        return hasSamples;
    case EnableRule::WithRange:
        return explored.range.has_value();
    case EnableRule::WithZoom:
        return explored.zoom.has_value();
    case EnableRule::SuitedAnalysis:
        // AnalysisFor yields an optional; an empty one compares unequal to every kind, so no such
        // item is enabled.
        return AnalysisFor(record) == analysis;
    case EnableRule::SuitedAnalysisWithSamples:
        // An empty suggestion counts as ParabolaFit: a record with samples and no suited analysis
        // enables only the parabola entry.
        return hasSamples && AnalysisFor(record).value_or(AnalysisKind::ParabolaFit) == analysis;
    }
    // Reached only for a rule value outside the enum.
    return false;
}

bool IsEnabled(const PaneMenuItem& item, const ExperimentRecord& record)
{
    // Passes a default-constructed Exploration, so WithRange and WithZoom are judged on its
    // defaults, not on any pane's current range or zoom.
    return item.kind != PaneCommand::Separator &&
           RuleAllows(item.rule, item.analysis, record, Exploration{});
}

} // namespace quendral
