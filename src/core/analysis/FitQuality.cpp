#include "core/analysis/FitQuality.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/Collision.h"
#include "core/analysis/FitStatistics.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/LeastSquares.h"
#include "core/analysis/SineEstimate.h"
#include "core/data/DecimalText.h"
#include "core/data/ExperimentKind.h"
#include "core/data/SampleCount.h"

#include <algorithm>
#include <cmath>

namespace quendral {
namespace {

constexpr std::string_view kSpeedUnit = "m/s";
constexpr std::string_view kAccelerationUnit = "m/s²";
// Decimals of a value whose uncertainty is unknown, and the most any gets
// (as many as the equations show); an uncertainty of 0 gets the most.
constexpr int kPlainDecimals = 3;
constexpr int kMostDecimals = 6;
// R² in the overview; in a poor fit's notice, where two decimals say enough.
constexpr int kRSquaredDecimals = 5;
constexpr int kPoorFitDecimals = 2;

void SetFigure(FitQuality& quality, std::string_view symbol, std::string_view unit, double value,
               double uncertainty)
{
    quality.symbol = symbol;
    quality.unit = unit;
    quality.value = value;
    quality.uncertainty = uncertainty;
}

void EvaluateLine(const ExperimentRecord& record, int n, FitQuality& quality)
{
    const LineFit fit = FitLine(record.disp1.data(), record.time.data(), n);
    if (fit.failed) {
        quality.notice = kFitFailedText;
        return;
    }
    const LineStatistics stats =
        ComputeLineStatistics(fit, record.disp1.data(), record.time.data(), n);
    quality.fitted = true;
    quality.rSquared = stats.rSquared;
    SetFigure(quality, "v", kSpeedUnit, fit.slope, stats.slopeError);
}

void EvaluateParabola(const ExperimentRecord& record, int n, std::optional<ExperimentKind> kind,
                      FitQuality& quality)
{
    const ParabolaFit fit = FitParabola(record.disp1.data(), record.time.data(), n);
    if (fit.failed) {
        quality.notice = kFitFailedText;
        return;
    }
    const ParabolaStatistics stats =
        ComputeParabolaStatistics(fit, record.disp1.data(), record.time.data(), n);
    quality.fitted = true;
    quality.rSquared = stats.rSquared;
    const double acceleration = 2 * fit.c2;
    const double uncertainty = 2 * stats.c2Error;
    if (kind == ExperimentKind::FreeFall)
        SetFigure(quality, "g", kAccelerationUnit, acceleration, uncertainty);
    else if (kind == ExperimentKind::NewtonSecondLaw)
        // The ball runs down the rail towards smaller displacements.
        SetFigure(quality, "a", kAccelerationUnit, -acceleration, uncertainty);
    else if (kind != ExperimentKind::EnergyConservation)
        SetFigure(quality, "a", kAccelerationUnit, acceleration, uncertainty);
}

void EvaluateSine(const ExperimentRecord& record, int n, FitQuality& quality)
{
    const SineEstimate estimate = EstimateSine(record.disp1.data(), record.time.data(), n);
    if (!estimate.measured()) {
        quality.notice = NoPeriodNotice(estimate.problem);
        return;
    }
    const SineFit& sine = estimate.sine;
    quality.fitted = true;
    quality.rSquared = SineRSquared(sine, record.disp1.data(), record.time.data(), n);
    const PeriodStatistics period = ComputePeriodStatistics(estimate.intervals);
    const double step = (record.time[n - 1] - record.time[0]) / (n - 1);
    const double periodError =
        std::max(period.periodError, PeriodResolution(step, period.intervals));
    quality.period = period.period;
    quality.periodUncertainty = periodError;
    const double gravity = PendulumGravity(record.pendulumLength, sine.frequency);
    SetFigure(quality, "g", kAccelerationUnit, gravity, 2 * gravity * periodError / period.period);
}

// The collision's fits are judged by nothing here: a ball at rest has no
// motion for R² to explain, so its fit's R² says nothing about the fit.
void EvaluateCollision(const ExperimentRecord& record, FitQuality& quality)
{
    FitResults fits;
    if (FitCollision(record, fits) && !fits.ball1Before.failed && !fits.ball1After.failed &&
        !fits.ball2Before.failed && !fits.ball2After.failed)
        quality.fitted = true;
    else
        quality.notice = kFitFailedText;
}

} // namespace

FitQuality EvaluateFitQuality(const ExperimentRecord& record)
{
    FitQuality quality;
    const int n = UsableSampleCount(record);
    if (n < 1)
        return quality;
    const std::optional<ExperimentKind> kind = kindOf(record);
    if (kind == ExperimentKind::UniformMotion)
        EvaluateLine(record, n, quality);
    else if (kind == ExperimentKind::Pendulum)
        EvaluateSine(record, n, quality);
    else if (kind == ExperimentKind::MomentumConservation)
        EvaluateCollision(record, quality);
    else
        EvaluateParabola(record, n, kind, quality);
    return quality;
}

std::string MeasurementText(double value, double uncertainty)
{
    if (!std::isfinite(uncertainty) || uncertainty < 0)
        return DecimalText(value, kPlainDecimals);
    int decimals = kMostDecimals;
    if (uncertainty > 0) {
        const int exponent = static_cast<int>(std::floor(std::log10(uncertainty)));
        const double leading = uncertainty / std::pow(10.0, exponent);
        // A leading 1 keeps a second digit: 0.012 rounded to 0.01 would
        // understate it by a sixth.
        const int significant = leading < 2.0 ? 2 : 1;
        decimals = std::clamp(significant - 1 - exponent, 0, kMostDecimals);
    }
    return "(" + DecimalText(value, decimals) + "±" + DecimalText(uncertainty, decimals) + ")";
}

bool IsPoorFit(double rSquared)
{
    return rSquared < kPoorFitRSquared;
}

std::string PoorFitText(double rSquared)
{
    return "拟合较差 R²=" + DecimalText(rSquared, kPoorFitDecimals);
}

std::string FitNoticeText(const FitQuality& quality)
{
    if (!quality.fitted)
        return quality.notice;
    return IsPoorFit(quality.rSquared) ? PoorFitText(quality.rSquared) : std::string();
}

std::string WithPoorFitNotice(std::string equation, double rSquared)
{
    if (IsPoorFit(rSquared))
        equation.append("  ").append(PoorFitText(rSquared));
    return equation;
}

std::string FitQualityText(const FitQuality& quality)
{
    if (!quality.fitted)
        return quality.notice;
    std::string text;
    if (IsPoorFit(quality.rSquared))
        text = PoorFitText(quality.rSquared);
    else if (!std::isnan(quality.rSquared))
        text = "R²=" + DecimalText(quality.rSquared, kRSquaredDecimals);
    if (!quality.symbol.empty()) {
        text.append(text.empty() ? "" : "  ").append(quality.symbol).append("=");
        text.append(MeasurementText(quality.value, quality.uncertainty)).append(quality.unit);
    }
    return text;
}

} // namespace quendral
