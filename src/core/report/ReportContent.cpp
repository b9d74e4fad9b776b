/*
 * Assembles a record's report content: it runs the result-output preparation, adds the fit-method
 * and ball-summary texts, and reads the filled result list into table cells. RenderPrintedReport
 * then passes that content to the shared page renderer in printing mode.
 */
#include "core/report/ReportContent.h"

#include "core/report/ResultList.h"

namespace quendral {

ReportContent PrepareReportContent(const ExperimentRecord& record, FitResults& results,
                                   const std::optional<FitRange>& range)
{
    ReportContent content;
    content.output = PrepareResultOutput(record, results, range);
    ReportTexts& texts = content.output.texts;
    texts.fitMethod = FitMethodText(record);
    // The list is built only after fitMethod is set, because it takes that text; its row count
    // limits the cells read back.
    const ResultList list(record, content.output.fits, texts.fitMethod);
    content.cells = TableCells::FromList(list, list.rowCount());
    texts.ballSummary = ReportBallSummary(BallSummaryText(record));
    return content;
}

PageLayout RenderPrintedReport(const Rect& pageRect, Surface& surface,
                               const ExperimentRecord& record, const ReportContent& content)
{
    // Passing true picks the printer metrics and the printer arrow, axis and caption sizes
    // throughout the page.
    return RenderPage(pageRect, surface, true,
                      {content.output.texts, content.cells, record, content.output.fits,
                       kOneBallScale, content.output.range});
}

} // namespace quendral
