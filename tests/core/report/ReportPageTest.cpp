/*
 * Checks the report page: which samples fill the 41 table rows, how cell values are formatted, the
 * size and position metrics for screen and printer, and where the layout puts the table, charts
 * and footer. It then renders whole pages onto a RecordingSurface and finds texts and shapes
 * there. PageFixture supplies a record, texts and fits. Its table cells stay empty until FillTable
 * runs, so a test can render either before or after the list is filled.
 */
#include "core/report/ReportPage.h"
#include "core/report/PreviewGeometry.h"
#include "core/report/ReportPrimitives.h"

#include "TestRecords.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <algorithm>
#include <cmath>

namespace quendral {
namespace {

using Kind = RecordedOp::Kind;
using testing::MakeRecord;

constexpr Colour kMagenta = Rgb(255, 0, 255);
const Rect kScreenPage{0, 0, 576, 768};

// TableSampleRows(n) gives 41 entries. Rows 0–39 take every step-th sample, with step = n/40
// rounded half up and at least 1. Row 40 always holds the last sample, and −1 marks an empty row.
// For n = 100 the step is 3, so row 33 is sample 99 and row 34 is empty. For n = 500 the step is
// 13, so row 39 would be 507 and stays empty. For n = 60 the step is 2, so row 30 would be 60 and
// is empty.
TEST(TableSampleRows, FortySampledRowsAndTheLast)
{
    struct Case {
        int n;
        std::vector<std::pair<int, int>> rows; // (row, sample), −1 for empty
    };
    const Case cases[] = {
        {30, {{0, 0}, {29, 29}, {30, -1}, {39, -1}, {40, 29}}},
        {41, {{0, 0}, {39, 39}, {40, 40}}},
        {100, {{1, 3}, {33, 99}, {34, -1}, {39, -1}, {40, 99}}},
        {500, {{1, 13}, {38, 494}, {39, -1}, {40, 499}}},
        {59, {{1, 1}, {39, 39}, {40, 58}}},
        {60, {{1, 2}, {29, 58}, {30, -1}, {40, 59}}},
        {1, {{0, 0}, {1, -1}, {40, 0}}},
        {0, {{0, -1}, {40, -1}}},
        {-5, {{0, -1}, {40, -1}}},
    };
    for (const Case& c : cases) {
        const auto rows = TableSampleRows(c.n);
        for (const auto& [row, sample] : c.rows)
            EXPECT_EQ(rows[row], sample) << "n=" << c.n << " row " << row;
    }
}

// Values from zero up get five decimals and negatives get four, so 0.12346 and −0.1235 are both
// seven characters. Non-finite values give an empty cell. Any magnitude from 1e6 up becomes "过大"
// instead of a long number.
TEST(ReportCellText, FiveDecimalsFromZeroUpFourBelow)
{
    EXPECT_EQ(ReportCellText(0.1234567), "0.12346");
    EXPECT_EQ(ReportCellText(-0.1234567), "-0.1235");
    EXPECT_EQ(ReportCellText(0.0), "0.00000");
    EXPECT_EQ(ReportCellText(12.5), "12.50000");
    for (const double value : {NAN, INFINITY, -INFINITY})
        EXPECT_EQ(ReportCellText(value), "") << value;
    // A damaged sample's value is said, not printed as hundreds of digits.
    EXPECT_EQ(ReportCellText(999999.0), "999999.00000");
    EXPECT_EQ(ReportCellText(-999999.0), "-999999.0000");
    for (const double value : {1e6, -1e6, 0x1p999, -DBL_MAX})
        EXPECT_EQ(ReportCellText(value), "过大") << value;
}

TEST(PageMetrics, PrinterAndScreenProportions)
{
    // The screen page is 576 × 768.
    const PageMetrics screen = ComputePageMetrics(kScreenPage, false);
    EXPECT_EQ(screen.titleSize, 144);
    EXPECT_EQ(screen.textSize, 96);
    EXPECT_EQ(screen.smallSize, 57);
    EXPECT_EQ(screen.margin, 57);
    EXPECT_EQ(screen.titleTop, 38);
    EXPECT_EQ(screen.bottomMargin, 19);
    EXPECT_EQ(screen.gap, 8);

    // This printer page starts at −100, so its width is 5100. The later layout cases take margins
    // and thirds from that width, not from the right edge of 5000.
    const PageMetrics printer = ComputePageMetrics({-100, 0, 5000, 7000}, true);
    EXPECT_EQ(printer.titleSize, 350);
    EXPECT_EQ(printer.textSize, 233);
    EXPECT_EQ(printer.smallSize, 175);
    EXPECT_EQ(printer.margin, 255);
    EXPECT_EQ(printer.titleTop, 233);
    EXPECT_EQ(printer.bottomMargin, 350);
    EXPECT_EQ(printer.gap, 50);
}

// Screen worked through: the table runs from 57 to 57 + (576 − 114) / 3 = 211, and from tableTop
// to 768 − 19 = 749. Rows are 599 / 42 = 14 high. Charts run from 211 + 6·8 = 259 to 576 − 57 =
// 519, each (599 − 20·8) / 3 = 146 high and 4·8 apart. The footer sits at 652 + 3·8 = 676. The
// printer uses 17 gaps, so charts are (5650 − 850) / 3 = 1600 high.
TEST(LayoutPage, TableInTheLeftThirdChartsBesideItFooterUnder)
{
    struct Case {
        const char* name;
        Rect page;
        bool printing;
        int tableTop;
        int columns;
        Rect table;
        int rowHeight;
        int columnWidth;
        std::array<Rect, 3> charts;
        int numbersX;
        int footerTop;
    };
    const Case cases[] = {
        {"screen, five columns",
         kScreenPage,
         false,
         150,
         5,
         {57, 150, 211, 749},
         14, // 599 / 42
         31, // 154 / 5 = 30.8
         {Rect{259, 150, 519, 296}, Rect{259, 328, 519, 474}, Rect{259, 506, 519, 652}},
         219,
         676},
        {"screen, four columns round half up",
         kScreenPage,
         false,
         150,
         4,
         {57, 150, 211, 749},
         14,
         39, // 154 / 4 = 38.5
         {Rect{259, 150, 519, 296}, Rect{259, 328, 519, 474}, Rect{259, 506, 519, 652}},
         219,
         676},
        {"printer page left of zero",
         {-100, 0, 5000, 7000},
         true,
         1000,
         5,
         {255, 1000, 1785, 6650},
         134,
         306,
         {Rect{2085, 1000, 4745, 2600}, Rect{2085, 2800, 4745, 4400}, Rect{2085, 4600, 4745, 6200}},
         1835,
         6350},
        {"no columns",
         kScreenPage,
         false,
         150,
         0,
         {57, 150, 211, 749},
         14,
         0,
         {Rect{259, 150, 519, 296}, Rect{259, 328, 519, 474}, Rect{259, 506, 519, 652}},
         219,
         676},
    };
    for (const Case& c : cases) {
        // infoRow2 and column2 come straight from the header's third and fifth values. The other
        // header values only feed the table's top.
        const PageHeader header{40, 50, 60, 70, 80, c.tableTop};
        const PageLayout layout = LayoutPage(c.page, c.printing, header, c.columns);
        EXPECT_EQ(layout.table, c.table) << c.name;
        EXPECT_EQ(layout.rowHeight, c.rowHeight) << c.name;
        EXPECT_EQ(layout.columnWidth, c.columnWidth) << c.name;
        EXPECT_EQ(layout.charts, c.charts) << c.name;
        EXPECT_EQ(layout.numbersX, c.numbersX) << c.name;
        EXPECT_EQ(layout.footerTop, c.footerTop) << c.name;
        EXPECT_EQ(layout.infoRow2, 60) << c.name;
        EXPECT_EQ(layout.column2, 80) << c.name;
    }
}

// The fixture holds a record with school, teacher, class, students, date, time and both ball
// masses set. It also holds report texts, a parabola fit, and table cells that stay empty until
// FillTable runs.
struct PageFixture {
    ExperimentRecord record;
    ReportTexts texts;
    FitResults fits;
    TableCells cells;

