#pragma once

#include "core/analysis/FitRange.h"
#include "core/analysis/FitResults.h"
#include "core/charts/AnalysisDrawing.h"
#include "core/charts/AnalysisKind.h"
#include "core/charts/PaneId.h"
#include "core/data/ExperimentRecord.h"

#include <optional>

namespace quendral {

/// The three chart panes an analysis draws on, each with its surface, its
/// geometry (which the analysis may change for its chart) and its colours.
struct AnalysisPanes {
    PaneTarget distance;
    PaneTarget velocity;
    PaneTarget acceler;
};

/// The fitted curve an analysis drew over each pane in that pane's own
/// quantity (displacement, velocity, acceleration), which the cursor reads
/// beside the measurement. No curve where the pane shows none: a fit that
/// failed, the collision, the Newton diagram and the energy chart.
using DrawnFits = PerPane<FittedCurve>;

/// Runs one analysis on `record`, whatever the record's kind, and shows it
/// over the three panes: the computation first, leaving its fit in `results`
/// whatever the panes can show, then each pane's drawing. `oneBallScale` is
/// the displacement at the top of the displacement chart, in metres.
///
/// With a range (and a record whose analysis takes one) the fit uses only
/// the samples in it, and the displacement pane says so on the line below
/// the equation ("拟合区间: t1–t2 s").
///
/// Returns the fitted curves it drew (DrawnFits), or nothing, with the panes
/// and `results` untouched, when the analysis has nothing to run on (no
/// samples; for the momentum analysis also a record that is not a collision
/// or whose collision sample lies outside it).
std::optional<DrawnFits> RunAnalysis(AnalysisKind kind, const ExperimentRecord& record,
                                     FitResults& results, const AnalysisPanes& panes,
                                     double oneBallScale,
                                     const std::optional<FitRange>& range = std::nullopt);

/// True when RunAnalysis() has something to run `kind` on (see there): it
/// will draw over the panes and store its fit.
bool AnalysisRuns(AnalysisKind kind, const ExperimentRecord& record);

/// Top of the fit range's line below the plot's top edge, under the equation.
inline constexpr int kRangeLineTop = kEquationTop + 16;

} // namespace quendral
