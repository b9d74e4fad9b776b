#include "ExperimentLoad.h"

namespace quendral {

LoadResult LoadExperiment(const std::filesystem::path& path, const LoadedExperiment& previous)
{
    DataLines lines;
    if (const LoadStatus status = LoadDataFile(path, lines); status != LoadStatus::Loaded) {
        LoadResult result;
        result.status = status;
        return result;
    }
    return LoadExperimentLines(lines, previous);
}

LoadResult LoadExperimentLines(const DataLines& lines, const LoadedExperiment& previous)
{
    LoadResult result;
    result.status = LoadStatus::Loaded;
    if (!IsAcceptedDataFile(lines)) {
        result.status = LoadStatus::NotAccepted;
        return result;
    }
    LoadedExperiment& next = result.experiment;
    next.record.ballDiameter2 = previous.record.ballDiameter2;
    next.record.ballMass2 = previous.record.ballMass2;
    next.record.dispSpan = previous.record.dispSpan;
    next.velocityRange = previous.velocityRange;
    next.accelerRange = previous.accelerRange;
    ParseDataFile(lines, next.record, next.velocityRange, next.accelerRange);
    result.declaredSamples = DeclaredSampleCount(lines);
    if (next.record.sampleCount < 1)
        result.status = LoadStatus::NoSamples;
    return result;
}

} // namespace quendral
