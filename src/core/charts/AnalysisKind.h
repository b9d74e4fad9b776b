#pragma once

#include "core/data/ExperimentRecord.h"

#include <optional>

namespace quendral {

/// The six analyses the panes' menus, the F8 key and the start-up timer run.
enum class AnalysisKind {
    LineFit,
    ParabolaFit,
    SineFit,
    Momentum,
    Newton,
    Energy,
};

/// The analysis that suits the loaded experiment, by exact comparison of the
/// whole experiment name: line fit for uniform motion; parabola fit for the
/// accelerated, decelerated, free-fall and "other" experiments; sine fit for
/// the pendulum; the three law checks for their experiments. Nothing for a
/// name that is none of the nine kinds (such as an empty record).
std::optional<AnalysisKind> AnalysisFor(const ExperimentRecord& record);

} // namespace quendral
