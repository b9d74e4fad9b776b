#pragma once

#include "core/analysis/FitRange.h"
#include "core/analysis/FitResults.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/PanePaint.h"
#include "core/charts/Surface.h"
#include "core/data/ExperimentKind.h"
#include "core/data/ExperimentRecord.h"
#include "core/report/ReportTexts.h"
#include "core/report/TableCells.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// Sizes of the report page, derived from its rectangle. Font sizes are in
/// tenths of a point, the rest in device pixels.
struct PageMetrics {
    int titleSize = 0;
    int textSize = 0;
    int smallSize = 0;
    int margin = 0;
    int titleTop = 0;
    int bottomMargin = 0;
    int gap = 0;
};

/// The metrics of a page rectangle: one set of proportions for a printer
/// page, another for the screen.
PageMetrics ComputePageMetrics(const Rect& pageRect, bool printing);

/// Rows of the sample table: 40 sampled rows and the last sample.
inline constexpr int kTableRows = 41;

/// The sample each table row shows, −1 for an empty row: row r < 40 shows
/// sample r·step when it exists, step = n/40 rounded (1 up to 41 samples);
/// row 40 always the last sample. All empty for n ≤ 0.
std::array<int, kTableRows> TableSampleRows(int sampleCount);

/// The smallest magnitude a table cell does not print: a million seconds,
/// metres or metres per second is no recording's value, and its digits
/// would run across the page.
inline constexpr double kLargestCellValue = 1e6;
/// What such a cell says instead (UTF-8).
inline constexpr std::string_view kTooLargeCellText = "过大";

/// A table number as the page prints it: "%.5f" from 0 up, "%.4f" below;
/// empty for a value that is not finite (a fit not made, a sample that is
/// no number), whose cell stays blank rather than read "nan";
/// kTooLargeCellText from kLargestCellValue up.
std::string ReportCellText(double value);

/// The header texts of the sample table for an experiment of `kind` (none
/// for a name that is no kind, which shows the fitted columns).
std::vector<std::string> TableHeaderTexts(std::optional<ExperimentKind> kind);

/// Where the title and the information block put their lines, as far as
/// their measured texts decide it.
struct PageHeader {
    /// Bottom of the title's underline, and the tops of the three lines of
    /// the information block.
    int titleBottom = 0;
    int infoRow1 = 0;
    int infoRow2 = 0;
    int infoRow3 = 0;
    /// x where the second column of the information block starts.
    int column2 = 0;
    /// Top of the sample table: one gap under the information block.
    int tableTop = 0;
};

/// Where everything on the page goes: the header's lines, the table and the
/// charts.
struct PageLayout : PageHeader {
    PageMetrics metrics;
    Rect table;
    int rowHeight = 0;
    int columnWidth = 0;
    std::array<Rect, 3> charts{};
    /// x of the value numbers beside every chart's vertical axis.
    int numbersX = 0;
    /// Top of the footer's first line.
    int footerTop = 0;
};

/// The page below its header, for a table of `columns` columns: the table
/// in the left third within the margins, from header.tableTop down to the
/// bottom margin, in 42 equal rows; three charts of equal height from the
/// table's top, six gaps right of the table to the right margin, four gaps
/// apart (the charts share the table's height less 17 gaps on a printer
/// page, 20 on the screen); the value numbers one gap right of the table;
/// the footer three gaps under the last chart. Fewer than one column gives
/// a column width of 0.
PageLayout LayoutPage(const Rect& pageRect, bool printing, const PageHeader& header, int columns);

/// Everything the page draws from.
struct ReportPageData {
    const ReportTexts& texts;
    const TableCells& cells;
    const ExperimentRecord& record;
    const FitResults& fits;
    /// Top of the one-ball displacement chart, m.
    double oneBallScale = kOneBallScale;
    /// The time range the fit took, marked on the displacement chart.
    std::optional<FitRange> range = std::nullopt;
};

/// Draws the one-page experiment report into `pageRect`: the title, the
/// information block, the table of 41 selected samples in the left third,
/// three charts (or two and the Newton diagram) to its right and the footer
/// under them. Positions are measured from (0, 0) of the surface, the page
/// rectangle giving the sizes and the charts' right edge. Draws only; the
/// caller opens and closes a print job around it. Returns the layout used.
PageLayout RenderPage(const Rect& pageRect, Surface& surface, bool printing,
                      const ReportPageData& data);

} // namespace quendral
