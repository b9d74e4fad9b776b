/*
 * Builds the equation, velocity and acceleration texts for the line, parabola and sine fits from
 * their coefficients. Every leading number goes through FormatFixed and each following term
 * through FormatTerm. Displacement coefficients are scaled to mm where the text says S(mm);
 * velocities, accelerations, the sine's frequency and phase, and g stay unscaled. A failed line or
 * parabola fit yields kFitFailedText for its equation and empty velocity and acceleration texts.
 */
#include "core/analysis/FitTexts.h"

#include "core/analysis/AnalysisConstants.h"

#include <cstdio>

namespace quendral {
namespace {

constexpr std::string_view kEquationMm = "拟合方程：S(mm) = ";
constexpr std::string_view kEquationM = "拟合方程：S(m) = ";
constexpr std::string_view kFreeFallSuffix = ", (重力)加速度g = ";
constexpr std::string_view kPendulumSuffix = ", 重力加速度g = ";
/// Displacement equations marked "S(mm)" show their coefficients in mm.
constexpr double kMillimetresPerMetre = 1000.0;
/// "%f" of the largest double takes 316 characters.
constexpr std::size_t kNumberBuffer = 330;

// The sign test uses the unscaled coefficient, so the "+" follows the coefficient's own sign
// whatever the scale.
std::string ParabolaTerms(const ParabolaFit& fit, double scale)
{
    return FormatFixed(scale * fit.c0) + FormatTerm(scale * fit.c1, fit.c1, "*t") +
           FormatTerm(scale * fit.c2, fit.c2, "*t*t");
}

} // namespace

std::string FormatFixed(double value)
{
    char text[kNumberBuffer];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

std::string FormatTerm(double value, double signSource, std::string_view suffix)
{
    char text[kNumberBuffer];
    // A negative value's own minus stands in for the sign, so only a non-negative sign source gets
    // "+"; e.g. value −2 writes "-2.000000*t".
    std::snprintf(text, sizeof text, signSource >= 0 ? "+%f" : "%f", value);
    return text + std::string(suffix);
}

std::string LineEquationText(const LineFit& fit)
{
    if (fit.failed)
        return std::string(kFitFailedText);
    return std::string(kEquationMm) + FormatFixed(kMillimetresPerMetre * fit.intercept) +
           FormatTerm(kMillimetresPerMetre * fit.slope, fit.slope, "*t");
}

std::string LineVelocityText(const LineFit& fit)
{
    return fit.failed ? std::string() : "V = " + FormatFixed(fit.slope);
}

std::string LineAccelerText(const LineFit& fit)
{
    return fit.failed ? std::string() : std::string("a = 0");
}

std::string ParabolaEquationText(const ParabolaFit& fit, bool freeFall)
{
    if (fit.failed)
        return std::string(kFitFailedText);
    std::string text = std::string(kEquationMm) + ParabolaTerms(fit, kMillimetresPerMetre);
    if (freeFall)
        text += std::string(kFreeFallSuffix) + FormatFixed(2 * fit.c2);
    return text;
}

std::string ParabolaEquationTextMetres(const ParabolaFit& fit)
{
    if (fit.failed)
        return std::string(kFitFailedText);
    return std::string(kEquationM) + ParabolaTerms(fit, 1.0);
}

std::string ParabolaVelocityText(const ParabolaFit& fit)
{
    if (fit.failed)
        return {};
    return "V = " + FormatFixed(fit.c1) + FormatTerm(2 * fit.c2, fit.c2, "*t");
}

std::string ParabolaAccelerText(const ParabolaFit& fit)
{
    return fit.failed ? std::string() : "a = " + FormatFixed(2 * fit.c2);
}

std::string SineArgumentText(const SineFit& sine)
{
    // The phase term closes the bracket: phase 0.5 gives "+0.500000)".
    return "(2*PI*" + FormatFixed(sine.frequency) + "*t" + FormatTerm(sine.phase, sine.phase, ")");
}

std::string SineEquationText(const SineFit& sine, double gravity)
{
    return std::string(kEquationMm) + FormatFixed(kMillimetresPerMetre * sine.offset) + "+" +
           FormatFixed(kMillimetresPerMetre * sine.amplitude) + "*sin*" + SineArgumentText(sine) +
           std::string(kPendulumSuffix) + FormatFixed(gravity);
}

std::string SineVelocityText(const SineFit& sine)
{
    return "V = " + FormatFixed(kTwoPi * sine.frequency * sine.amplitude) + "*cos*" +
           SineArgumentText(sine);
}

std::string SineAccelerText(const SineFit& sine)
{
    // Equals (2π·f)²·A, the acceleration amplitude; its sign is written as the leading "-".
    const double factor = 2 * kTwoPi * sine.frequency * kPi * sine.frequency * sine.amplitude;
    return "a = -" + FormatFixed(factor) + "*sin*" + SineArgumentText(sine);
}

std::string_view NoPeriodNotice(PeriodProblem problem)
{
    switch (problem) {
    case PeriodProblem::None:
        return {};
    case PeriodProblem::TooFewCrossings:
        return kNoPeriodText;
    case PeriodProblem::IntervalsDisagree:
        return kPeriodsDisagreeText;
    case PeriodProblem::NotFinite:
        return kFitFailedText;
    }
    // Reached only for a value outside the enumerators, which falls back to the failure text.
    return kFitFailedText;
}

} // namespace quendral
