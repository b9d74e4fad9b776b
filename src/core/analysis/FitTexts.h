#pragma once

#include "core/analysis/FitResults.h"
#include "core/analysis/SineEstimate.h"

#include <string>
#include <string_view>

namespace quendral {

// The texts the fit analyses write over the panes, UTF-8. Every number is
// formatted "%f" (six decimals, a point as separator under the "C" numeric
// locale). A "+" is written only where a term is added after another and its
// sign test passes; a negative value brings its own minus.

/// Shown in place of an equation whose fit failed.
inline constexpr std::string_view kFitFailedText = "拟合方程：无法拟合(有效数据不足)";
/// Shown in place of the sine equation when no period could be measured.
inline constexpr std::string_view kNoPeriodText = "拟合方程：无法测出周期(向下穿过中心位置少于3次)";
/// Shown in place of the sine equation when the crossing intervals disagree.
inline constexpr std::string_view kPeriodsDisagreeText =
    "拟合方程：无法测出周期(各次向下穿过中心位置的间隔相差过大)";

/// The notice shown in place of the sine equation when no period was
/// measured: kNoPeriodText, kPeriodsDisagreeText, or kFitFailedText for
/// samples that are not finite. Empty for PeriodProblem::None.
std::string_view NoPeriodNotice(PeriodProblem problem);

/// "拟合方程：S(mm) = …" of a line fit, coefficients in mm.
std::string LineEquationText(const LineFit& fit);
/// "V = <slope>"; empty when the fit failed.
std::string LineVelocityText(const LineFit& fit);
/// "a = 0"; empty when the fit failed.
std::string LineAccelerText(const LineFit& fit);

/// "拟合方程：S(mm) = …" of a parabola fit, coefficients in mm; for free
/// fall followed by ", (重力)加速度g = <2·c2>" in m/s².
std::string ParabolaEquationText(const ParabolaFit& fit, bool freeFall);
/// "拟合方程：S(m) = …", coefficients in m, as the Newton check writes it.
std::string ParabolaEquationTextMetres(const ParabolaFit& fit);
/// "V = <c1><±2·c2>*t"; empty when the fit failed.
std::string ParabolaVelocityText(const ParabolaFit& fit);
/// "a = <2·c2>"; empty when the fit failed.
std::string ParabolaAccelerText(const ParabolaFit& fit);

/// "(2*PI*<frequency>*t<±phase>)".
std::string SineArgumentText(const SineFit& sine);
/// "拟合方程：S(mm) = <offset>+<amplitude>*sin*(…), 重力加速度g = <g>".
std::string SineEquationText(const SineFit& sine, double gravity);
/// "V = <2·PI·f·A>*cos*(…)".
std::string SineVelocityText(const SineFit& sine);
/// "a = -<(2·2·PI·f)·PI·f·A>*sin*(…)".
std::string SineAccelerText(const SineFit& sine);

/// "%f" of a value.
std::string FormatFixed(double value);
/// "+%f" of value when signSource ≥ 0, else "%f"; then `suffix`.
std::string FormatTerm(double value, double signSource, std::string_view suffix);

} // namespace quendral
