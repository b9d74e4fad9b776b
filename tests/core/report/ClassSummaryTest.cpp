/*
 * These tests check the one-row-per-file class summary and its CSV text. Records of known motion
 * from testing::MakeRecord go through PrepareReportContent and SummaryRow, and their cells are
 * read back by SummaryColumn index. ExpectRow holds the shared rule: each figure column from Speed
 * to RSquared either matches its case, exactly or as any number, or is empty, and the last column
 * holds the notice. Other tests cover the pendulum's period and gravity, notices for unmeasured or
 * poorly fitted figures, and FormatSummaryCsv's GBK bytes, quoting, CRLF endings and cells that
 * would otherwise become formulas.
 */
#include "core/report/ClassSummary.h"

#include "TestRecords.h"
#include "core/analysis/FitTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace quendral {
namespace {

using Column = SummaryColumn;

// at() throws when the row is shorter than the column's index, instead of reading past the end.
std::string Cell(const std::vector<GbkText>& row, Column column)
{
    return ToUtf8(row.at(static_cast<std::size_t>(column)));
}

// Each call fits with a fresh FitResults and the same file name, so a row depends only on its
// record.
std::vector<GbkText> RowOf(const ExperimentRecord& record)
{
    FitResults results;
    return SummaryRow("VelocityData.txt", record, PrepareReportContent(record, results));
}

// The first column of the figures, the last one and every one between.
constexpr int kFirstFigure = static_cast<int>(Column::Speed);
// The bound is inclusive: ExpectRow's loop runs up to and including RSquared.
constexpr int kLastFigure = static_cast<int>(Column::RSquared);

// A figure as the table writes one: "%f" or "%.8f", never a word.
bool IsNumber(const std::string& cell)
{
    // A cell is a number only when stod consumes all of it and it holds a decimal point, so "1",
    // "1.5s" or a notice text fail.
    std::size_t used = 0;
    try {
        std::stod(cell, &used);
    } catch (const std::exception&) {
        // stod throws when no number starts the text and when the value overflows; both count as
        // no number.
        return false;
    }
    return used == cell.size() && cell.find('.') != std::string::npos;
}

// Leaving notice out of a case means the last column must be empty.
struct KindCase {
    const char* name;
    ExperimentRecord record;
    /// The figures the row must show ("<any>": some number); every other
    /// figure cell is empty.
    std::map<Column, std::string> figures;
    /// The last column, why figures are missing or poor.
    std::string notice = {};
};

void ExpectRow(const KindCase& c)
{
    const std::vector<GbkText> row = RowOf(c.record);
    // The size check runs first, because every lookup below assumes a full row.
    ASSERT_EQ(row.size(), SummaryHeader().size()) << c.name;
    EXPECT_EQ(Cell(row, Column::FileName), "VelocityData.txt") << c.name;
    EXPECT_EQ(row[static_cast<std::size_t>(Column::ExperimentName)], c.record.experimentName)
        << c.name;
    // Figure columns missing from figures must be "", "<any>" only needs IsNumber, and any other
    // text must match exactly.
    for (int i = kFirstFigure; i <= kLastFigure; ++i) {
        const auto column = static_cast<Column>(i);
        const auto expected = c.figures.find(column);
        const std::string cell = Cell(row, column);
        if (expected == c.figures.end())
            EXPECT_EQ(cell, "") << c.name << " column " << i;
        else if (expected->second == "<any>")
            EXPECT_TRUE(IsNumber(cell)) << c.name << " column " << i << ": " << cell;
        else
            EXPECT_EQ(cell, expected->second) << c.name << " column " << i;
    }
    EXPECT_EQ(Cell(row, Column::FitNotice), c.notice) << c.name;
}

ExperimentRecord Exact(const char* kind, int count, double step,
                       const std::function<double(double)>& s)
{
    return testing::MakeRecord(kind, count, step, s);
}

TEST(ClassSummary, EachKindFillsItsOwnCells)
{
    // s = 1 - 0.6t² has an acceleration of magnitude 1.2, and against the rail's 1.25 it differs
    // by 0.05 / 1.25 = 4%, the expected AccelerationDifference.
    ExperimentRecord newton =
        Exact("牛顿第二定律实验", 100, 0.01, [](double t) { return 1.0 - 0.6 * t * t; });
    newton.railAngle = std::asin(1.25 / 9.8); // g·sin θ = 1.25 m/s²
    newton.ballMass1 = 2000;
    // Falling 0.441 m in 0.3 s: the ball ends at the lowest point, so the
    // scaled potential energy is m·g·h and the mechanical energy is constant.
    ExperimentRecord energy =
        Exact("能量守恒定律实验", 31, 0.01, [](double t) { return 0.441 - 4.9 * t * t; });
    // With a mass given, EnergySpread is filled; the no-mass case in a later test leaves it empty
    // and names kNoMassText.
    energy.ballMass1 = 2000;
    // Ball 1 moves at 0.3 until t = 1 and then stops, and ball 2 rests until t = 1 and then moves
    // at 0.3; with equal masses the momentum before and after is the same.
    ExperimentRecord collision = testing::MakeRecord(
        "动量守恒定律实验", 200, 0.01, [](double t) { return t < 1.0 ? 0.1 + 0.3 * t : 0.4; },
        [](double t) { return t < 1.0 ? 0.5 : 0.5 + 0.3 * (t - 1.0); });
    collision.halfCount = 100;
    collision.ballMass1 = 2000;
    collision.ballMass2 = 2000;

    // Exact formulas fix each figure: 0.02 + 0.5t gives speed 0.5, 0.5t - 0.2t² gives acceleration
    // -0.4, and 4.9t² gives gravity 9.8 with zero uncertainty.
    const KindCase cases[] = {
        {"uniform",
         Exact("匀速直线运动实验", 50, 0.02, [](double t) { return 0.02 + 0.5 * t; }),
         {{Column::Speed, "0.500000"}, {Column::RSquared, "1.00000000"}}},
        {"decelerated",
         Exact("匀减速直线运动实验", 50, 0.02, [](double t) { return 0.5 * t - 0.2 * t * t; }),
         {{Column::Acceleration, "-0.400000"}, {Column::RSquared, "1.00000000"}}},
        {"free fall",
         Exact("自由落体运动实验", 50, 0.005, [](double t) { return 4.9 * t * t; }),
         {{Column::Gravity, "9.800000"},
          {Column::GravityUncertainty, "0.000000"},
          {Column::RSquared, "1.00000000"}}},
        {"newton",
         newton,
         {{Column::MeasuredAcceleration, "1.200000"},
          {Column::RailAcceleration, "1.250000"},
          {Column::AccelerationDifference, "4.000000"},
          {Column::Verdict, "上述两种力相差:4.000000%,基本验证了牛顿第二定律F=ma"},
          {Column::RSquared, "1.00000000"}}},
        {"energy", energy, {{Column::EnergySpread, "0.000000"}, {Column::RSquared, "1.00000000"}}},
        // Ball 1 hands its 0.006 kg·m/s over to ball 2: no change, no R².
        {"collision",
         collision,
         {{Column::CollisionTime, "<any>"},
          {Column::MomentumBefore, "0.006000"},
          {Column::MomentumAfter, "0.006000"},
          {Column::MomentumChange, "<any>"}}},
    };
    for (const KindCase& c : cases)
        ExpectRow(c);
}

TEST(ClassSummary, PendulumRowCarriesGravityItsUncertaintyAndPeriod)
{
    // 6.2831852 × 0.5 is about π, so the period is 2 s, and 2000 samples at 0.01 s cover about ten
    // swings.
    ExperimentRecord record = Exact("单摆运动实验", 2000, 0.01, [](double t) {
        return 0.2 + 0.05 * std::sin(6.2831852 * 0.5 * t + 1.0);
    });
    // With T = 2 s, 4π²L/T² equals π²L, which is about 9.80 for L = 0.993 m.
    record.pendulumLength = 99300;
    const std::vector<GbkText> row = RowOf(record);
    EXPECT_EQ(Cell(row, Column::FitMethod), "正弦拟合");
    EXPECT_NEAR(std::stod(Cell(row, Column::Period)), 2.0, 0.01);
    EXPECT_NEAR(std::stod(Cell(row, Column::Gravity)), 9.8, 0.05);
    // Unlike free fall's 0.000000, the pendulum's uncertainty must be strictly positive, yet below
    // 0.05.
    const double u = std::stod(Cell(row, Column::GravityUncertainty));
    EXPECT_GT(u, 0.0);
    EXPECT_LT(u, 0.05);
    EXPECT_EQ(Cell(row, Column::Acceleration), "");
}

// A figure that was not measured leaves its cell empty, never a notice or a
// made-up 0; why stands in the last column alone: the fit's notice when the
// fit failed, the missing parameter when the fit was made.
TEST(ClassSummary, FiguresNotMeasuredAreEmptyAndSaidInTheNotice)
{
    // A position that never changes gives no motion, so fits fail and no period is found.
    const auto flat = [](double) { return 0.25; };
    const auto swing = [](double t) {
        return 0.2 + 0.05 * std::sin(2 * std::numbers::pi * 0.5 * t + 1.0);
    };
    // The record is taken by value, so collision stays unchanged for each case.
    const auto collide = [](ExperimentRecord record, int mass1, int mass2) {
        record.halfCount = 100;
        record.ballMass1 = mass1;
        record.ballMass2 = mass2;
        return record;
    };
    const ExperimentRecord collision = testing::MakeRecord(
        "动量守恒定律实验", 200, 0.01, [](double t) { return t < 1.0 ? 0.1 + 0.3 * t : 0.4; },
        [](double t) { return t < 1.0 ? 0.5 : 0.5 + 0.3 * (t - 1.0); });
    const std::string failed(kFitFailedText);

    // The zero-sample case expects neither figures nor a notice, unlike the one- and two-sample
    // cases, whose failed fit is named.
    const KindCase cases[] = {
        // The fit could not be made: nothing of the kind was measured.
        {"uniform, one sample", Exact("匀速直线运动实验", 1, 0.01, flat), {}, failed},
        {"accelerated, two samples", Exact("匀加速直线运动实验", 2, 0.01, flat), {}, failed},
        {"free fall, two samples", Exact("自由落体运动实验", 2, 0.01, flat), {}, failed},
        {"pendulum, no period",
         Exact("单摆运动实验", 300, 0.01, flat),
         {},
         std::string(kNoPeriodText)},
        {"collision, no motion", Exact("动量守恒定律实验", 12, 0.01, flat), {}, failed},
        {"newton, two samples", Exact("牛顿第二定律实验", 2, 0.01, flat), {}, failed},
        {"energy, two samples", Exact("能量守恒定律实验", 2, 0.01, flat), {}, failed},
        {"uniform, no samples", Exact("匀速直线运动实验", 0, 0.01, flat), {}},
        // Measured, but a parameter the figure needs is not given.
        {"pendulum, no length",
         Exact("单摆运动实验", 2000, 0.01, swing),
         {{Column::Period, "<any>"}, {Column::RSquared, "<any>"}},
         std::string(kNoLengthText)},
        {"collision, no masses",
         collide(collision, 0, 0),
         {{Column::CollisionTime, "<any>"}},
         std::string(kNoMassesText)},
        {"collision, ball 2's mass missing",
         collide(collision, 2000, 0),
         {{Column::CollisionTime, "<any>"}},
         std::string(kNoMassesText)},
        {"energy, no mass",
         Exact("能量守恒定律实验", 31, 0.01, [](double t) { return 0.441 - 4.9 * t * t; }),
         {{Column::RSquared, "1.00000000"}},
         std::string(kNoMassText)},
    };
    for (const KindCase& c : cases)
        ExpectRow(c);
}

// 400 samples at 0.01 s cover four full sine periods, which a straight line fits poorly.
TEST(ClassSummary, PoorFitsAreMarked)
{
    // A swing read as a uniform motion explains almost nothing of it.
    const auto swing = [](double t) { return 0.3 + 0.1 * std::sin(2 * std::numbers::pi * t); };
    const std::vector<GbkText> poor = RowOf(Exact("匀速直线运动实验", 400, 0.01, swing));
    // rfind(prefix, 0) == 0 tests that the notice starts with the poor-fit mark; the R² value
    // after it is not checked.
    EXPECT_EQ(Cell(poor, Column::FitNotice).rfind("拟合较差 R^2=", 0), 0u)
        << Cell(poor, Column::FitNotice);
    const std::vector<GbkText> good =
        RowOf(Exact("匀速直线运动实验", 10, 0.1, [](double t) { return 0.1 * t; }));
    EXPECT_EQ(Cell(good, Column::FitNotice), "");
    const std::vector<GbkText> failed =
        RowOf(Exact("单摆运动实验", 300, 0.01, [](double) { return 0.25; }));
    // A failed pendulum fit shows its own no-period text, not a poor-fit mark.
    EXPECT_EQ(Cell(failed, Column::FitNotice), kNoPeriodText);
}

TEST(ClassSummary, CsvIsGbkWithQuotedFieldsAndCrLf)
{
    ExperimentRecord record = Exact("匀速直线运动实验", 10, 0.1, [](double t) { return 0.1 * t; });
    record.school = GbkText::FromUtf8("临江市第一中学");
    record.students = GbkText::FromUtf8("王,李");
    record.teacher = GbkText::FromUtf8("\"周\"老师");
    const std::string csv = FormatSummaryCsv({RowOf(record)});

    const std::string header = GbkText::FromUtf8("文件名,学校,班级,指导教师,实验同学,").bytes();
    ASSERT_EQ(csv.compare(0, header.size(), header), 0);
    const std::size_t firstEnd = csv.find("\r\n");
    ASSERT_NE(firstEnd, std::string::npos);
    const std::string lastHeading = GbkText::FromUtf8(",R^2,拟合提示\r\n").bytes();
    // The compared bytes end just after the first CRLF, so the header must close with the R² and
    // notice headings.
    EXPECT_EQ(csv.substr(firstEnd + 2 - lastHeading.size(), lastHeading.size()), lastHeading);
    const std::string row = csv.substr(firstEnd + 2);
    EXPECT_EQ(row.substr(row.size() - 2), "\r\n");
    // Exactly two line feeds, one ending the header and one ending the row, show that no field
    // inserted a line break.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2);
    // The empty class gives ",,", a field holding quotes is quoted with its quotes doubled, and a
    // field holding a comma is quoted.
    EXPECT_NE(row.find(GbkText::FromUtf8(",临江市第一中学,,\"\"\"周\"\"老师\",\"王,李\",").bytes()),
              std::string::npos);
}

// Header texts copied from data files must never become live formulas when
// the table is opened in a spreadsheet; numbers stay numbers.
TEST(ClassSummary, CellsThatWouldBeFormulasAreWrittenAsText)
{
    // A cell starting with =, +, -, @, a tab or \r gets a leading apostrophe unless the whole cell
    // is a number, so "-" and "-inf" are prefixed while "-12." is not, and a cell holding a quote
    // or \r is quoted after the apostrophe is added.
    const struct {
        std::string cell;
        std::string written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+1", "'+1+1"},
        {"-1+1", "'-1+1"},
        {"@SUM(1)", "'@SUM(1)"},
        {"\tcmd", "'\tcmd"},
        {"\r=1", "\"'\r=1\""},
        {"-", "'-"},
        {"-inf", "'-inf"},
        {"-0.5", "-0.5"},
        {"+3.25e-4", "+3.25e-4"},
        {"-12.", "-12."},
        {"0.123456", "0.123456"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // The second cell "x" marks where the first field ends.
        const std::string csv = FormatSummaryCsv({{GbkText(c.cell), GbkText("x")}});
        // The row under test starts after the header's CRLF.
        const std::size_t start = csv.find("\r\n") + 2;
        EXPECT_EQ(csv.substr(start), c.written + ",x\r\n");
    }
}

} // namespace
} // namespace quendral
