/*
 * Maps the loaded record's experiment kind to the analysis that suits it.
 */
#include "core/charts/AnalysisKind.h"

#include "core/data/ExperimentKind.h"

namespace quendral {

std::optional<AnalysisKind> AnalysisFor(const ExperimentRecord& record)
{
    const std::optional<ExperimentKind> kind = kindOf(record);
    // A record with no recognised experiment kind gets no analysis.
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case ExperimentKind::UniformMotion:
        return AnalysisKind::LineFit;
    case ExperimentKind::UniformAcceleration:
    case ExperimentKind::UniformDeceleration:
    case ExperimentKind::FreeFall:
    case ExperimentKind::OtherExperiment:
        return AnalysisKind::ParabolaFit;
    case ExperimentKind::Pendulum:
        return AnalysisKind::SineFit;
    case ExperimentKind::MomentumConservation:
        return AnalysisKind::Momentum;
    case ExperimentKind::NewtonSecondLaw:
        return AnalysisKind::Newton;
    case ExperimentKind::EnergyConservation:
        return AnalysisKind::Energy;
    }
    // Reached only for a kind value outside every listed case.
    return std::nullopt;
}

} // namespace quendral
