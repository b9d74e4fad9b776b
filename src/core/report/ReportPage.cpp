/*
 * Lays out and paints the one-page experiment report. RenderPage paints the header first, because
 * its measured text decides where the table starts. LayoutPage then derives the table, chart and
 * footer rectangles from that header and the page metrics, and the table, charts and footer are
 * painted into them. ComputePageMetrics scales every size from the page rectangle, with one set of
 * proportions for a printer and another for the screen. TableSampleRows picks the samples that the
 * 41 table rows show, and ReportCellText and TableHeaderTexts give the texts that the cells and
 * header row print.
 */
#include "core/report/ReportPage.h"

#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"
#include "core/report/ReportCharts.h"
#include "core/report/ReportPrimitives.h"

#include <cmath>

namespace quendral {
namespace {

constexpr std::string_view kTitleFace = "黑体";
constexpr std::string_view kTitleSuffix = "动力学物理实验报告";
// PaintHeader removes every occurrence of this prefix from the ball summary before writing it
// after the header's own label.
constexpr std::string_view kOneBallPrefix = "实验球:";

// 40 sampled rows and the last sample, under one header row.
constexpr int kSampledRows = kTableRows - 1;
// One header row plus the 41 table rows: a table 840 pixels tall gets rowHeight 840 / 42 = 20.
constexpr int kGridRows = kTableRows + 1;
constexpr int kTableShare = 3; // the table takes a third of the width within the margins
constexpr int kCharts = 3;
// Chart heights leave this many gaps of the table's height free.
constexpr int kPrinterChartGaps = 17;
// The screen layout leaves three more gaps free than the printer layout, so its charts are shorter
// for the same table height.
constexpr int kScreenChartGaps = 20;

// After each erase the search starts again from the beginning, so a piece that forms across an
// erased one is removed too: removing "ab" from "aabb" gives "ab" and then "".
std::string RemoveAll(std::string text, std::string_view piece)
{
    for (std::size_t at; (at = text.find(piece)) != std::string::npos;)
        text.erase(at, piece.size());
    return text;
}

// The header's and the footer's two kinds of text: a black label and the
// underlined magenta value after it.
struct InfoWriter {
    // These are references, so an InfoWriter must not outlive the page rectangle and surface it
    // was made with.
    const Rect& pageRect;
    Surface& surface;
    int size;

