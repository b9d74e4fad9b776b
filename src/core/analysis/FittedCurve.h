#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/Kinematics.h"

namespace quendral {

/// A fitted quantity as a function of time, kept as the fit's coefficients
/// so that it can be evaluated wherever a chart needs a point instead of
/// being stored for every sample. The values are exactly those the fit
/// gives at each time (the same expressions, in the same order).
class FittedCurve {
public:
    /// No curve: a failed fit draws nothing.
    FittedCurve() = default;

    /// The same value at every time.
    static FittedCurve Constant(double value);
    /// c2·t² + c1·t + c0 and its slope 2·c2·t + c1.
    static FittedCurve ParabolaDisplacement(const ParabolaFit& fit);
    static FittedCurve ParabolaVelocity(const ParabolaFit& fit);
    /// offset + amplitude·sin(ωt + phase) with ω = 2π·frequency, and its
    /// first and second derivatives.
    static FittedCurve SineDisplacement(const SineFit& fit);
    static FittedCurve SineVelocity(const SineFit& fit);
    static FittedCurve SineAcceler(const SineFit& fit);

    bool empty() const { return m_form == Form::None; }
    /// The value at time t (0 for no curve).
    double At(double t) const;

    /// The largest and smallest value at the first `count` of `times`, as
    /// FindMaxMin gives them for the values at those times (with 0 included
    /// when asked); {1, 1} for no curve or no times.
    MaxMin RangeAt(const double* times, int count, bool includeZero) const;

private:
    enum class Form {
        None,
        Constant,
        ParabolaDisplacement,
        ParabolaVelocity,
        SineDisplacement,
        SineVelocity,
        SineAcceler
    };

    FittedCurve(Form form, double a, double b, double c, double d);

    Form m_form = Form::None;
    // The form's coefficients: the constant; c0, c1, c2 of the parabola;
    // offset and amplitude (of the displacement, velocity or acceleration),
    // ω and phase of the sine.
    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
    double m_d = 0.0;
};

} // namespace quendral