    explicit PageFixture(ExperimentRecord loaded) : record(std::move(loaded))
    {
        record.school = GbkText::FromUtf8("第一中学");
        record.teacher = GbkText::FromUtf8("王老师");
        record.className = GbkText::FromUtf8("高一(3)班");
        record.students = GbkText::FromUtf8("李明");
        record.testDate = GbkText::FromUtf8("2024-05-10");
        record.testTime = GbkText::FromUtf8("10:30:15");
        record.ballMass1 = 3300;
        record.ballMass2 = 6400;
        texts.experimentName = ToUtf8(record.experimentName);
        texts.fitMethod = "抛物线拟合";
        texts.ballSummary = "实验球:钢球20.00mm/33.00g";
        texts.formulaS = "S=0.1";
        texts.formulaV = "V=0.2";
        texts.formulaA = "a=0.3";
        fits.parabola = ParabolaFit{0.0, 0.5, 0.25, false};
    }

    // This builds the cells from a ResultList over the record, the fits and the fit method's name.
    // It uses the list's full row count.
    void FillTable()
    {
        const ResultList list(record, fits, texts.fitMethod);
        cells = TableCells::FromList(list, list.rowCount());
    }

    PageLayout Render(RecordingSurface& surface, const Rect& page, bool printing) const
    {
        return RenderPage(page, surface, printing, {texts, cells, record, fits});
    }
};

// When the text is missing, a dummy op at (−1, −1) is returned so the caller's comparisons fail
// instead of reading from an empty vector.
RecordedOp OnlyText(const RecordingSurface& surface, std::string_view text)
{
    const auto found = surface.TextsEqual(text);
    EXPECT_EQ(found.size(), 1u) << text;
    if (found.empty()) {
        RecordedOp none;
        none.points = {Point{-1, -1}};
        return none;
    }
    return found.front();
}

TEST(RenderPage, TitleInformationBlockTableChartsAndFooterOnScreen)
{
    PageFixture f(MakeRecord("自由落体运动实验", 100, 0.01, [](double t) { return 0.5 * t; }));
    f.FillTable();
    RecordingSurface surface;
    const PageLayout layout = f.Render(surface, kScreenPage, false);
    const int gap = layout.metrics.gap;

    // Title: 13 characters of 18 pixels centred on 576, underlined 20 below.
    const RecordedOp title = OnlyText(surface, "第一中学动力学物理实验报告");
    // The title is 13 × 18 = 234 pixels wide, so it starts at (576 − 234) / 2 = 171.
    EXPECT_EQ(title.points[0], (Point{(576 - 13 * 18) / 2, 38}));
    EXPECT_EQ(title.font.face, "黑体");
    EXPECT_EQ(title.colour, Rgb(0, 0, 255));
    EXPECT_EQ(layout.titleBottom, 38 + 20);
    EXPECT_EQ(layout.infoRow1, layout.titleBottom + 2 * gap);

    // Row 1: label, name right after it, the ball summary without "实验球:".
    const RecordedOp label = OnlyText(surface, "实验项目：");
    EXPECT_EQ(label.points[0], (Point{57, layout.infoRow1}));
    const RecordedOp name = OnlyText(surface, "自由落体运动实验");
    // The label "实验项目：" is five characters of 12 pixels, so the name starts at 57 + 60. The
    // eight-character name then sets column2, and the ball label adds four 6-pixel spaces and four
    // 12-pixel characters.
    EXPECT_EQ(name.points[0], (Point{57 + 5 * 12, layout.infoRow1}));
    EXPECT_EQ(name.colour, kMagenta);
    EXPECT_EQ(layout.column2, 57 + 5 * 12 + 8 * 12);
    const RecordedOp ballLabel = OnlyText(surface, "    实验球：");
    EXPECT_EQ(ballLabel.points[0].x, layout.column2);
    EXPECT_EQ(OnlyText(surface, "钢球20.00mm/33.00g").points[0].x, layout.column2 + 4 * 6 + 4 * 12);
    // Text height 12, underlined: the next row 13 + gap lower.
    EXPECT_EQ(layout.infoRow2, layout.infoRow1 + 13 + gap);
    EXPECT_EQ(OnlyText(surface, "    数据拟合方法：").points[0],
              (Point{layout.column2, layout.infoRow2}));
    EXPECT_EQ(OnlyText(surface, "王老师").points[0].y, layout.infoRow2);
    EXPECT_EQ(OnlyText(surface, "部分实验数据(单位为米、秒)").points[0],
              (Point{57, layout.infoRow3}));

    // The table in the left third, down to the bottom margin.
    EXPECT_EQ(layout.table, (Rect{57, layout.infoRow3 + 12 + gap, 57 + (576 - 114) / 3, 768 - 19}));
    EXPECT_EQ(layout.rowHeight, layout.table.height() / 42);
    EXPECT_EQ(layout.columnWidth, 31); // 154 / 5 = 30.8, rounded

    // Step 3 (100/40 rounded): row 33 and row 40 both show the last sample;
    // samples 1, 2, 4 are not shown.
    EXPECT_EQ(surface.TextsEqual("0.99000").size(), 2u);
    EXPECT_EQ(surface.TextsEqual("0.03000").size(), 2u); // time of 3, displacement of 6
    EXPECT_EQ(surface.TextsEqual("0.01000").size(), 0u);
    EXPECT_EQ(surface.TextsEqual("0.02000").size(), 0u);

    // Charts right of the table, three of equal height.
    const int chartHeight = (layout.table.height() - 20 * gap) / 3;
    EXPECT_EQ(layout.charts[0],
              (Rect{211 + 6 * gap, layout.table.top, 576 - 57, layout.table.top + chartHeight}));
    EXPECT_EQ(layout.charts[1].top, layout.charts[0].bottom + 4 * gap);
    EXPECT_EQ(layout.charts[2].top, layout.charts[1].bottom + 4 * gap);
    EXPECT_EQ(layout.numbersX, 211 + gap);
    EXPECT_EQ(OnlyText(surface, "位移--时间函数").points[0],
              (Point{layout.charts[0].left + 13 * gap, layout.charts[0].top}));
    EXPECT_EQ(OnlyText(surface, "拟合公式: V=0.2").points[0].x, layout.charts[1].left + 2 * gap);
    EXPECT_EQ(OnlyText(surface, "拟合公式: a=0.3").points[0].x, layout.charts[2].left + 2 * gap);
    // Measured and fitted displacement, velocity, acceleration.
    EXPECT_EQ(surface.OpsOf(Kind::Polyline).size(), 4u);

    // Footer under the charts.
    const RecordedOp date = OnlyText(surface, "日期时间：");
    EXPECT_EQ(date.points[0], (Point{layout.charts[0].left, layout.charts[2].bottom + 3 * gap}));
    EXPECT_EQ(OnlyText(surface, "2024-05-10  10:30:15").colour, kMagenta);
    EXPECT_EQ(OnlyText(surface, "实验同学：").points[0].y, date.points[0].y + 13 + gap);
    EXPECT_EQ(surface.TextsEqual("高一(3)班 李明").size(), 1u);
}

TEST(RenderPage, WithoutSamplesOnlyTheFrameOfTheFirstChart)
{
    // With no samples, nothing is plotted and only the first chart's frame and axis label are
    // drawn. The table keeps its header row.
    ExperimentRecord empty;
    empty.experimentName = KindName(ExperimentKind::FreeFall);
    PageFixture f(empty);
    RecordingSurface surface;
    f.Render(surface, kScreenPage, false);
    EXPECT_TRUE(surface.OpsOf(Kind::Polyline).empty());
    EXPECT_EQ(surface.OpsOf(Kind::FillRect).size(), 2u);
    EXPECT_EQ(surface.TextsEqual("位移S(米)").size(), 1u);
    EXPECT_EQ(surface.TextsEqual("速度V(米/秒)").size(), 0u);
    EXPECT_EQ(surface.TextsEqual("实验同学：").size(), 1u);
    // The header row only: no number in the table.
    EXPECT_EQ(surface.TextsEqual("0.00000").size(), 0u);
    EXPECT_EQ(surface.TextsEqual("测量位移").size(), 1u);
}

TEST(RenderPage, PreviewBeforeTheListIsFilledReadsMissingCellsAsZero)
{
    // Ten samples give step 1: rows 0–9 and row 40 make 11 rows. Their five cells read as zero
    // because FillTable was not called.
    PageFixture f(MakeRecord("其他实验", 10, 0.1, [](double t) { return 0.2 + t; }));
    RecordingSurface surface;
    f.Render(surface, kScreenPage, false);
    // Ten sampled rows and the last sample, five zero cells each.
    EXPECT_EQ(surface.TextsEqual("0.00000").size(), 11u * 5);
}

TEST(RenderPage, PrinterPageKeepsPositionsFromZeroAndTheRightEdgeFromThePage)
{
    PageFixture f(MakeRecord("匀加速直线运动实验", 50, 0.02, [](double t) { return t * t; }));
    f.FillTable();
    RecordingSurface surface;
    // At 300 pixels per inch, font heights come from PointFontHeight. The title width is 13
    // characters of twice half that height.
    surface.SetPixelsPerInch(300);
    const PageLayout layout = f.Render(surface, {-100, 0, 5000, 7000}, true);
    EXPECT_EQ(OnlyText(surface, "实验项目：").points[0].x, 255);
    EXPECT_EQ(layout.charts[0].right, 5000 - 255);
    // Positions start from zero plus the 255 margin, not from −100. The right edge still comes
    // from the page: charts end at 5000 − 255.
    EXPECT_EQ(layout.table.right, 255 + (5100 - 510) / 3);
    const RecordedOp title = OnlyText(surface, "第一中学动力学物理实验报告");
    const int titleWidth = 13 * 2 * (PointFontHeight(350, 300) / 2);
    EXPECT_EQ(title.points[0].x, (5100 - titleWidth) / 2);
    EXPECT_EQ(layout.charts[1].height(), (layout.table.height() - 17 * 50) / 3);
    // Thick outer borders of the table grids.
    const auto lines = surface.OpsOf(Kind::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const RecordedOp& op) { return op.pen.width == 4; }));
}

