#include "core/analysis/Collision.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/LeastSquares.h"
#include "core/data/SampleCount.h"

#include <cmath>
#include <limits>

namespace quendral {
namespace {

// The samples h−5 … h+9 around the assumed collision sample h belong to
// neither fit: there the balls are in contact.
constexpr int kGapBefore = 5;
constexpr int kGapAfter = 10;

double KeepInBox(const ParabolaFit& before, double r, double sMax, double tMax)
{
    if (!std::isfinite(r))
        return 0.0;
    const double s = before.c2 * r * r + before.c1 * r + before.c0;
    return (0 <= r && r <= tMax && 0 <= s && s <= sMax) ? r : 0.0;
}

// A ball whose before or after fit failed has no crossing to find: it gets
// the "do not meet" time rather than a crossing with a zero parabola.
constexpr double kNoCrossing = -1.0;

double CollisionTime(const ParabolaFit& before, const ParabolaFit& after, double sMax, double tMax)
{
    if (before.failed || after.failed)
        return kNoCrossing;
    const ParabolaCrossing roots = IntersectParabolas(before, after, sMax, tMax);
    if (roots.r1 != 0 && roots.r2 != 0)
        return roots.r1 < roots.r2 ? roots.r1 : roots.r2;
    if (roots.r1 != 0)
        return roots.r1;
    return roots.r2;
}

// A failed fit has no values to show: its table cells read as not a number,
// as the result list's do, never as a measured 0.
ParabolaFit Shown(const ParabolaFit& fit)
{
    if (!fit.failed)
        return fit;
    const double none = std::numeric_limits<double>::quiet_NaN();
    return ParabolaFit{none, none, none, true};
}

const ParabolaFit& Phase(const ParabolaFit& before, const ParabolaFit& after, double t,
                         double switchTime)
{
    return t <= switchTime ? before : after;
}

} // namespace

ParabolaCrossing IntersectParabolas(const ParabolaFit& before, const ParabolaFit& after,
                                    double sMax, double tMax)
{
    const double a = before.c2 - after.c2;
    const double b = before.c1 - after.c1;
    const double c = before.c0 - after.c0;
    const double d = b * b - 4 * a * c;
    if (!(d > 0))
        return {kNoCrossing, kNoCrossing};
    const double r1 = (-b + std::sqrt(d)) / (2 * a);
    const double r2 = (-b - std::sqrt(d)) / (2 * a);
    return {KeepInBox(before, r1, sMax, tMax), KeepInBox(before, r2, sMax, tMax)};
}

bool FitCollision(const double* disp1, const double* disp2, const double* times, int count,
                  int collisionSample, double dispSpan, FitResults& results)
{
    const int h = collisionSample;
    if (count <= 0 || h <= 0 || h >= count)
        return false;
    const int beforeCount = h - kGapBefore;
    const int afterStart = h + kGapAfter;
    const int afterCount = count - afterStart;
    if (beforeCount < kMinCollisionRangeSamples || afterCount < kMinCollisionRangeSamples)
        return false;

    results.ball1Before = FitParabola(disp1, times, beforeCount);
    results.ball2Before = FitParabola(disp2, times, beforeCount);
    results.ball1After = FitParabola(disp1 + afterStart, times + afterStart, afterCount);
    results.ball2After = FitParabola(disp2 + afterStart, times + afterStart, afterCount);

    const double tMax = times[count - 1];
    results.collisionTime1 = CollisionTime(results.ball1Before, results.ball1After, dispSpan, tMax);
    results.collisionTime2 = CollisionTime(results.ball2Before, results.ball2After, dispSpan, tMax);
    results.collisionTime = results.collisionTime2 > results.collisionTime1
                                ? results.collisionTime2
                                : results.collisionTime1;
    return true;
}

bool FitCollision(const ExperimentRecord& record, FitResults& results)
{
    return FitCollision(record.disp1.data(), record.disp2.data(), record.time.data(),
                        UsableSampleCount(record), record.halfCount, record.dispSpan, results);
}

CollisionSeries ComputeCollisionSeries(const FitResults& results, const double* times, int count,
                                       int ballMass1, int ballMass2)
{
    CollisionSeries series;
    if (count < 1)
        return series;
    const double m1 = ballMass1 / kStoredUnitsPerSiUnit;
    const double m2 = ballMass2 / kStoredUnitsPerSiUnit;
    const auto n = static_cast<std::size_t>(count);
    for (auto* s : {&series.velocity1, &series.velocity2, &series.momentum1, &series.momentum2,
                    &series.momentumTotal})
        s->resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = times[i];
        series.velocity1[i] = FittedVelocity(
            Phase(results.ball1Before, results.ball1After, t, results.collisionTime1), t);
        series.velocity2[i] = FittedVelocity(
            Phase(results.ball2Before, results.ball2After, t, results.collisionTime2), t);
        // The momentum chart switches both balls at the later collision time.
        series.momentum1[i] =
            m1 * FittedVelocity(
                     Phase(results.ball1Before, results.ball1After, t, results.collisionTime), t);
        series.momentum2[i] =
            m2 * FittedVelocity(
                     Phase(results.ball2Before, results.ball2After, t, results.collisionTime), t);
        series.momentumTotal[i] = series.momentum1[i] + series.momentum2[i];
    }
    return series;
}

