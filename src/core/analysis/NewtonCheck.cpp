#include "core/analysis/NewtonCheck.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/FitTexts.h"

#include <cmath>
#include <cstdio>

namespace quendral {
namespace {

/// A relative difference within this, either way, counts as verified.
constexpr double kVerifiedTolerance = 0.1;

} // namespace

NewtonValues ComputeNewtonValues(const ParabolaFit& fit, int ballMass1, double railAngle)
{
    NewtonValues v;
    v.mass = ballMass1 / kStoredUnitsPerSiUnit;
    v.angleDegrees = railAngle * 180 / kPi;
    v.railAcceleration = kGravity * std::sin(railAngle);
    v.gravityComponent = v.mass * kGravity * std::sin(railAngle);
    v.measuredAcceleration = -2 * fit.c2;
    v.measuredForce = v.mass * v.measuredAcceleration;
    v.difference = v.railAcceleration - v.measuredAcceleration;
    return v;
}

std::string NewtonVerdictText(const NewtonValues& values)
{
    const double d = values.difference;
    if (d == 0)
        return "上述两种力相等从而验证了牛顿第二定律F=ma";
    if (values.railAcceleration == 0)
        return std::string(kNewtonLevelRailText);
    const double relative = d / values.railAcceleration;
    std::string text = "上述两种力相差:" + FormatFixed(100 * d / values.railAcceleration) + "%";
    if (-kVerifiedTolerance <= relative && relative <= kVerifiedTolerance)
        text += ",基本验证了牛顿第二定律F=ma";
    return text;
}

std::array<std::string, 5> NewtonLines(const ParabolaFit& fit, const NewtonValues& values)
{
    std::array<std::string, 5> lines;
    lines[0] = ParabolaEquationTextMetres(fit);
    lines[1] = "实验球质量:" + FormatFixed(values.mass) +
               "kg,导轨倾斜角:" + FormatFixed(values.angleDegrees) + "度";
    lines[2] = "导轨斜面上的加速度分量:" + FormatFixed(values.railAcceleration) +
               "米/秒秒,导轨斜面上的重力分量F=" + FormatFixed(values.gravityComponent) + "牛顿";
    if (!fit.failed) {
        lines[3] = "测量出来的实验球加速度:" + FormatFixed(values.measuredAcceleration) +
                   "米/秒秒,导轨斜面上测量的合力ma=" + FormatFixed(values.measuredForce) + "牛顿";
        lines[4] = NewtonVerdictText(values);
    }
    return lines;
}

NewtonLabels NewtonPaneLabels(const ParabolaFit& fit, const NewtonValues& values)
{
    NewtonLabels labels;
    labels.title = "验证牛顿第二定律示意图";
    labels.gravityComponent = "重力分量F=mg*sin()=" + FormatFixed(values.gravityComponent) + "牛顿";
    labels.gravityAcceleration = "重力加速度分量:" + FormatFixed(values.railAcceleration) + "m/ss";
    if (!fit.failed) {
        labels.measuredAcceleration =
            "测量出的加速度a=" + FormatFixed(values.measuredAcceleration) + "m/ss";
        labels.measuredForce = "ma=" + FormatFixed(values.measuredForce) + "牛顿";
        labels.slopeAcceleration = "下滑加速度:" + FormatFixed(-2 * fit.c2) + "m/ss";
    }
    return labels;
}

} // namespace quendral
