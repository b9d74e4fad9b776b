/*
 * Loads a bundled slot's data file through the same calls the program uses, and pairs the result
 * with the model facts that slot's bundled experiment was built from.
 */
#pragma once

#include "BundledExperiments.h"

#include "core/data/DataFile.h"
#include "core/data/ExperimentRecord.h"
#include "core/data/Kinematics.h"

#include <vector>

namespace quendral::testing {

/// A slot's data file as the program loads it, beside what its model used.
struct LoadedSlot {
    bool loaded = false;
    DataLines lines;
    ExperimentRecord record;
    generator::ModelFacts model;
};

inline LoadedSlot LoadSlot(int slot)
{
    LoadedSlot result;
    // `loaded` needs both a Loaded status and content accepted as a data file; only then is the
    // record parsed, with both series ranges thrown away. `model` is filled even when loading
    // fails.
    result.loaded = LoadDataFile(DataFilePath(slot), result.lines) == LoadStatus::Loaded &&
                    IsAcceptedDataFile(result.lines);
    if (result.loaded) {
        SeriesRange velocityRange;
        SeriesRange accelerRange;
        ParseDataFile(result.lines, result.record, velocityRange, accelerRange);
    }
    result.model = generator::MakeBundledExperiment(slot).model;
    return result;
}

} // namespace quendral::testing
