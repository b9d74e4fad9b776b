/*
 * Builds a class's results table for a spreadsheet. SummaryRow fills a Row of GBK cells, one per
 * SummaryColumn, from a report's record and fit output, and FormatSummaryCsv joins the heading and
 * such rows into comma-separated GBK text. KindCells chooses which figure columns a row gets from
 * the experiment kind, and it gathers any reason for a missing figure into FitNotice. EnergySpread
 * reads its values from the result list for the energy kind. AppendField quotes each field and
 * puts an apostrophe before any cell a spreadsheet would read as a formula.
 */
#include "core/report/ClassSummary.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/Collision.h"
#include "core/analysis/NewtonCheck.h"
#include "core/analysis/SineEstimate.h"
#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"
#include "core/report/ResultList.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quendral {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr double kPercent = 100.0;
// Between the fit's notice and a missing parameter in one cell.
constexpr std::string_view kNoticeSeparator = "；";
// The mechanical energy's column in the energy layout of the result list.
constexpr int kMechanicalEnergyColumn = 4;

using Column = SummaryColumn;

class Row {
public:
    // Every column starts as an empty cell, so a figure that is never written stays empty in the
    // table.
    Row() : m_cells(static_cast<std::size_t>(Column::Count)) {}

    void Text(Column column, const GbkText& text) { m_cells[Index(column)] = text; }
    void Text(Column column, std::string_view utf8) { Text(column, GbkText::FromUtf8(utf8)); }
    // A NaN or infinite value writes nothing and leaves the cell empty. EnergySpread's NaN for a
    // list without rows ends up this way.
    void Number(Column column, double value, const char* format = "%f")
    {
        if (std::isfinite(value))
            Text(column, PrintfText(format, value));
    }
    // Moves the cells out and leaves the Row moved-from, so SummaryRow calls it last.
    std::vector<GbkText> Take() { return std::move(m_cells); }

private:
    static std::size_t Index(Column column) { return static_cast<std::size_t>(column); }
    std::vector<GbkText> m_cells;
};

// Gives the spread as a percentage of the mean. For energies 10, 9 and 11, low is 9, high is 11
// and the mean is 30 / 3 = 10, which gives 100 · 2 / 10 = 20.
double EnergySpread(const ExperimentRecord& record, const ReportContent& content)
{
    const ResultList list(record, content.output.fits, content.output.texts.fitMethod);
    const int n = list.rowCount();
    if (n < 1)
        return NAN;
    // Low and high start at row 0's energy, so they are always real values. The loop then visits
    // row 0 again, which changes neither of them.
    double low = list.Value(0, kMechanicalEnergyColumn);
    double high = low;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double e = list.Value(i, kMechanicalEnergyColumn);
        low = std::min(low, e);
        high = std::max(high, e);
        sum += e;
    }
    return kPercent * (high - low) / (sum / n);
}

// GBK has no superscript two: the table writes R² as its heading does.
std::string SummaryNotice(std::string notice)
{
    constexpr std::string_view kSquared = "R²";
    // Searching resumes at the replaced position. The replacement "R^2" cannot match "R²" again,
    // so the loop ends.
    for (std::size_t at = notice.find(kSquared); at != std::string::npos;
         at = notice.find(kSquared, at))
        notice.replace(at, kSquared.size(), "R^2");
    return notice;
}

