#include "RawDataExport.h"

#include "RawDataText.h"
#include "core/data/ExperimentKind.h"
#include "core/data/FixedDecimal.h"
#include "core/data/PrintfText.h"

#include <array>
#include <charconv>
#include <memory>

namespace quendral {
namespace {

constexpr const char* kLineEnd = "\r\n";
// The rail angle is written in millionths of a radian.
constexpr double kRailAngleScale = 1000000.0;
// The size of the pieces a long export is handed on in.
constexpr size_t kPieceBytes = 64 * 1024;

std::string Gbk(const char* utf8)
{
    return GbkText::FromUtf8(utf8).bytes();
}

// The fixed texts of the layout, GBK-encoded once.
struct Labels {
    std::string dataFile = Gbk("数据文件:");
    // The labels of the header texts, in kHeaderTextItems' order.
    std::array<std::string, kHeaderTextItems.size()> texts = [] {
        std::array<std::string, kHeaderTextItems.size()> labels;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i] = Gbk(kHeaderTextItems[i].name) + ':';
        return labels;
    }();
    std::string oneBallParameters = Gbk("实验球参数(直径(丝)/重量(克/100)):");
    std::string twoBallParameters = Gbk("实验球参数(直径(丝)/重量(克/100)/直径(丝)/重量(克/100)):");
    std::string apparatus = Gbk("实验参数(摆线长(丝)/导轨倾角(弧度/1000000)):");
    std::string sampleCount = Gbk("采集数据数量:");
    std::string oneBallHeading = Gbk("序号,时间(秒),位移(米)");
    std::string twoBallHeading = Gbk("序号,时间(秒),球1位移(米),球2位移(米)");
};

const Labels& TheLabels()
{
    static const Labels labels;
    return labels;
}

void AppendLine(std::string& out, const std::string& label, const GbkText& value)
{
    out += label;
    out += value.bytes();
    out += kLineEnd;
}

void AppendBytesLine(std::string& out, const std::string& bytes)
{
    out += bytes;
    out += kLineEnd;
}

std::string FormatRawDataHead(const RecordHeader& header, bool twoBalls, std::int32_t count,
                              const GbkText& filePath)
{
    std::string out;
    const Labels& labels = TheLabels();
    AppendLine(out, labels.dataFile, filePath);
    for (std::size_t i = 0; i < kHeaderTextItems.size(); ++i) {
        const GbkText RecordHeader::*text = kHeaderTextItems[i].text;
        // One ball: only the name before the first '#'.
        const bool oneBallName = text == &RecordHeader::ballText && !twoBalls;
        AppendLine(out, labels.texts[i],
                   oneBallName ? SplitBallText(header.ballText).ball1 : header.*text);
    }

    if (twoBalls) {
        out += labels.twoBallParameters;
        AppendBytesLine(out, PrintfText("%d/%d/%d/%d", header.ballDiameter1, header.ballMass1,
                                        header.ballDiameter2, header.ballMass2));
    } else {
        out += labels.oneBallParameters;
        AppendBytesLine(out, PrintfText("%d/%d", header.ballDiameter1, header.ballMass1));
    }
    out += labels.apparatus;
    AppendBytesLine(
        out, PrintfText("%d/%.8f", header.pendulumLength, header.railAngle * kRailAngleScale));
    out += labels.sampleCount;
    AppendBytesLine(out, PrintfText("%d", count));
    out += kLineEnd;
    AppendBytesLine(out, twoBalls ? labels.twoBallHeading : labels.oneBallHeading);
    return out;
}

} // namespace

bool WriteRawDataFile(const RecordHeader& header, const ExperimentRecord& samples,
                      const GbkText& filePath, const ByteSink& sink)
{
    const bool twoBalls = IsMomentum(header);
    const std::int32_t count = RawSampleCount(samples, twoBalls);
    if (!sink(FormatRawDataHead(header, twoBalls, count, filePath)))
        return false;

    // Sample lines are written straight into one buffer that is handed on
    // whenever it could not take another line of the longest kind; the
    // numbers are the bytes "%d,%f,%f(,%f)" gives, without the cost of
    // parsing a format.
    constexpr size_t kLongestLine = 16 + 3 * (kFixedSixMaxChars + 1) + 2;
    const auto buffer = std::make_unique<char[]>(kPieceBytes + kLongestLine);
    char* const start = buffer.get();
    char* const full = start + kPieceBytes;
    char* end = start;
    for (std::int32_t i = 0; i < count; ++i) {
        const size_t index = static_cast<size_t>(i);
        end = std::to_chars(end, end + 16, i + 1).ptr;
        *end++ = ',';
        end = WriteFixedSix(end, samples.time[index]);
        *end++ = ',';
        end = WriteFixedSix(end, samples.disp1[index]);
        if (twoBalls) {
            *end++ = ',';
            end = WriteFixedSix(end, samples.disp2[index]);
        }
        *end++ = '\r';
        *end++ = '\n';
        if (end >= full) {
            if (!sink(std::string_view(start, static_cast<size_t>(end - start))))
                return false;
            end = start;
        }
    }
    return end == start || sink(std::string_view(start, static_cast<size_t>(end - start)));
}

std::string FormatRawDataFile(const RecordHeader& header, const ExperimentRecord& samples,
                              const GbkText& filePath)
{
    std::string out;
    // About 40 bytes a sample line; reserving saves the re-allocations of a long record.
    out.reserve(1024 + static_cast<size_t>(RawSampleCount(samples, IsMomentum(header))) * 48);
    WriteRawDataFile(header, samples, filePath, [&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

std::string FormatRawDataFile(const ExperimentRecord& record, const GbkText& filePath)
{
    return FormatRawDataFile(record, record, filePath);
}

} // namespace quendral
