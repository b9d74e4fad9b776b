#include "CsvLoad.h"

#include "LowestOrigin.h"
#include "NumberField.h"
#include "core/data/DataFile.h"
#include "core/data/ExperimentKind.h"
#include "core/data/PrintfText.h"
#include "core/table/RawDataText.h"

#include <algorithm>
#include <vector>

namespace quendral {
namespace {

// The data file states the rail angle in millionths of a radian.
constexpr double kRailAngleScale = 1000000.0;

// The value a data file's "%f" text of `value` loads as: its whole
// microseconds (millionths of a metre) as the decimal text rounds them,
// divided once, which gives the double nearest to that decimal, as a parse
// of the text does.
double AsWritten(double value)
{
    return WrittenMicroseconds(value) / 1e6;
}

void RoundAsWritten(std::vector<double>& series, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        series[i] = AsWritten(series[i]);
}

} // namespace

LoadResult LoadImportedRecord(ExperimentRecord record, const LoadedExperiment& previous)
{
    LoadResult result;
    result.status = LoadStatus::Loaded;
    const double moved = MoveOriginToLowestPosition(record);
    result.notice = OriginMovedText(moved);

    const bool momentum = IsMomentum(record);
    const std::int32_t count = RawSampleCount(record, momentum);
    const auto size = static_cast<std::size_t>(count);
    if (!momentum) {
        record.ballText = SplitBallText(record.ballText).ball1;
        record.ballDiameter2 = previous.record.ballDiameter2;
        record.ballMass2 = previous.record.ballMass2;
    }
    record.railAngle =
        ParseDecimal(PrintfText("%.8f", record.railAngle * kRailAngleScale)) / kRailAngleScale;
    record.dispSpan = previous.record.dispSpan;
    record.sampleCount = count;
    record.halfCount = count / 2;

    record.time.resize(size);
    record.disp1.resize(size);
    record.disp2.resize(size);
    RoundAsWritten(record.time, size);
    RoundAsWritten(record.disp1, size);
    if (momentum)
        RoundAsWritten(record.disp2, size);
    else
        std::fill(record.disp2.begin(), record.disp2.end(), 0.0);

    LoadedExperiment& next = result.experiment;
    next.record = std::move(record);
    next.velocityRange = previous.velocityRange;
    next.accelerRange = previous.accelerRange;
    DeriveKinematics(next.record, next.velocityRange, next.accelerRange);
    result.declaredSamples = count;
    if (count < 1)
        result.status = LoadStatus::NoSamples;
    return result;
}

std::variant<LoadResult, ImportRefusal> LoadCsvExperiment(std::string_view bytes,
                                                          const ImportOptions& options,
                                                          const LoadedExperiment& previous,
                                                          ImportSummary* summary)
{
    auto imported = ImportCsv(bytes, options, kMaxImportRows, summary);
    if (auto* refusal = std::get_if<ImportRefusal>(&imported))
        return std::move(*refusal);
    return LoadImportedRecord(std::move(std::get<ExperimentRecord>(imported)), previous);
}

} // namespace quendral