TEST(RenderPage, ThirdChartByKind)
{
    struct Case {
        const char* kind;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        std::size_t polylines;
    };
    // Newton's kind replaces the third chart with the diagram. Its slope text is −2·c2 = −2 × 0.25
    // = −0.5 from the fixture's fit. The energy chart adds three energy curves, giving six
    // polylines in all.
    const Case cases[] = {
        {"牛顿第二定律实验",
         {"牛顿第二定律验证示意图", "下滑加速度:-0.500000米/秒秒"},
         {"加速度--时间函数", "能量--时间函数"},
         3},
        {"能量守恒定律实验",
         {"能量--时间函数", "----动能", "----势能", "----机械能", "能量E(焦耳)"},
         {"加速度--时间函数", "拟合公式: a=0.3"},
         6},
        {"单摆运动实验",
         {"加速度--时间函数", "加速度a(米/秒秒)", "拟合公式: a=0.3"},
         {"能量--时间函数"},
         4},
    };
    for (const Case& c : cases) {
        PageFixture f(MakeRecord(c.kind, 60, 0.05, [](double t) { return 0.1 + t * t; }));
        f.FillTable();
        RecordingSurface surface;
        f.Render(surface, kScreenPage, false);
        for (const std::string& text : c.present)
            EXPECT_EQ(surface.TextsEqual(text).size(), 1u) << c.kind << ": " << text;
        for (const std::string& text : c.absent)
            EXPECT_EQ(surface.TextsEqual(text).size(), 0u) << c.kind << ": " << text;
        EXPECT_EQ(surface.OpsOf(Kind::Polyline).size(), c.polylines) << c.kind;
    }
}

