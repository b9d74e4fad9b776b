/*
 * Evaluates a fitted curve from the coefficients kept at construction. Each factory maps one fit
 * onto the four slots m_a … m_d together with its form, and At chooses the expression by that
 * form. RangeAt runs the curve's values over the sample times to find the plotted range. The
 * parabola forms go through FittedDisplacement and FittedVelocity, the same functions the fit
 * statistics use.
 */
#include "core/analysis/FittedCurve.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/LeastSquares.h"

#include <cmath>

namespace quendral {

FittedCurve::FittedCurve(Form form, double a, double b, double c, double d)
    : m_form(form), m_a(a), m_b(b), m_c(c), m_d(d)
{
}

FittedCurve FittedCurve::Constant(double value)
{
    return FittedCurve(Form::Constant, value, 0.0, 0.0, 0.0);
}

FittedCurve FittedCurve::ParabolaDisplacement(const ParabolaFit& fit)
{
    return FittedCurve(Form::ParabolaDisplacement, fit.c0, fit.c1, fit.c2, 0.0);
}

FittedCurve FittedCurve::ParabolaVelocity(const ParabolaFit& fit)
{
    return FittedCurve(Form::ParabolaVelocity, fit.c0, fit.c1, fit.c2, 0.0);
}

FittedCurve FittedCurve::SineDisplacement(const SineFit& fit)
{
    return FittedCurve(Form::SineDisplacement, fit.offset, fit.amplitude, kTwoPi * fit.frequency,
                       fit.phase);
}

FittedCurve FittedCurve::SineVelocity(const SineFit& fit)
{
    // The velocity amplitude is ω·A, so At needs only a cosine times m_b.
    return FittedCurve(Form::SineVelocity, 0.0, kTwoPi * fit.frequency * fit.amplitude,
                       kTwoPi * fit.frequency, fit.phase);
}

FittedCurve FittedCurve::SineAcceler(const SineFit& fit)
{
    // The acceleration amplitude carries the minus sign, so At only multiplies a sine by m_b.
    return FittedCurve(Form::SineAcceler, 0.0,
                       -kTwoPiSquared * fit.frequency * fit.frequency * fit.amplitude,
                       kTwoPi * fit.frequency, fit.phase);
}

double FittedCurve::At(double t) const
{
    switch (m_form) {
    case Form::None:
        return 0.0;
    case Form::Constant:
        return m_a;
    case Form::ParabolaDisplacement:
        return FittedDisplacement(ParabolaFit{m_a, m_b, m_c}, t);
    case Form::ParabolaVelocity:
        return FittedVelocity(ParabolaFit{m_a, m_b, m_c}, t);
    case Form::SineDisplacement:
        return m_a + m_b * std::sin(m_c * t + m_d);
    case Form::SineVelocity:
        return std::cos(m_c * t + m_d) * m_b;
    case Form::SineAcceler:
        return std::sin(m_c * t + m_d) * m_b;
    }
    // Reached only for a form value outside the enumerators.
    return 0.0;
}

MaxMin FittedCurve::RangeAt(const double* times, int count, bool includeZero) const
{
    if (empty() || count <= 0)
        return MaxMin{1.0, 1.0};
    if (m_form == Form::Constant)
        return FindMaxMin(&m_a, 1, includeZero);
    // The values are taken one at a time into the running range, with the
    // comparisons FindMaxMin makes; none is stored.
    const auto rangeOf = [&](auto valueAt) {
        const double v0 = valueAt(times[0]);
        MaxMin range{v0, v0};
        for (int i = 1; i < count; ++i) {
            const double v = valueAt(times[i]);
            if (v > range.maximum)
                range.maximum = v;
            // A NaN value fails v >= minimum and so replaces the minimum, while it never exceeds
            // the maximum.
            if (!(v >= range.minimum))
                range.minimum = v;
        }
        return range;
    };
    const ParabolaFit parabola{m_a, m_b, m_c};
    MaxMin range{};
    switch (m_form) {
    case Form::ParabolaDisplacement:
        // The parabola forms call the fit helpers directly, so each sample skips At's switch.
        range = rangeOf([&](double t) { return FittedDisplacement(parabola, t); });
        break;
    case Form::ParabolaVelocity:
        range = rangeOf([&](double t) { return FittedVelocity(parabola, t); });
        break;
    default:
        range = rangeOf([this](double t) { return At(t); });
        break;
    }
    if (includeZero) {
        // Zero is folded in by passing only the two ends to FindMaxMin; e.g. a range 2 … 5 becomes
        // 0 … 5.
        const double ends[] = {range.maximum, range.minimum};
        return FindMaxMin(ends, 2, true);
    }
    return range;
}

} // namespace quendral
