#include "SummaryLine.h"

#include "core/data/DataFile.h"
#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"

namespace quendral {
namespace {

// Lengths and masses are stored in hundredths of a millimetre and of a gram.
constexpr double kHundredths = 100.0;

std::string BallDescription(std::string_view ballText, size_t index)
{
    return ToUtf8(GbkText(std::string(FieldOf(ballText, '#', index))));
}

std::string BallNumbers(std::int32_t diameter, std::int32_t mass)
{
    return PrintfText("%.2fmm/%.2fg", diameter / kHundredths, mass / kHundredths);
}

} // namespace

std::string SummaryText(const ExperimentRecord& record)
{
    if (record.sampleCount < 1)
        return kNothingLoadedSummary;

    const std::string& balls = record.ballText.bytes();
    const std::optional<ExperimentKind> kind = kindOf(record);

    std::string text = "项目:" + ToUtf8(record.experimentName);
    if (kind == ExperimentKind::Pendulum)
        text += PrintfText(",摆线长:%.2fmm", record.pendulumLength / kHundredths);
    if (kind == ExperimentKind::MomentumConservation) {
        text += ",球1:" + BallDescription(balls, 0) +
                BallNumbers(record.ballDiameter1, record.ballMass1);
        text += ",球2:" + BallDescription(balls, 1) +
                BallNumbers(record.ballDiameter2, record.ballMass2);
    } else {
        text += ",实验球:" + BallDescription(balls, 0) +
                BallNumbers(record.ballDiameter1, record.ballMass1);
    }
    return text;
}

} // namespace quendral
