#include "KindDispatch.h"

#include "data/ExperimentKind.h"

namespace quendral {

KindAnalysis AnalysisForKind(const ExperimentRecord& record)
{
    const std::optional<ExperimentKind> kind = kindOf(record);
    if (!kind)
        return KindAnalysis::None;
    switch (*kind) {
    case ExperimentKind::UniformMotion:
        return KindAnalysis::LineFit;
    case ExperimentKind::UniformAcceleration:
    case ExperimentKind::UniformDeceleration:
    case ExperimentKind::FreeFall:
    case ExperimentKind::OtherExperiment:
        return KindAnalysis::ParabolaFit;
    case ExperimentKind::Pendulum:
        return KindAnalysis::SineFit;
    case ExperimentKind::MomentumConservation:
        return KindAnalysis::MomentumAnalysis;
    case ExperimentKind::NewtonSecondLaw:
        return KindAnalysis::NewtonAnalysis;
    case ExperimentKind::EnergyConservation:
        return KindAnalysis::EnergyAnalysis;
    }
    return KindAnalysis::None;
}

} // namespace quendral
