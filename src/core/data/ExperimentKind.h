#pragma once

#include "ExperimentRecord.h"

#include <array>
#include <optional>
#include <string_view>

namespace quendral {

/// The nine experiment names that select kind-specific behaviour.
enum class ExperimentKind {
    UniformMotion,
    UniformAcceleration,
    UniformDeceleration,
    FreeFall,
    Pendulum,
    MomentumConservation,
    NewtonSecondLaw,
    EnergyConservation,
    OtherExperiment,
};

inline constexpr std::array kAllExperimentKinds = {
    ExperimentKind::UniformMotion,
    ExperimentKind::UniformAcceleration,
    ExperimentKind::UniformDeceleration,
    ExperimentKind::FreeFall,
    ExperimentKind::Pendulum,
    ExperimentKind::MomentumConservation,
    ExperimentKind::NewtonSecondLaw,
    ExperimentKind::EnergyConservation,
    ExperimentKind::OtherExperiment,
};

/// The name as it stands in a data file, in UTF-8 (e.g. "单摆运动实验").
std::string_view KindNameUtf8(ExperimentKind kind);

/// The name as GBK bytes, the form the comparisons use.
const GbkText& KindName(ExperimentKind kind);

/// The kind whose name equals the whole experimentName, byte for byte; no
/// trimming and no case folding. No kind for any other text.
std::optional<ExperimentKind> kindOf(const RecordHeader& record);

/// The parameters an experiment of a kind uses beyond ball 1's diameter and
/// mass, which every kind shows: ball 2 in a collision, the pendulum length
/// in a pendulum, the rail angle in Newton's second law (on the inclined rail).
struct KindParameters {
    bool secondBall = false;
    bool pendulumLength = false;
    bool railAngle = false;
};

KindParameters ParametersUsedBy(ExperimentKind kind);

/// True when the record is the two-ball collision experiment: the table and
/// the export then carry ball 2's displacement as well.
inline bool IsMomentum(const RecordHeader& record)
{
    return kindOf(record) == ExperimentKind::MomentumConservation;
}

} // namespace quendral