// The kind's figures that were measured, each in its own column; a figure
// that was not stays empty, and FitNotice says why: the fit's notice, then
// the record's missing parameter. A failed fit measured nothing, so no
// parameter is named for it.
void KindCells(Row& row, const ExperimentRecord& record, const ReportContent& content)
{
    const FitQuality& quality = content.output.quality;
    const FitResults& fits = content.output.fits;
    std::string notice = FitNoticeText(quality);
    // Appends a reason for a missing parameter, with kNoticeSeparator only when the notice already
    // holds text.
    const auto missing = [&notice](std::string_view why) {
        notice.append(notice.empty() ? "" : kNoticeSeparator).append(why);
    };

    // Without a fit, only R² and the notice are written. The missing-parameter reasons are added
    // only inside this branch.
    if (quality.fitted)
        switch (kindOf(record).value_or(ExperimentKind::OtherExperiment)) {
        case ExperimentKind::UniformMotion:
            row.Number(Column::Speed, fits.line.slope);
            break;
        case ExperimentKind::FreeFall:
            // Gravity is twice the quadratic coefficient: c2 = 4.9 gives g = 9.8.
            row.Number(Column::Gravity, 2 * fits.parabola.c2);
            row.Number(Column::GravityUncertainty, quality.uncertainty);
            break;
        case ExperimentKind::Pendulum:
            // The period is the inverse of the fitted frequency: f = 0.5 gives T = 2. It is
            // written even when the length is missing.
            row.Number(Column::Period, 1 / fits.sine.frequency);
            if (record.pendulumLength <= 0) {
                missing(kNoLengthText);
                break;
            }
            row.Number(Column::Gravity,
                       PendulumGravity(record.pendulumLength, fits.sine.frequency));
            row.Number(Column::GravityUncertainty, quality.uncertainty);
            break;
        case ExperimentKind::MomentumConservation: {
            // The collision time needs no masses, so it is written before the mass check.
            row.Number(Column::CollisionTime, fits.collisionTime);
            if (record.ballMass1 <= 0 || record.ballMass2 <= 0) {
                missing(kNoMassesText);
                break;
            }
            const SystemMomentum momentum =
                CollisionMomentum(fits, record.ballMass1, record.ballMass2);
            row.Number(Column::MomentumBefore, momentum.before);
            row.Number(Column::MomentumAfter, momentum.after);
            // This is the relative change of the system momentum: before 2.0 and after 1.9 give
            // 100 · (−0.1) / 2.0 = −5.
            row.Number(Column::MomentumChange,
                       kPercent * (momentum.after - momentum.before) / momentum.before);
            break;
        }
        case ExperimentKind::NewtonSecondLaw: {
            // This kind has no parameter check. Ball 1's mass and the rail angle go in as stored,
            // and Row::Number leaves any non-finite result empty.
            const NewtonValues values =
                ComputeNewtonValues(fits.parabola, record.ballMass1, record.railAngle);
            row.Number(Column::MeasuredAcceleration, values.measuredAcceleration);
            row.Number(Column::RailAcceleration, values.railAcceleration);
            row.Number(Column::AccelerationDifference,
                       kPercent * values.difference / values.railAcceleration);
            row.Text(Column::Verdict, NewtonVerdictText(values));
            break;
        }
        case ExperimentKind::EnergyConservation:
            // Only ball 1's mass is checked here; the energies themselves come from the result
            // list.
            if (record.ballMass1 <= 0) {
                missing(kNoMassText);
                break;
            }
            row.Number(Column::EnergySpread, EnergySpread(record, content));
            break;
        case ExperimentKind::UniformAcceleration:
        case ExperimentKind::UniformDeceleration:
        // These kinds share the parabola's acceleration, 2 · c2.
        case ExperimentKind::OtherExperiment:
            row.Number(Column::Acceleration, 2 * fits.parabola.c2);
            break;
        }
    // R² is written whenever the kind's cells are, whether or not the fit was made, with eight
    // decimals.
    row.Number(Column::RSquared, quality.rSquared, "%.8f");
    // The notice is written last, so it carries every reason gathered above.
    row.Text(Column::FitNotice, SummaryNotice(notice));
}

