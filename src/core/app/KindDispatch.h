#pragma once

#include "data/ExperimentRecord.h"

namespace quendral {

/// The analysis that suits an experiment, as F8 and the start-up run it.
enum class KindAnalysis {
    None,
    LineFit,
    ParabolaFit,
    SineFit,
    MomentumAnalysis,
    NewtonAnalysis,
    EnergyAnalysis,
};

/// Uniform motion: the line fit; uniform acceleration and deceleration, free
/// fall and "其他实验": the parabola fit; the pendulum: the sine fit; the
/// three law experiments: their own analyses; any other name (or nothing
/// loaded, whose name is empty): None.
KindAnalysis AnalysisForKind(const ExperimentRecord& record);

} // namespace quendral
