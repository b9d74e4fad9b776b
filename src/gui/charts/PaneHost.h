#pragma once

#include "core/charts/AnalysisKind.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/ExploreOverlay.h"
#include "core/charts/Exploring.h"
#include "core/charts/PaneId.h"
#include "core/data/ExperimentRecord.h"
#include "core/data/Kinematics.h"

#include <optional>

namespace quendral {

/// What a chart pane needs from the main window that hosts it.
///
/// The panes hold their own colours, geometry and canvas; everything that is
/// the main window's (the record, the pane ranges, the enlarged flags, the
/// dialogs, the analyses) they reach only through this interface, so the chart
/// library depends on no other window library. All calls happen on the GUI
/// thread, from inside the pane's event handlers.
class PaneHost {
public:
    virtual ~PaneHost() = default;

    /// The one loaded experiment. sampleCount ≤ 0 means none is loaded. The
    /// panes read it on every redraw and never keep a copy.
    virtual const ExperimentRecord& Record() const = 0;

    /// seriesMax/seriesMin of the velocity pane and of the acceleration pane,
    /// as the kinematics derivation leaves them (±1 before the first load of
    /// more than 10 samples).
    virtual const SeriesRange& VelocityRange() const = 0;
    virtual const SeriesRange& AccelerRange() const = 0;

    /// The main window's enlarged flag of the pane.
    virtual bool IsPaneMaximised(PaneId pane) const = 0;

    /// A double-click on the pane: invert its enlarged flag; when the flag is
    /// now set, clear the other two; then lay the window out again
    /// (LayoutControls), which moves, shows and hides the panes.
    virtual void TogglePaneMaximised(PaneId pane) = 0;

    /// Runs one analysis on the loaded experiment, as the displacement pane's
    /// operation. Called from the analysis items of the context menus; the
    /// host runs it whatever is loaded.
    virtual void RunAnalysis(AnalysisKind analysis) = 0;

    /// Opens the raw data dialog for the loaded record, modally
    /// (the displacement pane's "显示保存数据"; only offered with samples).
    virtual void OpenRawData() = 0;

    /// Opens the three-colour dialog modally, starting at `current`. The
    /// chosen colours on OK, nothing on cancel; the pane stores them
    /// (SetPaneColours) and redraws.
    virtual std::optional<PaneColours> ChoosePaneColours(PaneId pane,
                                                         const PaneColours& current) = 0;

    /// The pane's curve, background and axis colours. The host keeps them,
    /// the one place they live (the colour slots, saved with the settings);
    /// the pane reads them at every redraw.
    virtual PaneColours PaneColoursOf(PaneId pane) const = 0;
    virtual void SetPaneColours(PaneId pane, const PaneColours& colours) = 0;

    /// The fit range, cursor, tangent and time window the three panes draw
    /// over and with their charts.
    virtual const Exploration& Explored() const = 0;
    /// What the user does while exploring: a command of a menu item, a drag,
    /// a move of the pointer or the wheel over a pane (times in s, on the
    /// chart's time scale). The host applies it (ApplyExplore()) and shows
    /// what changed.
    virtual void Explore(const ExploreInput& input) = 0;
};

} // namespace quendral