// A plain decimal number such as "-0.5", "12", "+3.25e-4": what the table's
// own figures are, and what a spreadsheet reads as a number, never a formula.
bool IsPlainNumber(std::string_view text)
{
    // Walks the text once with the index i: an optional sign, digits, an optional fraction, then
    // an optional exponent that must hold digits. The whole text must be used up.
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // The mantissa needs at least one digit on either side of the point: "-0.5" and ".5" pass,
    // while "-.", "+" and "=1" fail.
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        // An exponent marker with no digits after it, as in "1e" or "1e+", fails.
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

// A spreadsheet takes a cell that begins with one of these as a formula (or,
// for a tab or a carriage return, strips it and then may): texts copied from
// a data file's header such as "=HYPERLINK(...)" must stay texts.
bool OpensAFormula(std::string_view field)
{
    // Only the first character decides. A plain number such as "-0.5" or "+3" is exempt, so the
    // table's own negative figures stay numbers.
    return !field.empty() &&
           std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos &&
           !IsPlainNumber(field);
}

// Writes one field. A field that looks like a formula gets the apostrophe first. Then a field
// holding a comma, a quote, CR or LF is wrapped in quotes with each inner quote doubled, so a"b
// becomes "a""b".
void AppendField(std::string& out, std::string field)
{
    // The common leading apostrophe: shown as text, the apostrophe hidden.
    if (OpensAFormula(field))
        field.insert(field.begin(), '\'');

    // GBK trail bytes are never ASCII punctuation, so these bytes are the
    // characters themselves.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

// Gives the headings in SummaryColumn order, one for each column before Count. FormatSummaryCsv
// converts them to GBK.
std::vector<std::string> SummaryHeader()
{
    return {"文件名",
            "学校",
            "班级",
            "指导教师",
            "实验同学",
            "实验日期",
            "实验时间",
            "实验项目",
            "拟合方法",
            "拟合区间起点(秒)",
            "拟合区间终点(秒)",
            "速度v(米/秒)",
            "加速度a(米/秒秒)",
            "重力加速度g(米/秒秒)",
            "g的标准不确定度(米/秒秒)",
            "周期T(秒)",
            "碰撞时间(秒)",
            "碰撞前系统动量(kg.m/s)",
            "碰撞后系统动量(kg.m/s)",
            "动量相对变化(%)",
            "测量加速度(米/秒秒)",
            "g·sinθ(米/秒秒)",
            "加速度相对差(%)",
            "结论",
            "机械能相对变化(%)",
            "R^2",
            "拟合提示"};
}

std::vector<GbkText> SummaryRow(std::string_view fileNameUtf8, const ExperimentRecord& record,
                                const ReportContent& content)
{
    Row row;
    row.Text(Column::FileName, fileNameUtf8);
    row.Text(Column::School, record.school);
    row.Text(Column::ClassName, record.className);
    row.Text(Column::Teacher, record.teacher);
    row.Text(Column::Students, record.students);
    row.Text(Column::TestDate, record.testDate);
    row.Text(Column::TestTime, record.testTime);
    row.Text(Column::ExperimentName, record.experimentName);
    row.Text(Column::FitMethod, content.output.texts.fitMethod);
    // The range cells stay empty when the report has no fit range.
    if (const std::optional<FitRange>& range = content.output.range) {
        row.Number(Column::RangeStart, range->t1);
        row.Number(Column::RangeEnd, range->t2);
    }
    // A record with no usable samples gets only its texts, the fit method and the range. Every
    // figure, R² and the notice stay empty.
    if (UsableSampleCount(record) > 0)
        KindCells(row, record, content);
    return row.Take();
}

std::string FormatSummaryCsv(const std::vector<std::vector<GbkText>>& rows)
{
    std::string out;
    // The lambda takes a list of cells and a function that gives each cell's GBK bytes, so the
    // UTF-8 heading and the GBK rows share one writer.
    const auto appendLine = [&out](const auto& cells, auto bytesOf) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendField(out, bytesOf(cells[i]));
        }
        // Every line ends in CR LF, the last one included.
        out += kLineEnd;
    };
    appendLine(SummaryHeader(),
               [](const std::string& utf8) { return GbkText::FromUtf8(utf8).bytes(); });
    // Rows are written as given: a row is neither padded nor cut to the heading's length.
    for (const auto& row : rows)
        appendLine(row, [](const GbkText& text) { return text.bytes(); });
    return out;
}

} // namespace quendral