TEST(RenderPage, ExtraTextUnderTheDisplacementFormula)
{
    PageFixture f(MakeRecord("单摆运动实验", 20, 0.05, [](double t) { return t; }));
    f.texts.extraText = "摆线长度:1000.00mm";
    f.FillTable();
    RecordingSurface surface;
    const PageLayout layout = f.Render(surface, kScreenPage, false);
    const RecordedOp formula = OnlyText(surface, "拟合公式: S=0.1");
    const RecordedOp extra = OnlyText(surface, "摆线长度:1000.00mm");
    // The extra text sits one small-text height (7) plus a gap under the formula, at the formula's
    // indent.
    EXPECT_EQ(extra.points[0], (Point{layout.charts[0].left + 2 * layout.metrics.gap,
                                      formula.points[0].y + 7 + layout.metrics.gap}));

    // A poor fit's notice goes under them, so that g is never printed alone.
    f.texts.fitNotice = "拟合较差 R²=-2.24";
    RecordingSurface noticed;
    f.Render(noticed, kScreenPage, false);
    const RecordedOp notice = OnlyText(noticed, "拟合较差 R²=-2.24");
    EXPECT_EQ(notice.points[0].x, extra.points[0].x);
    EXPECT_GT(notice.points[0].y, extra.points[0].y);
}

