#pragma once

#include "core/charts/AnalysisKind.h"
#include "core/charts/ExploreOverlay.h"
#include "core/charts/PaneId.h"
#include "core/data/ExperimentRecord.h"

#include <span>
#include <string_view>

namespace quendral {

/// What choosing an item of a pane's context menu does.
enum class PaneCommand {
    /// A line between groups of items; chooses nothing.
    Separator,
    /// The pane's three-colour dialog.
    ChooseColours,
    /// The grid over the pane's chart.
    ShowGrid,
    /// The window of the recording's saved data.
    ShowRawData,
    /// The item's own analysis.
    RunAnalysis,
    /// Whichever analysis suits the experiment loaded when it is chosen;
    /// nothing for a name that is none of the kinds.
    RunSuitedAnalysis,
};

/// When a menu item can be chosen, from the loaded record and what the
/// user explores in it.
enum class EnableRule {
    Always,
    /// The record holds at least one sample.
    WithSamples,
    /// A range is set or being dragged.
    WithRange,
    /// The time axis is zoomed.
    WithZoom,
    /// The item's analysis is the one that suits the experiment
    /// (AnalysisFor()), with or without samples; none for an unknown name.
    SuitedAnalysis,
    /// The record holds samples and the item's analysis suits the
    /// experiment, the parabola fit standing in for an unknown name.
    SuitedAnalysisWithSamples,
};

/// One item of a pane's context menu.
struct PaneMenuItem {
    /// The caption as shown (UTF-8); empty for a separator.
    std::string_view text;
    /// The item's command identifier, unique within its menu; 0 for a
    /// separator.
    int command = 0;
    PaneCommand kind = PaneCommand::Separator;
    /// The analysis a RunAnalysis item starts.
    AnalysisKind analysis = AnalysisKind::LineFit;
    EnableRule rule = EnableRule::Always;
};

/// Command identifiers of the displacement pane's menu.
struct DistanceMenu {
    static constexpr int kChooseColour = 32799;
    static constexpr int kGrid = 32778;
    static constexpr int kRawData = 32771;
    static constexpr int kLineFit = 32773;
    static constexpr int kParabolaFit = 32774;
    static constexpr int kSineFit = 32781;
    static constexpr int kMomentum = 32776;
    static constexpr int kNewton = 32783;
    static constexpr int kEnergy = 32772;
};

/// Command identifiers of the velocity pane's menus.
struct VelocityMenu {
    static constexpr int kChooseColour = 32773;
    static constexpr int kGrid = 32779;
    static constexpr int kAnalysis = 32782;
};

/// Command identifiers of the acceleration pane's menus.
struct AccelerMenu {
    static constexpr int kChooseColour = 32772;
    static constexpr int kGrid = 32780;
    static constexpr int kLineFit = 32776;
    static constexpr int kParabolaFit = 32777;
    static constexpr int kSineFit = 32778;
    static constexpr int kMomentum = 32779;
    static constexpr int kNewton = 32786;
    static constexpr int kEnergy = 32781;
};

/// The items of a pane's context menu, separators included, in their order.
/// The displacement pane has one menu: colours, grid, saved data and the six
/// analyses. The velocity and acceleration panes offer colours and grid, or
/// while enlarged (`maximised`) the velocity pane the one suited analysis
/// and the acceleration pane the six analyses.
std::span<const PaneMenuItem> PaneMenuItems(PaneId pane, bool maximised);

/// Whether an item under `rule` can be chosen with `record` loaded and
/// `explored` as the user left it; `analysis` is the item's own, for the
/// rules of the suited analysis.
bool RuleAllows(EnableRule rule, AnalysisKind analysis, const ExperimentRecord& record,
                const Exploration& explored);

/// Whether `item` can be chosen with `record` loaded. Separators are never
/// enabled; the pane's own items do not depend on exploring.
bool IsEnabled(const PaneMenuItem& item, const ExperimentRecord& record);

} // namespace quendral
