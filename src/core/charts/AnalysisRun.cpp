/*
 * Runs one analysis on a record and draws its results across the three panes. RunAnalysis checks
 * AnalysisRuns, decides whether the fit range applies, then hands off to RunFittedAnalysis. That
 * function calls the matching Analyse function, which fills the shared FitResults, and then its
 * drawing functions for the displacement, velocity and acceleration panes in that order. If a
 * range was used, its text is added to the displacement pane last. The result is the curves drawn
 * on each pane, or nothing when the analysis did not run.
 */
#include "core/charts/AnalysisRun.h"

#include "core/analysis/Analyses.h"
#include "core/charts/Contrast.h"
#include "core/charts/MomentumDrawing.h"
#include "core/charts/NewtonDrawing.h"
#include "core/data/SampleCount.h"

namespace quendral {

namespace {

// A fit's panes: its displacement drawing, then the fitted velocity and
// acceleration over the other two.
template <typename Analysis, typename DrawDistance>
std::optional<DrawnFits> ShowFit(const std::optional<Analysis>& analysis,
                                 const ExperimentRecord& record, const AnalysisPanes& panes,
                                 DrawDistance drawDistance)
{
    // No analysis means no drawing and no result, so RunAnalysis also skips the range text.
    if (!analysis)
        return std::nullopt;
    drawDistance(*analysis);
    const FitDisplay& display = analysis->display;
    ShowFitOverlays(panes.velocity, panes.acceler, record, display);
    // The three display curves, indexed by pane, for the caller to keep.
    return DrawnFits{{display.displacement, display.velocity, display.acceleration}};
}

// The parabola of the Newton and energy analyses over the displacement and
// velocity panes; their third pane shows no acceleration.
DrawnFits ParabolaCurves(const ParabolaFit& fit)
{
    // A failed parabola still gives a value, with no curves, so the run counts as drawn.
    if (fit.failed)
        return {};
    return DrawnFits{{FittedCurve::ParabolaDisplacement(fit), FittedCurve::ParabolaVelocity(fit),
                      FittedCurve{}}};
}

std::optional<DrawnFits> RunFittedAnalysis(AnalysisKind kind, const ExperimentRecord& record,
                                           FitResults& results, const AnalysisPanes& panes,
                                           double oneBallScale,
                                           const std::optional<FitRange>& range)
{
    switch (kind) {
    case AnalysisKind::LineFit: {
        std::optional<DrawnFits> drawn =
            ShowFit(AnalyseLine(record, results, range), record, panes, [&](const LineAnalysis& a) {
                ShowLineFitDistance(panes.distance, record, a, oneBallScale);
            });
        // The line is drawn from its fit rather than from a curve: the same
        // values as a parabola without its square term.
        if (drawn && !results.line.failed)
            (*drawn)[PaneId::Distance] = FittedCurve::ParabolaDisplacement(
                ParabolaFit{results.line.intercept, results.line.slope, 0.0});
        return drawn;
    }
    case AnalysisKind::ParabolaFit:
        return ShowFit(AnalyseParabola(record, results, range), record, panes,
                       [&](const ParabolaAnalysis& a) {
                           ShowParabolaFitDistance(panes.distance, record, a.display.displacement,
                                                   a.display.equation, oneBallScale);
                       });
    case AnalysisKind::SineFit:
        return ShowFit(AnalyseSine(record, results, range), record, panes,
                       [&](const SineAnalysis& a) {
                           ShowSineFitDistance(panes.distance, record, a, oneBallScale);
                       });
    case AnalysisKind::Momentum: {
        const std::optional<MomentumAnalysis> analysis = AnalyseMomentum(record, results);
        if (!analysis)
            return std::nullopt;
        ShowMomentumDistance(panes.distance, record, results, *analysis);
        DrawCollisionVelocities(panes.velocity, record, *analysis);
        DrawMomentumCurves(panes.acceler, record, *analysis);
        // Momentum draws its own charts and returns an empty DrawnFits rather than nothing, so the
        // run counts as drawn with no curves.
        return DrawnFits{};
    }
    case AnalysisKind::Newton: {
        const std::optional<NewtonAnalysis> analysis = AnalyseNewton(record, results, range);
        if (!analysis)
            return std::nullopt;
        ShowNewtonDistance(panes.distance, record, *analysis, oneBallScale);
        // The Newton analysis brings its own velocity curve and text, and the acceleration pane
        // shows its diagram instead of a fitted curve.
        ShowVelocityOverlay(panes.velocity, record, analysis->velocity, analysis->velocityText);
        ShowNewtonDiagram(panes.acceler, *analysis);
        return ParabolaCurves(analysis->fit);
    }
    case AnalysisKind::Energy: {
        const std::optional<EnergyAnalysis> analysis = AnalyseEnergy(record, results, range);
        if (!analysis)
            return std::nullopt;
        ShowParabolaFitDistance(
            panes.distance, record,
            analysis->fit.failed ? FittedCurve{} : FittedCurve::ParabolaDisplacement(analysis->fit),
            analysis->equation, oneBallScale);
        ShowVelocityOverlay(panes.velocity, record, analysis->velocity, analysis->velocityText);
        DrawEnergyCurves(panes.acceler, record, analysis->energy, kEnergyTitle);
        return ParabolaCurves(analysis->fit);
    }
    }
    // Reached only for a kind value outside every listed case.
    return std::nullopt;
}

} // namespace

bool AnalysisRuns(AnalysisKind kind, const ExperimentRecord& record)
{
    // Momentum needs a collision to analyse; every other analysis needs at least one usable
    // sample.
    if (kind == AnalysisKind::Momentum)
        return HasCollisionToAnalyse(record);
    return UsableSampleCount(record) > 0;
}

std::optional<DrawnFits> RunAnalysis(AnalysisKind kind, const ExperimentRecord& record,
                                     FitResults& results, const AnalysisPanes& panes,
                                     double oneBallScale, const std::optional<FitRange>& range)
{
    if (!AnalysisRuns(kind, record))
        return std::nullopt;
    // A range is applied only when one is given, the analysis is not momentum and RangeApplies
    // accepts the record; otherwise the analysis gets no range.
    const std::optional<FitRange> fitRange =
        range && kind != AnalysisKind::Momentum && RangeApplies(record) ? range : std::nullopt;
    std::optional<DrawnFits> drawn =
        RunFittedAnalysis(kind, record, results, panes, oneBallScale, fitRange);
    if (!drawn)
        return std::nullopt;
    // The range text is drawn after the analysis's own drawing, so it sits over the plot at
    // kRangeLineTop.
    if (fitRange) {
        const PaneGeometry& g = panes.distance.geometry;
        DrawCentredText(panes.distance.surface, g.plotRect, g.plotRect.top + kRangeLineTop,
                        FitRangeText(*fitRange), ReadableText(kFitColour, panes.distance.colours));
    }
    return drawn;
}

} // namespace quendral
