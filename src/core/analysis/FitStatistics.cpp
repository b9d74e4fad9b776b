/*
 * Measures how well the line, parabola and sine fits describe their samples, and derives period
 * uncertainties. Each statistic first sums squared residuals through ResidualSquares with the
 * fit's own curve and turns them into R² with DeterminationCoefficient. Only when there are more
 * samples than coefficients does it add standard errors from the residual variance. Results start
 * as not-a-number, so any value the samples cannot determine stays so.
 */
#include "core/analysis/FitStatistics.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendral {
namespace {

// Preset into every statistic so that values left unset by an early return read as undetermined.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// Coefficients of a line and of a parabola.
constexpr int kLineCoefficients = 2;
constexpr int kParabolaCoefficients = 3;

double Mean(const double* values, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    // Every caller has already returned for count < 1, so the division is by a positive count.
    return sum / count;
}

// Σ (values[i] − fitted(times[i]))².
template <typename Fitted>
double ResidualSquares(const double* values, const double* times, int count, const Fitted& fitted)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const double r = values[i] - fitted(times[i]);
        sum += r * r;
    }
    return sum;
}

// The standard error of a coefficient from the residual variance and its
// diagonal element of the inverted normal matrix.
double StandardError(double residualVariance, double inverseDiagonal)
{
    return std::sqrt(residualVariance * inverseDiagonal);
}

} // namespace

double DeterminationCoefficient(const double* values, int count, double residualSquares)
{
    if (count < 1)
        return kNotANumber;
    const double mean = Mean(values, count);
    double total = 0.0;
    for (int i = 0; i < count; ++i)
        total += (values[i] - mean) * (values[i] - mean);
    // Values that all equal their mean give SST 0, so 1 is returned instead of dividing; e.g.
    // values 2, 2, 2 with a line through them.
    if (total == 0.0)
        return 1.0;
    return 1.0 - residualSquares / total;
}

double SineRSquared(const SineFit& sine, const double* values, const double* times, int count)
{
    const double residuals = ResidualSquares(values, times, count, [&sine](double t) {
        return sine.offset + sine.amplitude * std::sin(kTwoPi * sine.frequency * t + sine.phase);
    });
    return DeterminationCoefficient(values, count, residuals);
}

LineStatistics ComputeLineStatistics(const LineFit& fit, const double* values, const double* times,
                                     int count)
{
    LineStatistics stats{kNotANumber, kNotANumber, kNotANumber};
    if (fit.failed || count < 1)
        return stats;
    const double residualSquares = ResidualSquares(
        values, times, count, [&fit](double t) { return fit.intercept + fit.slope * t; });
    stats.rSquared = DeterminationCoefficient(values, count, residualSquares);
    // With two samples or fewer SSE/(n − 2) has no positive denominator, so only R² is returned.
    if (count <= kLineCoefficients)
        return stats;

    const double meanT = Mean(times, count);
    double stt = 0.0;
    for (int i = 0; i < count; ++i)
        stt += (times[i] - meanT) * (times[i] - meanT);
    // E.g. three samples leave one degree of freedom, so σ² equals SSE itself.
    const double variance = residualSquares / (count - kLineCoefficients);
    stats.slopeError = StandardError(variance, 1.0 / stt);
    stats.interceptError = StandardError(variance, 1.0 / count + meanT * meanT / stt);
    return stats;
}

