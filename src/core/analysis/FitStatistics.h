#pragma once

#include "core/analysis/FitResults.h"

#include <vector>

namespace quendral {

// How well a fit describes its samples, from the residuals. A value that the
// samples do not determine is not-a-number: the standard errors need more
// samples than coefficients (three for a line, four for a parabola).

/// R² = 1 − SSE/SST of `count` values whose residuals have the sum of squares
/// `residualSquares`. 1 when the values do not vary at all (the fit then
/// passes through every one of them); not-a-number when count < 1.
double DeterminationCoefficient(const double* values, int count, double residualSquares);

struct LineStatistics {
    double rSquared;
    double interceptError; ///< standard error, m
    double slopeError;     ///< standard error, m/s
};

/// R² and the ordinary least-squares standard errors of `fit` over the first
/// `count` (time, value) pairs: σ² = SSE/(n − 2), u(slope)² = σ²/Stt,
/// u(intercept)² = σ²·(1/n + mean_t²/Stt). All not-a-number for a failed fit.
LineStatistics ComputeLineStatistics(const LineFit& fit, const double* values, const double* times,
                                     int count);

struct ParabolaStatistics {
    double rSquared;
    double c0Error; ///< m
    double c1Error; ///< m/s
    double c2Error; ///< m/s²
};

/// R² and the standard errors of every coefficient of `fit`: the diagonal of
/// σ²·(XᵀX)⁻¹ with σ² = SSE/(n − 3). The matrix is inverted over centred and
/// scaled times, so that late or finely spaced sample times lose no
/// precision. All not-a-number for a failed fit.
ParabolaStatistics ComputeParabolaStatistics(const ParabolaFit& fit, const double* values,
                                             const double* times, int count);

/// R² of the sine `sine` as it is drawn, against the first `count` samples.
double SineRSquared(const SineFit& sine, const double* values, const double* times, int count);

struct PeriodStatistics {
    double period;      ///< mean interval T, s
    double periodError; ///< u(T) = s(T)/√N, s; not-a-number for one interval
    int intervals;      ///< N
};

/// The period and its standard uncertainty from the spread of the crossing
/// intervals (CrossingIntervals(); s(T) with N − 1 in the denominator). Zero intervals give a
/// not-a-number period.
PeriodStatistics ComputePeriodStatistics(const std::vector<double>& intervals);

/// The least uncertainty of a mean period that the sampling allows: the mean
/// of N intervals is the span from the first crossing to the last over N,
/// and each end of that span is known only to within one sample step
/// (uniformly), so u(T) ≥ step/(√6·N). Crossing intervals that all come out
/// equal on the sample grid have no spread, yet their period is not exact.
/// Not-a-number for no intervals.
double PeriodResolution(double sampleStep, int intervals);

} // namespace quendral
