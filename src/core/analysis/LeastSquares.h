#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"

namespace quendral {

/// Ordinary least-squares line through the first `count` (time, value)
/// pairs, from centred sums. Marked failed, with zero coefficients, when
/// count < 1, when fewer than two times differ, or when the result is not
/// finite.
LineFit FitLine(const double* values, const double* times, int count);

/// Least-squares parabola through the first `count` (time, value) pairs,
/// solved from the normal equations by eliminating c0 and then c1 (the
/// operations in a fixed order, so that results are reproducible to the last
/// digit). Marked failed, with zero coefficients, when fewer than three times
/// differ or when the result is not finite.
ParabolaFit FitParabola(const double* values, const double* times, int count);

/// The fits of ball 1's displacement over all samples of a record.
LineFit FitLine(const ExperimentRecord& record);
ParabolaFit FitParabola(const ExperimentRecord& record);

/// Value of the fitted displacement c0 + c1·t + c2·t².
inline double FittedDisplacement(const ParabolaFit& fit, double t)
{
    return fit.c0 + fit.c1 * t + fit.c2 * t * t;
}

/// Slope of the fitted displacement, 2·c2·t + c1.
inline double FittedVelocity(const ParabolaFit& fit, double t)
{
    return 2.0 * fit.c2 * t + fit.c1;
}

} // namespace quendral
