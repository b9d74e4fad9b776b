/*
 * Fits a line and a parabola to (time, displacement) samples by least squares. Each fit first
 * checks that enough distinct times exist, then builds sums over the samples and solves the normal
 * equations in closed form. If any result is not finite, the fit is marked failed with zero
 * coefficients. The record overloads fit disp1 against time over the usable samples.
 */
#include "core/analysis/LeastSquares.h"

#include "core/data/SampleCount.h"

#include <cmath>

namespace quendral {
namespace {

// Rounding can leave the determinant of a degenerate system a tiny non-zero
// number instead of 0, which would yield a huge but finite fit; counting the
// distinct times catches those systems before any division.
bool HasDistinctTimes(const double* times, int count, int needed)
{
    // Holds at most needed − 1 distinct times, because the last new time returns before being
    // stored; needed must therefore be 2 or 3 for the array to suffice.
    double seen[2] = {0.0, 0.0};
    int found = 0;
    for (int i = 0; i < count && found < needed; ++i) {
        bool isNew = true;
        for (int j = 0; j < found; ++j)
            if (times[i] == seen[j])
                isNew = false;
        if (isNew) {
            // E.g. needed 3 with times 0, 0, 1, 2: 0 and 1 are stored, and 2 is the third distinct
            // time, so the result is true.
            if (found + 1 == needed)
                return true;
            seen[found++] = times[i];
        }
    }
    return false;
}

} // namespace

LineFit FitLine(const double* values, const double* times, int count)
{
    LineFit fit;
    if (count < 1 || !HasDistinctTimes(times, count, 2)) {
        fit.failed = true;
        return fit;
    }
    double sumT = 0.0;
    double sumS = 0.0;
    for (int i = 0; i < count; ++i) {
        sumT += times[i];
        sumS += values[i];
    }
    // Centring on the means before multiplying avoids the cancellation of raw sums when the times
    // are large.
    const double meanT = sumT / count;
    const double meanS = sumS / count;
    double sts = 0.0;
    double stt = 0.0;
    double sss = 0.0;
    for (int i = 0; i < count; ++i) {
        const double dt = times[i] - meanT;
        const double ds = values[i] - meanS;
        sts += dt * ds;
        stt += dt * dt;
        sss += ds * ds;
    }
    // stt > 0 here because at least two times differ.
    fit.slope = sts / stt;
    fit.intercept = meanS - fit.slope * meanT;
    // Values whose spread overflows (1e308) make a finite line of no meaning.
    if (!std::isfinite(fit.slope) || !std::isfinite(fit.intercept) || !std::isfinite(sss))
        fit = LineFit{0.0, 0.0, true};
    return fit;
}

ParabolaFit FitParabola(const double* values, const double* times, int count)
{
    ParabolaFit fit;
    if (count < 1 || !HasDistinctTimes(times, count, 3)) {
        fit.failed = true;
        return fit;
    }
    const double n = count;
    double st = 0.0, st2 = 0.0, st3 = 0.0, st4 = 0.0;
    double ss = 0.0, sts = 0.0, st2s = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = times[i];
        const double s = values[i];
        st += t;
        st2 += t * t;
        st3 += t * t * t;
        st4 += t * t * t * t;
        ss += s;
        sts += t * s;
        st2s += t * t * s;
    }
    // a and b are shared by the eliminations that solve the 3×3 normal equations for c2; c1 and c0
    // then follow by back substitution.
    const double a = st2 * st2 - st3 * st;
    const double b = st * st - st2 * n;
    fit.c2 = ((ss * st - sts * n) * a - (sts * st2 - st2s * st) * b) /
             ((st2 * st - st3 * n) * a - (st3 * st2 - st4 * st) * b);
    fit.c1 = ((ss * st - sts * n) - (st2 * st - st3 * n) * fit.c2) / (st * st - st2 * n);
    fit.c0 = (ss - st * fit.c1 - st2 * fit.c2) / n;
    if (!std::isfinite(fit.c0) || !std::isfinite(fit.c1) || !std::isfinite(fit.c2))
        fit = ParabolaFit{0.0, 0.0, 0.0, true};
    return fit;
}

LineFit FitLine(const ExperimentRecord& record)
{
    return FitLine(record.disp1.data(), record.time.data(), UsableSampleCount(record));
}

ParabolaFit FitParabola(const ExperimentRecord& record)
{
    return FitParabola(record.disp1.data(), record.time.data(), UsableSampleCount(record));
}

} // namespace quendral