TEST(RenderPage, CollisionChartsSwitchEachBallAtItsOwnTimeAndMomentaAtTheLater)
{
    // The record has four samples at t = 0, 0.5, 1.0 and 1.5. Ball 1's velocity is 1.0 before 0.5
    // s and 0.2 after. Ball 2's is 0 before 1.2 s and 0.6 after. Momenta switch at the later time,
    // 1.2 s.
    PageFixture f(MakeRecord(
        "动量守恒定律实验", 4, 0.5, [](double t) { return t; }, [](double t) { return 1 - t; }));
    f.texts.ballSummary = "球1:A20.00g,球2:B15.00g";
    f.fits.ball1Before = ParabolaFit{0, 1.0, 0, false};
    f.fits.ball1After = ParabolaFit{0, 0.2, 0, false};
    f.fits.ball2Before = ParabolaFit{0, 0.0, 0, false};
    f.fits.ball2After = ParabolaFit{0, 0.6, 0, false};
    f.fits.collisionTime1 = 0.5;
    f.fits.collisionTime2 = 1.2;
    f.fits.collisionTime = 1.2;
    f.FillTable();
    RecordingSurface surface;
    f.Render(surface, kScreenPage, false);

    // A collision summary prints as it stands.
    EXPECT_EQ(surface.TextsEqual("球1:A20.00g,球2:B15.00g").size(), 1u);
    EXPECT_EQ(surface.TextsEqual("系统动量").size(), 1u);
    for (const char* legend : {"----实验球2测量数据", "----实验球2拟合数据", "----实验球1测量数据",
                               "----实验球1拟合数据", "----实验球1速度", "----实验球2速度",
                               "----实验球1动量", "----实验球2动量", "----系统动量"})
        EXPECT_EQ(surface.TextsEqual(legend).size(), 1u) << legend;

    // Chart 1: four curves; chart 2: ball 1, ball 2; chart 3: ball 1, ball 2, system.
    const auto lines = surface.OpsOf(Kind::Polyline);
    // The line order is chart 1's four curves (0–3), then the velocities (4, 5), then the momenta
    // (6–8) with the system last.
    ASSERT_EQ(lines.size(), 9u);
    const auto y = [&](std::size_t line, std::size_t sample) {
        return lines[line].points.at(sample).y;
    };
    // Velocity of ball 1 drops after 0.5 s; ball 2 stays until 1.2 s.
    EXPECT_LT(y(4, 1), y(4, 2));
    EXPECT_EQ(y(5, 1), y(5, 2));
    EXPECT_GT(y(5, 2), y(5, 3));
    // Momentum of ball 1 keeps its before value until 1.2 s.
    EXPECT_EQ(y(6, 1), y(6, 2));
    EXPECT_LT(y(6, 2), y(6, 3));
    EXPECT_EQ(lines[8].pen.colour, Rgb(255, 0, 0));
}

TEST(PreviewPlacement, PortraitWindowAsHighAsTheScreen)
{
    // The window is as high as the screen and three quarters as wide, centred: 768 · 0.75 = 576
    // and (1024 − 576) / 2 = 224. For 1280 × 1024 the window is 768 wide and starts at 256.
    const PreviewGeometry geometry = PreviewPlacement(1024, 768);
    EXPECT_EQ(geometry.window, (Rect{224, 0, 224 + 576, 768}));
    EXPECT_EQ(geometry.button, (Rect{511, 714, 571, 736}));

    EXPECT_EQ(PreviewPlacement(1280, 1024).window, (Rect{256, 0, 1024, 1024}));
    EXPECT_EQ(PreviewPlacement(1000, 1001).window.width(), 750); // 750.75 truncated
}

} // namespace
} // namespace quendral