ParabolaStatistics ComputeParabolaStatistics(const ParabolaFit& fit, const double* values,
                                             const double* times, int count)
{
    ParabolaStatistics stats{kNotANumber, kNotANumber, kNotANumber, kNotANumber};
    if (fit.failed || count < 1)
        return stats;
    const double residualSquares = ResidualSquares(
        values, times, count, [&fit](double t) { return FittedDisplacement(fit, t); });
    stats.rSquared = DeterminationCoefficient(values, count, residualSquares);
    if (count <= kParabolaCoefficients)
        return stats;

    // Normal matrix over u = (t − centre)/scale, u within −1 … 1.
    const double centre = Mean(times, count);
    // scale is the largest distance of a time from the mean, so each u lies within −1 … 1; e.g.
    // times 10, 11, 12 give centre 11, scale 1 and u −1, 0, 1.
    double scale = 0.0;
    for (int i = 0; i < count; ++i)
        scale = std::max(scale, std::abs(times[i] - centre));
    double m[5] = {0.0, 0.0, 0.0, 0.0, 0.0}; // Σu⁰ … Σu⁴
    for (int i = 0; i < count; ++i) {
        const double u = (times[i] - centre) / scale;
        double power = 1.0;
        // m[k] accumulates u^k: power starts at 1 and is multiplied by u after each sum, so one
        // pass over m fills Σu⁰ … Σu⁴.
        for (double& sum : m) {
            sum += power;
            power *= u;
        }
    }
    // Inverse of the symmetric matrix [[m0 m1 m2] [m1 m2 m3] [m2 m3 m4]]
    // from its cofactors.
    const double a00 = m[2] * m[4] - m[3] * m[3];
    const double a01 = m[2] * m[3] - m[1] * m[4];
    const double a02 = m[1] * m[3] - m[2] * m[2];
    const double a11 = m[0] * m[4] - m[2] * m[2];
    const double a12 = m[1] * m[2] - m[0] * m[3];
    const double a22 = m[0] * m[2] - m[1] * m[1];
    // Expanding along the first row with the cofactors a00, a01, a02 gives the determinant of the
    // normal matrix.
    const double det = m[0] * a00 + m[1] * a01 + m[2] * a02;
    const double inverse[3][3] = {{a00 / det, a01 / det, a02 / det},
                                  {a01 / det, a11 / det, a12 / det},
                                  {a02 / det, a12 / det, a22 / det}};

    // c = J·b for the coefficients b over u: c2 = b2/s², c1 = b1/s − 2·c·b2/s²,
    // c0 = b0 − c·b1/s + c²·b2/s².
    const double s = scale;
    const double c = centre;
    // Propagates the covariance over u to the coefficients over t; only the diagonal of J·C·Jᵀ is
    // needed, one quadratic form per row of J.
    const double jacobian[3][3] = {{1.0, -c / s, c * c / (s * s)},
                                   {0.0, 1.0 / s, -2.0 * c / (s * s)},
                                   {0.0, 0.0, 1.0 / (s * s)}};
    double diagonal[3];
    for (int k = 0; k < 3; ++k) {
        double sum = 0.0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                sum += jacobian[k][i] * inverse[i][j] * jacobian[k][j];
        diagonal[k] = sum;
    }
    // σ² = SSE/(n − 3), with a positive denominator since count > 3 here.
    const double variance = residualSquares / (count - kParabolaCoefficients);
    stats.c0Error = StandardError(variance, diagonal[0]);
    stats.c1Error = StandardError(variance, diagonal[1]);
    stats.c2Error = StandardError(variance, diagonal[2]);
    return stats;
}

PeriodStatistics ComputePeriodStatistics(const std::vector<double>& intervals)
{
    const int n = static_cast<int>(intervals.size());
    PeriodStatistics stats{kNotANumber, kNotANumber, n};
    if (n < 1)
        return stats;
    double sum = 0.0;
    for (double interval : intervals)
        sum += interval;
    stats.period = sum / n;
    // One interval has no spread, so its error stays not-a-number.
    if (n < 2)
        return stats;
    double squares = 0.0;
    for (double interval : intervals)
        squares += (interval - stats.period) * (interval - stats.period);
    // Sample standard deviation with n − 1, divided by √n for the mean; e.g. intervals 1.0 and 1.2
    // give mean 1.1, s ≈ 0.1414 and u ≈ 0.1.
    stats.periodError = std::sqrt(squares / (n - 1)) / std::sqrt(static_cast<double>(n));
    return stats;
}

double PeriodResolution(double sampleStep, int intervals)
{
    if (intervals < 1)
        return kNotANumber;
    // E.g. a step of 0.01 s over 10 intervals gives 0.01/(2.449·10) ≈ 0.00041 s.
    return sampleStep / (std::sqrt(6.0) * intervals);
}

} // namespace quendral
