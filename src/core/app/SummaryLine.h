#pragma once

#include "core/data/ExperimentRecord.h"

#include <string>

namespace quendral {

/// The text shown while nothing is loaded.
inline constexpr const char* kNothingLoadedSummary = "请点击打开按钮打开文件...";

/// The one-line summary of the loaded experiment, in UTF-8: "项目:" and the
/// experiment name, the pendulum length for the pendulum, both balls
/// ("球1:" / "球2:") for a collision and the one ball ("实验球:") otherwise,
/// diameters and masses with two decimals. kNothingLoadedSummary when
/// sampleCount < 1. A collision record whose ball text holds no "#" shows
/// no description for ball 2, only its numbers.
std::string SummaryText(const ExperimentRecord& record);

} // namespace quendral
