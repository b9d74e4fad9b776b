#pragma once

#include "core/analysis/FitResults.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/Surface.h"
#include "core/data/ExperimentRecord.h"
#include "core/report/ReportPage.h"
#include "core/report/ReportTexts.h"
#include "core/report/TableCells.h"

namespace quendral {

/// Everything a printed report page of a record draws from, as the result
/// output dialog hands it to the page once its list is filled.
struct ReportContent {
    /// The texts (with the ball summary and the fit method the dialog's box
    /// shows), the fits the list and page show, and the fit quality.
    ResultOutput output;
    /// The whole result list, read back as the page reads it.
    TableCells cells;
};

/// Prepares the report of `record` as the result output does: fits again by
/// kind (storing the fit in `results`, as PrepareResultOutput() does), builds
/// the texts, fills the result list and takes its table. With a range the fit
/// takes only its samples (see PrepareResultOutput()); the list and the page
/// still show the whole recording, the page with the range marked.
ReportContent PrepareReportContent(const ExperimentRecord& record, FitResults& results,
                                   const std::optional<FitRange>& range = std::nullopt);

/// Draws the report page of `content` as it is printed, into `pageRect` of
/// `surface` (PrintedPageRect() of a printer or PDF page).
PageLayout RenderPrintedReport(const Rect& pageRect, Surface& surface,
                               const ExperimentRecord& record, const ReportContent& content);

} // namespace quendral
