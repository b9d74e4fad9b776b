#pragma once

#include "core/charts/ChartTypes.h"
#include "core/charts/Surface.h"
#include "core/data/ExperimentKind.h"
#include "core/report/ReportPage.h"

#include <optional>

namespace quendral {

struct ColumnRunsCache;

/// What every chart of the report page draws on: the page rectangle, the
/// surface, the page's sizes and the layout the charts take their
/// rectangles from. `columnRuns` is the page's own: charts that share their
/// samples and their columns share the runs found for the first of them.
struct ChartCanvas {
    const Rect& pageRect;
    Surface& surface;
    bool printing;
    const PageLayout& layout;
    ColumnRunsCache* columnRuns = nullptr;
};

/// The charts of the page from the first `count` samples of a record of
/// `kind`. The first chart's frame always; with samples, for a collision
/// both balls' displacements, velocities and momenta, for any other kind
/// (or none) the measured and fitted displacement, the fitted velocity and
/// a third chart by kind (the acceleration, the energies, or the Newton
/// diagram).
void PaintReportCharts(const ChartCanvas& canvas, const ReportPageData& data,
                       std::optional<ExperimentKind> kind, int count);

} // namespace quendral
