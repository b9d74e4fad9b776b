/*
 * Runs each experiment's analysis on a record. Each analyser picks the span of samples to fit,
 * fits a line, parabola, sine or collision, stores that fit in the shared FitResults, and builds
 * the texts and curves to display. Every analyser returns nullopt when the record has no usable
 * samples. When the fit fails, the fit and its equation text are still returned, but the curves
 * and velocity texts keep their default values. R² is computed over the same span the fit used and
 * passed to WithPoorFitNotice together with the equation text.
 */
#include "core/analysis/Analyses.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/FitQuality.h"
#include "core/analysis/FitStatistics.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/LeastSquares.h"
#include "core/data/ExperimentKind.h"
#include "core/data/SampleCount.h"

#include <cmath>

namespace quendral {
namespace {

// Evaluates the fit at each of the first n times and returns one value per sample; the Newton and
// energy analyses use these arrays, while the other analyses keep FittedCurve objects instead.
std::vector<double> ParabolaDisplacement(const ParabolaFit& fit, const double* t, int n)
{
    std::vector<double> f(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        f[i] = FittedDisplacement(fit, t[i]);
    return f;
}

std::vector<double> ParabolaVelocity(const ParabolaFit& fit, const double* t, int n)
{
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[i] = FittedVelocity(fit, t[i]);
    return v;
}

// Offsets both arrays by span.first, so the fit sees span.count samples starting there.
ParabolaFit FitParabolaOver(const ExperimentRecord& record, SampleSpan span)
{
    return FitParabola(record.disp1.data() + span.first, record.time.data() + span.first,
                       span.count);
}

// R² over the samples the fit took.
double ParabolaRSquared(const ParabolaFit& fit, const ExperimentRecord& record, SampleSpan span)
{
    return ComputeParabolaStatistics(fit, record.disp1.data() + span.first,
                                     record.time.data() + span.first, span.count)
        .rSquared;
}

} // namespace

std::optional<LineAnalysis> AnalyseLine(const ExperimentRecord& record, FitResults& results,
                                        const std::optional<FitRange>& range)
{
    // Every analyser starts from this count; with fewer than one usable sample there is nothing to
    // fit.
    const int n = UsableSampleCount(record);
    if (n < 1)
        return std::nullopt;
    LineAnalysis a;
    // The optional range narrows the fit to part of the n samples.
    const SampleSpan span = FitSpan(record, n, range);
    a.fit = FitLine(record.disp1.data() + span.first, record.time.data() + span.first, span.count);
    // Stored even when the fit failed, so the results always hold the latest attempt.
    results.line = a.fit;
    // Set before the failure check, so a failed fit still has its equation text.
    a.display.equation = LineEquationText(a.fit);
    if (!a.fit.failed) {
        a.display.equation = WithPoorFitNotice(
            a.display.equation, ComputeLineStatistics(a.fit, record.disp1.data() + span.first,
                                                      record.time.data() + span.first, span.count)
                                    .rSquared);
        a.display.velocityText = LineVelocityText(a.fit);
        a.display.accelerText = LineAccelerText(a.fit);
        // A straight line has a constant velocity equal to its slope and zero acceleration.
        a.display.velocity = FittedCurve::Constant(a.fit.slope);
        a.display.acceleration = FittedCurve::Constant(0.0);
    }
    return a;
}

std::optional<ParabolaAnalysis> AnalyseParabola(const ExperimentRecord& record, FitResults& results,
                                                const std::optional<FitRange>& range)
{
    const int n = UsableSampleCount(record);
    if (n < 1)
        return std::nullopt;
    ParabolaAnalysis a;
    const SampleSpan span = FitSpan(record, n, range);
    a.fit = FitParabolaOver(record, span);
    results.parabola = a.fit;
    // Free fall selects a different equation text for the same parabola.
    const bool freeFall = kindOf(record) == ExperimentKind::FreeFall;
    a.display.equation = ParabolaEquationText(a.fit, freeFall);
    if (!a.fit.failed) {
        a.display.equation =
            WithPoorFitNotice(a.display.equation, ParabolaRSquared(a.fit, record, span));
        a.display.velocityText = ParabolaVelocityText(a.fit);
        a.display.accelerText = ParabolaAccelerText(a.fit);
        a.display.displacement = FittedCurve::ParabolaDisplacement(a.fit);
        a.display.velocity = FittedCurve::ParabolaVelocity(a.fit);
        // The acceleration is drawn as the constant 2·c2; for example, c2 = 4.9 gives 9.8.
        a.display.acceleration = FittedCurve::Constant(2 * a.fit.c2);
    }
    return a;
}

std::optional<SineAnalysis> AnalyseSine(const ExperimentRecord& record, FitResults& results,
                                        const std::optional<FitRange>& range)
{
    const int n = UsableSampleCount(record);
    if (n < 1)
        return std::nullopt;
    SineAnalysis a;
    const SampleSpan span = FitSpan(record, n, range);
    const SineEstimate estimate =
        EstimateSine(record.disp1.data() + span.first, record.time.data() + span.first, span.count);
    a.problem = estimate.problem;
    a.periodFound = estimate.measured();
    a.crossings = estimate.crossings.samples;
    // The crossings count from the range's first sample; the drawing wants
    // the record's indices.
    for (int& crossing : a.crossings)
        if (crossing >= 0)
            crossing += span.first;
    // With no period found, the previous sine from results is kept and results is not overwritten.
    a.sine = a.periodFound ? estimate.sine : results.sine;
    if (!a.periodFound) {
        a.display.equation = std::string(NoPeriodNotice(estimate.problem));
        // Returns early with only the notice text; levels, gravity and curves stay default.
        return a;
    }
    results.sine = a.sine;
    a.levels = ConstructionLevels(a.sine);
    // Gravity comes from the record's pendulum length and the measured frequency.
    a.gravity = PendulumGravity(record.pendulumLength, a.sine.frequency);
    a.display.equation =
        WithPoorFitNotice(SineEquationText(a.sine, a.gravity),
                          SineRSquared(a.sine, record.disp1.data() + span.first,
                                       record.time.data() + span.first, span.count));
    a.display.velocityText = SineVelocityText(a.sine);
    a.display.accelerText = SineAccelerText(a.sine);

    a.display.displacement = FittedCurve::SineDisplacement(a.sine);
    a.display.velocity = FittedCurve::SineVelocity(a.sine);
    a.display.acceleration = FittedCurve::SineAcceler(a.sine);
    return a;
}

bool HasCollisionToAnalyse(const ExperimentRecord& record)
{
    const int n = UsableSampleCount(record);
    // A collision needs a half count strictly between 0 and n; with n = 1000, 500 qualifies but 0
    // and 1000 do not.
    return n >= 1 && IsMomentum(record) && record.halfCount > 0 && record.halfCount < n;
}

std::optional<MomentumAnalysis> AnalyseMomentum(const ExperimentRecord& record, FitResults& results)
{
    if (!HasCollisionToAnalyse(record))
        return std::nullopt;
    const int n = UsableSampleCount(record);
    MomentumAnalysis a;
    // A failed fit still returns an analysis, marked not fitted, so callers can tell it apart from
    // a record that has no collision.
    if (!FitCollision(record, results)) {
        a.fitted = false;
        return a;
    }
    // The series cover all n samples; momentum takes no fit range.
    a.series =
        ComputeCollisionSeries(results, record.time.data(), n, record.ballMass1, record.ballMass2);
    a.velocityRange = *RangeOfSeries(a.series.velocity1.data(), a.series.velocity1.data(),
                                     a.series.velocity2.data(), n, true);
    a.momentumRange = *RangeOfSeries(a.series.momentum1.data(), a.series.momentum2.data(),
                                     a.series.momentumTotal.data(), n, true);
    a.tableCells = MomentumTableCells(results, record.ballMass1, record.ballMass2);
    return a;
}

std::optional<NewtonAnalysis> AnalyseNewton(const ExperimentRecord& record, FitResults& results,
                                            const std::optional<FitRange>& range)
{
    const int n = UsableSampleCount(record);
    if (n < 1)
        return std::nullopt;
    NewtonAnalysis a;
    const SampleSpan span = FitSpan(record, n, range);
    a.fit = FitParabolaOver(record, span);
    results.parabola = a.fit;
    // The Newton values and lines are built even when the fit failed.
    a.values = ComputeNewtonValues(a.fit, record.ballMass1, record.railAngle);
    a.lines = NewtonLines(a.fit, a.values);
    a.labels = NewtonPaneLabels(a.fit, a.values);
    if (!a.fit.failed) {
        // The poor-fit notice is appended only to the first of the Newton lines.
        a.lines[0] = WithPoorFitNotice(a.lines[0], ParabolaRSquared(a.fit, record, span));
        a.velocityText = ParabolaVelocityText(a.fit);
        // Evaluated at every usable sample, not just the fitted span, so the curves reach across
        // the whole record.
        a.displacement = ParabolaDisplacement(a.fit, record.time.data(), n);
        a.velocity = ParabolaVelocity(a.fit, record.time.data(), n);
    }
    return a;
}

std::optional<EnergyAnalysis> AnalyseEnergy(const ExperimentRecord& record, FitResults& results,
                                            const std::optional<FitRange>& range)
{
    const int n = UsableSampleCount(record);
    if (n < 1)
        return std::nullopt;
    EnergyAnalysis a;
    const SampleSpan span = FitSpan(record, n, range);
    a.fit = FitParabolaOver(record, span);
    results.parabola = a.fit;
    a.equation = ParabolaEquationText(a.fit, false);
    if (!a.fit.failed) {
        a.equation = WithPoorFitNotice(a.equation, ParabolaRSquared(a.fit, record, span));
        a.velocityText = ParabolaVelocityText(a.fit);
        a.displacement = ParabolaDisplacement(a.fit, record.time.data(), n);
        a.velocity = ParabolaVelocity(a.fit, record.time.data(), n);
        // The energy series combines the measured displacement over all n samples with the fit and
        // the first ball's mass.
        a.energy = ComputeEnergySeries(record.time.data(), record.disp1.data(), n, a.fit,
                                       record.ballMass1);
    }
    return a;
}

} // namespace quendral
