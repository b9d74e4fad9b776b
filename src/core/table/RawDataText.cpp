/*
 * Produces the UTF-8 texts of the raw-data window from a record: the description box and the
 * sample table's captions and cells. DescriptionText lists the header texts and ends with
 * BallDescription, which takes the names from SplitBallText and the sizes from the stored
 * hundredths. The table asks RawDataCell for one cell at a time, so values are read straight from
 * the record's series.
 */
#include "RawDataText.h"

#include "core/data/ExperimentKind.h"
#include "core/data/FixedDecimal.h"
#include "core/data/PrintfText.h"
#include "core/data/SampleCount.h"

namespace quendral {
namespace {

// Joins the description lines; the box text is a single string with CR LF breaks.
constexpr const char* kLineBreak = "\r\n";
// Diameters are stored in 0.01 mm and masses in 0.01 g; the box shows mm and g.
constexpr double kHundredths = 100.0;

// The box names the experiment as the summary line does.
constexpr const char* kExperimentLabel = "项目";

// Widths in pixels; the sample number column is narrower than the value columns.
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
    // "A#B" gives "A" and "B"; "A#B#C" gives "A" and "C", dropping anything between the first and
    // last '#'.
    return {GbkText(text.substr(0, first)), GbkText(text.substr(last + 1))};
}

std::string BallDescription(const RecordHeader& header)
{
    const BallNames names = SplitBallText(header.ballText);
    if (IsMomentum(header)) {
        // Stored integers divided by 100, so diameter 2540 and mass 1234 print as
        // "25.40mm/12.34g"; the last line has no trailing break.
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

std::string DescriptionText(const RecordHeader& header)
{
    std::string text;
    for (const HeaderTextItem& item : kHeaderTextItems) {
        // The ball text ends the box, in lines of its own.
        if (item.text == &RecordHeader::ballText)
            continue;
        // Only the experiment name takes the box's own label; every other text keeps its item
        // name.
        const char* label =
            item.text == &RecordHeader::experimentName ? kExperimentLabel : item.name;
        text += label;
        // Header texts are GBK and are converted before joining the UTF-8 box text.
        text += ':' + ToUtf8(header.*item.text) + kLineBreak + kLineBreak;
    }
    return text + BallDescription(header);
}

std::int32_t RawSampleCount(const ExperimentRecord& samples, bool twoBalls)
{
    return twoBalls ? UsableSampleCount(samples)
                    : UsableSampleCount(samples, {&samples.time, &samples.disp1});
}

std::vector<RawDataColumn> RawDataColumns(bool twoBalls)
{
    if (twoBalls) {
        // A collision adds a second displacement column, giving four columns instead of three.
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
    // A negative row gives an empty text in every column.
    if (row < 0)
        return {};
    const size_t index = static_cast<size_t>(row);
    const auto value = [index](const std::vector<double>& series) {
        std::string text;
        // A row past the end of one series leaves that cell empty while the other columns still
        // fill.
        if (index < series.size())
            AppendFixedSix(text, series[index]);
        return text;
    };
    switch (column) {
    case 0:
        // Row 0 shows "1".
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