    // Returns the end point of the text, and callers chain its x into the next call so each value
    // follows its label.
    Point Label(Point at, std::string_view text) const
    {
        return PutText(pageRect, surface, at, text, {size, kReportFace, kPageBlack});
    }
    Point Value(Point at, std::string_view text) const
    {
        return PutText(pageRect, surface, at, text,
                       TextStyle{.size = size, .colour = kPageMagenta, .underlined = true});
    }
};

PageHeader PaintHeader(const Rect& pageRect, Surface& surface, const PageMetrics& metrics,
                       const ReportPageData& data)
{
    const ReportTexts& texts = data.texts;
    const ExperimentRecord& record = data.record;
    const InfoWriter info{pageRect, surface, metrics.textSize};
    const int gap = metrics.gap;
    const int left = metrics.margin;
    PageHeader header;

    // The style's fourth and fifth fields centre and underline the title, so the x of 0 is
    // replaced by the centring, and end.y is the underline's row.
    Point end = PutText(pageRect, surface, {0, metrics.titleTop},
                        ToUtf8(record.school) + std::string(kTitleSuffix),
                        {metrics.titleSize, kTitleFace, kPageBlue, true, true});
    header.titleBottom = end.y;

    header.infoRow1 = end.y + 2 * gap;
    end = info.Label({left, header.infoRow1}, "实验项目：");
    end = info.Value({end.x, header.infoRow1}, texts.experimentName);
    // The second column starts where row 1's value ends, and row 2 reuses that x, so the second
    // labels of both rows line up whatever width the teacher's name has.
    header.column2 = end.x;
    end = info.Label({header.column2, header.infoRow1}, "    实验球：");
    end = info.Value({end.x, header.infoRow1}, RemoveAll(texts.ballSummary, kOneBallPrefix));

    // end.y of an underlined value is its underline, so each row starts one gap below the line
    // above it.
    header.infoRow2 = end.y + gap;
    end = info.Label({left, header.infoRow2}, "指导教师：");
    info.Value({end.x, header.infoRow2}, ToUtf8(record.teacher));
    end = info.Label({header.column2, header.infoRow2}, "    数据拟合方法：");
    end = info.Value({end.x, header.infoRow2}, texts.fitMethod);

    header.infoRow3 = end.y + gap;
    end = info.Label({left, header.infoRow3}, "部分实验数据(单位为米、秒)");
    header.tableTop = end.y + gap;
    return header;
}

// The texts of the table's rows under its header, row by row.
std::vector<std::string> TableCellTexts(const TableCells& cells, int sampleCount, int columns)
{
    // Every cell starts empty; rows whose sample is −1 stay empty, and DrawCellGrid skips empty
    // texts.
    std::vector<std::string> texts(static_cast<std::size_t>(kTableRows) * columns);
    const std::array<int, kTableRows> samples = TableSampleRows(sampleCount);
    for (int r = 0; r < kTableRows; ++r) {
        if (samples[r] < 0)
            continue;
        for (int j = 0; j < columns; ++j)
            texts[static_cast<std::size_t>(r) * columns + j] =
                ReportCellText(cells.Number(samples[r], j));
    }
    return texts;
}

void PaintSampleTable(Surface& surface, bool printing, const PageLayout& layout,
                      const std::vector<std::string>& headerTexts, const TableCells& cells,
                      int sampleCount)
{
    const Rect& table = layout.table;
    const int columns = static_cast<int>(headerTexts.size());
    const int size = layout.metrics.smallSize;
    // The header row has blue text and black lines; when printing, both grids get the 4-pixel
    // outer border.
    DrawCellGrid(surface,
                 {{table.left, table.top}, layout.columnWidth, layout.rowHeight, 1, columns},
                 headerTexts, {size, kReportFace, kPageBlue, kPageBlue, kPageBlack, printing});
    // The body grid starts one row height lower, directly under the header row, and holds all
    // kTableRows rows in black.
    DrawCellGrid(surface,
                 {{table.left, table.top + layout.rowHeight},
                  layout.columnWidth,
                  layout.rowHeight,
                  kTableRows,
                  columns},
                 TableCellTexts(cells, sampleCount, columns),
                 {size, kReportFace, kPageBlack, kPageBlack, kPageBlack, printing});
}

void PaintFooter(const Rect& pageRect, Surface& surface, const PageLayout& layout,
                 const ExperimentRecord& record)
{
    const InfoWriter info{pageRect, surface, layout.metrics.textSize};
    // The footer lines up with the charts' left edge, not with the page margin.
    const int left = layout.charts[0].left;
    Point end = info.Label({left, layout.footerTop}, "日期时间：");
    end = info.Value({end.x, layout.footerTop},
                     ToUtf8(record.testDate) + "  " + ToUtf8(record.testTime));
    const int secondLine = end.y + layout.metrics.gap;
    end = info.Label({left, secondLine}, "实验同学：");
    info.Value({end.x, secondLine}, ToUtf8(record.className) + " " + ToUtf8(record.students));
}

} // namespace

PageMetrics ComputePageMetrics(const Rect& pageRect, bool printing)
{
    // Fields in order are titleSize, textSize, smallSize, margin, titleTop, bottomMargin and gap.
    // For a printer page 7000 tall and 4960 wide this gives 350, 233, 175, 248, 233, 350 and 50.
    const int h = pageRect.height();
    const int w = pageRect.width();
    if (printing)
        return {h / 20, h / 30, h / 40, w / 20, h / 30, h / 20, h / 140};
    // On a 600-pixel-high screen rectangle the font sizes are 112, 75 and 45 tenths of a point,
    // with gap 6.
    return {h * 15 / 80, h * 15 / 120, h * 15 / 200, w / 10, h / 20, h / 40, h / 90};
}

std::array<int, kTableRows> TableSampleRows(int sampleCount)
{
    std::array<int, kTableRows> rows;
    rows.fill(-1);
    if (sampleCount <= 0)
        return rows;
    // The step is n / 40 rounded: n = 1000 gives step 25, so rows 0–39 show samples 0, 25, … 975
    // and row 40 shows 999. n = 100 gives round(2.5) = 3, and rows from 34 on (sample 102 and up)
    // stay empty.
    int step = static_cast<int>(sampleCount / static_cast<double>(kSampledRows) + 0.5);
    // Up to 41 samples each appear once in order. With 30 samples, rows 30–39 stay −1 and row 40
    // repeats sample 29.
    if (sampleCount <= kTableRows)
        step = 1;
    for (int r = 0; r < kSampledRows; ++r) {
        // The product is formed in long long so r·step cannot overflow int when the count is very
        // large.
        const long long sample = static_cast<long long>(r) * step;
        if (sample < sampleCount)
            rows[r] = static_cast<int>(sample);
    }
    // The last row always shows the final sample, even when a sampled row already shows it.
    rows[kSampledRows] = sampleCount - 1;
    return rows;
}

std::string ReportCellText(double value)
{
    if (!std::isfinite(value))
        return {};
    // A value no recording holds (a damaged sample) would print hundreds of
    // digits across the page: it is said instead.
    if (std::fabs(value) >= kLargestCellValue)
        return std::string(kTooLargeCellText);
    // Positive values get one more decimal than negative ones, so 1.23456 and -1.2345 both take
    // seven characters.
    return value >= 0 ? PrintfText("%.5f", value) : PrintfText("%.4f", value);
}

std::vector<std::string> TableHeaderTexts(std::optional<ExperimentKind> kind)
{
    // An empty kind compares unequal to both kinds and falls through to the fitted columns.
    if (kind == ExperimentKind::MomentumConservation)
        return {"时间", "球1动量", "球2动量", "系统动量"};
    if (kind == ExperimentKind::EnergyConservation)
        return {"时间", "测量位移", "动能", "势能", "机械能"};
    return {"时间", "测量位移", "拟合位移", "速度", "加速度"};
}

PageLayout LayoutPage(const Rect& pageRect, bool printing, const PageHeader& header, int columns)
{
    PageLayout layout;
    layout.metrics = ComputePageMetrics(pageRect, printing);
    const PageMetrics& metrics = layout.metrics;
    const int gap = metrics.gap;
    // Copies the header's fields into the PageHeader base of the layout.
    static_cast<PageHeader&>(layout) = header;

    Rect& table = layout.table;
    // Rect fields are left, top, right, bottom; with width 4960 and margin 248, the table's right
    // edge is 248 + 4464 / 3 = 1736.
    table = {metrics.margin, header.tableTop,
             metrics.margin + (pageRect.width() - 2 * metrics.margin) / kTableShare,
             pageRect.height() - metrics.bottomMargin};
    // Integer division leaves up to 41 pixels unused at the table's bottom.
    layout.rowHeight = table.height() / kGridRows;
    if (columns > 0)
        layout.columnWidth = static_cast<int>(table.width() / static_cast<double>(columns) + 0.5);

    const int chartLeft = table.right + 6 * gap;
    const int chartRight = pageRect.right - metrics.margin;
    const int chartGaps = printing ? kPrinterChartGaps : kScreenChartGaps;
    // The three charts plus two spacings of 4 gaps take 3·chartHeight + 8 gaps, and the footer
    // starts 3 gaps lower. That leaves 6 gaps of the table's height for the footer on a printer
    // page, 9 on the screen.
    const int chartHeight = (table.height() - chartGaps * gap) / kCharts;
    int top = table.top;
    for (Rect& chart : layout.charts) {
        chart = {chartLeft, top, chartRight, top + chartHeight};
        top = chart.bottom + 4 * gap;
    }
    // The value numbers sit in the six-gap strip between the table and the charts.
    layout.numbersX = table.right + gap;
    layout.footerTop = layout.charts[kCharts - 1].bottom + 3 * gap;
    return layout;
}

PageLayout RenderPage(const Rect& pageRect, Surface& surface, bool printing,
                      const ReportPageData& data)
{
    // The header needs only the metrics, whereas LayoutPage needs the header's measured tableTop,
    // so the metrics are computed here and again inside LayoutPage from the same inputs.
    const PageHeader header =
        PaintHeader(pageRect, surface, ComputePageMetrics(pageRect, printing), data);
    // The kind decides the table's columns and the charts, from the record
    // itself rather than from the texts shown.
    const std::optional<ExperimentKind> kind = kindOf(data.record);
    const std::vector<std::string> headerTexts = TableHeaderTexts(kind);
    const PageLayout layout =
        LayoutPage(pageRect, printing, header, static_cast<int>(headerTexts.size()));
    // One usable count serves both the table's sample rows and the charts.
    const int count = UsableSampleCount(data.record);
    PaintSampleTable(surface, printing, layout, headerTexts, data.cells, count);
    PaintReportCharts({pageRect, surface, printing, layout}, data, kind, count);
    PaintFooter(pageRect, surface, layout, data.record);
    return layout;
}

} // namespace quendral
