#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace quendral {

/// The values the Newton check compares, in SI units.
struct NewtonValues {
    double mass = 0.0;                 ///< m, kg
    double angleDegrees = 0.0;         ///< θ·180/PI
    double railAcceleration = 0.0;     ///< g·sin θ, m/s²
    double gravityComponent = 0.0;     ///< F = m·g·sin θ, N
    double measuredAcceleration = 0.0; ///< a = −2·c2, m/s²
    double measuredForce = 0.0;        ///< m·a, N
    double difference = 0.0;           ///< d = g·sin θ − a, m/s²
};

/// The Newton values of a fit of ball 1's displacement, a ball mass in
/// 0.01 g and a rail angle in radians.
NewtonValues ComputeNewtonValues(const ParabolaFit& fit, int ballMass1, double railAngle);

/// The five lines written over the displacement pane: the equation in
/// metres, mass and angle, the rail component, the measurement, the
/// verdict. With a failed fit the first line says so and the lines that
/// show measured values (4 and 5) are empty.
std::array<std::string, 5> NewtonLines(const ParabolaFit& fit, const NewtonValues& values);

/// The verdict line: equal forces, or the relative difference in percent,
/// with the "basically verified" clause when it lies within ±10 %. With no
/// rail component (θ = 0) the forces cannot be compared and a line says so,
/// unless the measured acceleration is 0 too.
std::string NewtonVerdictText(const NewtonValues& values);

/// Shown as the verdict when the rail is level and the ball accelerates.
inline constexpr std::string_view kNewtonLevelRailText =
    "导轨倾斜角为0,斜面上没有重力分量,无法比较两种力";

/// The texts of the acceleration pane's incline diagram. With a failed fit
/// the texts that show measured values are empty.
struct NewtonLabels {
    std::string title;                ///< "验证牛顿第二定律示意图"
    std::string gravityComponent;     ///< "重力分量F=mg*sin()=…牛顿"
    std::string measuredAcceleration; ///< "测量出的加速度a=…m/ss"
    std::string measuredForce;        ///< "ma=…牛顿"
    std::string slopeAcceleration;    ///< "下滑加速度:…m/ss", along the drawn incline
    std::string gravityAcceleration;  ///< "重力加速度分量:…m/ss"
};

NewtonLabels NewtonPaneLabels(const ParabolaFit& fit, const NewtonValues& values);

} // namespace quendral