std::array<std::string, 24> MomentumTableCells(const FitResults& results, int ballMass1,
                                               int ballMass2)
{
    const double m1 = ballMass1 / kStoredUnitsPerSiUnit;
    const double m2 = ballMass2 / kStoredUnitsPerSiUnit;
    const double t1 = results.collisionTime1;
    const double t2 = results.collisionTime2;
    const ParabolaFit ball1Before = Shown(results.ball1Before);
    const ParabolaFit ball1After = Shown(results.ball1After);
    const ParabolaFit ball2Before = Shown(results.ball2Before);
    const ParabolaFit ball2After = Shown(results.ball2After);
    const double v1b = FittedVelocity(ball1Before, t1);
    const double v1a = FittedVelocity(ball1After, t1);
    const double v2b = FittedVelocity(ball2Before, t2);
    const double v2a = FittedVelocity(ball2After, t2);
    const SystemMomentum system = CollisionMomentum(results, ballMass1, ballMass2);
    return {
        FormatFixed(v1b),
        FormatFixed(v1a),
        FormatFixed(v2b),
        FormatFixed(v2a),
        "",
        "",
        FormatFixed(2 * ball1Before.c2),
        FormatFixed(2 * ball1After.c2),
        FormatFixed(2 * ball2Before.c2),
        FormatFixed(2 * ball2After.c2),
        "",
        "",
        FormatFixed(m1),
        FormatFixed(m1),
        FormatFixed(m2),
        FormatFixed(m2),
        "",
        "",
        FormatFixed(m1 * v1b),
        FormatFixed(m1 * v1a),
        FormatFixed(m2 * v2b),
        FormatFixed(m2 * v2a),
        FormatFixed(system.before),
        FormatFixed(system.after),
    };
}

SystemMomentum CollisionMomentum(const FitResults& results, int ballMass1, int ballMass2)
{
    const double m1 = ballMass1 / kStoredUnitsPerSiUnit;
    const double m2 = ballMass2 / kStoredUnitsPerSiUnit;
    const double t1 = results.collisionTime1;
    const double t2 = results.collisionTime2;
    return {m1 * FittedVelocity(Shown(results.ball1Before), t1) +
                m2 * FittedVelocity(Shown(results.ball2Before), t2),
            m1 * FittedVelocity(Shown(results.ball1After), t1) +
                m2 * FittedVelocity(Shown(results.ball2After), t2)};
}

} // namespace quendral
