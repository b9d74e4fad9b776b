#include "core/charts/AnalysisRun.h"

#include "core/analysis/Analyses.h"
#include "core/charts/Contrast.h"
#include "core/charts/MomentumDrawing.h"
#include "core/charts/NewtonDrawing.h"

namespace quendral {

namespace {

// A fit's panes: its displacement drawing, then the fitted velocity and
// acceleration over the other two.
template <typename Analysis, typename DrawDistance>
bool ShowFit(const std::optional<Analysis>& analysis, const ExperimentRecord& record,
             const AnalysisPanes& panes, DrawDistance drawDistance)
{
    if (!analysis)
        return false;
    drawDistance(*analysis);
    ShowFitOverlays(panes.velocity, panes.acceler, record, analysis->display);
    return true;
}

bool RunFittedAnalysis(AnalysisKind kind, const ExperimentRecord& record, FitResults& results,
                       const AnalysisPanes& panes, double oneBallScale,
                       const std::optional<FitRange>& range)
{
    switch (kind) {
    case AnalysisKind::LineFit:
        return ShowFit(AnalyseLine(record, results, range), record, panes,
                       [&](const LineAnalysis& a) {
                           ShowLineFitDistance(panes.distance, record, a, oneBallScale);
                       });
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
            return false;
        ShowMomentumDistance(panes.distance, record, results, *analysis);
        DrawCollisionVelocities(panes.velocity, record, *analysis);
        DrawMomentumCurves(panes.acceler, record, *analysis);
        return true;
    }
    case AnalysisKind::Newton: {
        const std::optional<NewtonAnalysis> analysis = AnalyseNewton(record, results, range);
        if (!analysis)
            return false;
        ShowNewtonDistance(panes.distance, record, *analysis, oneBallScale);
        ShowVelocityOverlay(panes.velocity, record, analysis->velocity, analysis->velocityText);
        ShowNewtonDiagram(panes.acceler, *analysis);
        return true;
    }
    case AnalysisKind::Energy: {
        const std::optional<EnergyAnalysis> analysis = AnalyseEnergy(record, results, range);
        if (!analysis)
            return false;
        ShowParabolaFitDistance(
            panes.distance, record,
            analysis->fit.failed ? FittedCurve{} : FittedCurve::ParabolaDisplacement(analysis->fit),
            analysis->equation, oneBallScale);
        ShowVelocityOverlay(panes.velocity, record, analysis->velocity, analysis->velocityText);
        DrawEnergyCurves(panes.acceler, record, analysis->energy, kEnergyTitle);
        return true;
    }
    }
    return false;
}

} // namespace

bool RunAnalysis(AnalysisKind kind, const ExperimentRecord& record, FitResults& results,
                 const AnalysisPanes& panes, double oneBallScale,
                 const std::optional<FitRange>& range)
{
    const std::optional<FitRange> fitRange =
        range && kind != AnalysisKind::Momentum && RangeApplies(record) ? range : std::nullopt;
    if (!RunFittedAnalysis(kind, record, results, panes, oneBallScale, fitRange))
        return false;
    if (fitRange) {
        const PaneGeometry& g = panes.distance.geometry;
        DrawCentredText(panes.distance.surface, g.plotRect, g.plotRect.top + kRangeLineTop,
                        FitRangeText(*fitRange), ReadableText(kFitColour, panes.distance.colours));
    }
    return true;
}

} // namespace quendral
