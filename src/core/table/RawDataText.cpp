#include "RawDataText.h"

#include "core/data/FixedDecimal.h"
#include "core/data/PrintfText.h"

namespace quendral {
namespace {

constexpr const char* kLineBreak = "\r\n";
// Diameters are stored in 0.01 mm and masses in 0.01 g; the box shows mm and g.
constexpr double kHundredths = 100.0;

constexpr int kSerialColumnWidth = 70;
constexpr int kDataColumnWidth = 100;

} // namespace

BallNames SplitBallText(const GbkText& ballText)
{
    // '#' never occurs inside a GBK two-byte character, so a byte search is safe.
    const std::string& text = ballText.bytes();
    const size_t first = text.find('#');
    if (first == std::string::npos)
        return {GbkText(), ballText};
    const size_t last = text.rfind('#');
    return {GbkText(text.substr(0, first)), GbkText(text.substr(last + 1))};
}

std::string BallDescription(const RawDataHeader& header)
{
    const BallNames names = SplitBallText(header.ballText);
    if (IsMomentum(header)) {
        return "实验球1:" + ToUtf8(names.ball1) + kLineBreak +
               PrintfText("        %.2fmm/%.2fg\r\n", header.ballDiameter1 / kHundredths,
                          header.ballMass1 / kHundredths) +
               "实验球2:" + ToUtf8(names.ball2) + kLineBreak +
               PrintfText("        %.2fmm/%.2fg", header.ballDiameter2 / kHundredths,
                          header.ballMass2 / kHundredths);
    }
    return "实验球:" + ToUtf8(names.ball1) + kLineBreak +
           PrintfText("       %.2fmm/%.2fg", header.ballDiameter1 / kHundredths,
                      header.ballMass1 / kHundredths);
}

std::string DescriptionText(const RawDataHeader& header)
{
    const struct {
        const char* label;
        const GbkText& value;
    } lines[] = {
        {"学校:", header.school},         {"班级:", header.className},
        {"指导教师:", header.teacher},    {"实验同学:", header.students},
        {"实验日期:", header.testDate},   {"实验时间:", header.testTime},
        {"项目:", header.experimentName},
    };
    std::string text;
    for (const auto& line : lines)
        text += line.label + ToUtf8(line.value) + kLineBreak + kLineBreak;
    return text + BallDescription(header);
}

std::vector<RawDataColumn> RawDataColumns(bool twoBalls)
{
    if (twoBalls) {
        return {{"序号", kSerialColumnWidth},
                {"时间(秒)", kDataColumnWidth},
                {"球1位移(米)", kDataColumnWidth},
                {"球2位移(米)", kDataColumnWidth}};
    }
    return {{"序号", kSerialColumnWidth},
            {"时间(秒)", kDataColumnWidth},
            {"位移(米)", kDataColumnWidth}};
}

std::string RawDataCell(const ExperimentRecord& samples, std::int32_t row, int column)
{
    if (row < 0)
        return {};
    const size_t index = static_cast<size_t>(row);
    const auto value = [index](const std::vector<double>& series) {
        std::string text;
        if (index < series.size())
            AppendFixedSix(text, series[index]);
        return text;
    };
    switch (column) {
    case 0:
        return PrintfText("%d", row + 1);
    case 1:
        return value(samples.time);
    case 2:
        return value(samples.disp1);
    case 3:
        return value(samples.disp2);
    default:
        return {};
    }
}

} // namespace quendral
