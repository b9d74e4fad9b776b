#pragma once

#include "DataFile.h"
#include "ExperimentRecord.h"
#include "Kinematics.h"

#include <filesystem>
#include <string>

namespace quendral {

/// An experiment as a load leaves it: the record and the value ranges of the
/// velocity and acceleration panes.
struct LoadedExperiment {
    ExperimentRecord record;
    SeriesRange velocityRange;
    SeriesRange accelerRange;
};

/// What a load gives: with status Loaded the new experiment; with Missing
/// (no file, or one that cannot be read), NotAccepted (line 0's key is not
/// "数据文件": a damaged file) or NoSamples (a header without a sample) an
/// experiment that must not be used.
struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    LoadedExperiment experiment;
    /// What the load changed in the values it read, for the user (UTF-8);
    /// empty when it changed nothing.
    std::string notice;
    /// The samples the file's header declares; the record's sampleCount is
    /// what it held, fewer when the file was cut short.
    std::int32_t declaredSamples = 0;
};

/// Loads the data file at `path` (only read, never written) into a new
/// experiment. A few values carry over from `previous`, the experiment
/// loaded before, where the file leaves them alone: ball 2's diameter and
/// mass and the displacement span (set only by a collision record) and the
/// two pane ranges (set only by more than 10 samples).
LoadResult LoadExperiment(const std::filesystem::path& path, const LoadedExperiment& previous = {});

/// The same for the lines of a data file already read.
LoadResult LoadExperimentLines(const DataLines& lines, const LoadedExperiment& previous = {});

} // namespace quendral
