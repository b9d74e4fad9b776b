#pragma once

#include "core/analysis/Collision.h"
#include "core/analysis/EnergyCheck.h"
#include "core/analysis/FitRange.h"
#include "core/analysis/FitResults.h"
#include "core/analysis/FittedCurve.h"
#include "core/analysis/NewtonCheck.h"
#include "core/analysis/RangeOfSeries.h"
#include "core/analysis/SineEstimate.h"
#include "core/data/ExperimentRecord.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quendral {

// One function per analysis command: it runs the computations on the loaded
// record, stores its fit in FitResults and returns everything the command
// shows, ready to draw. Each returns nothing, and stores nothing, when the
// record has no samples (the momentum analysis also when the record is not a
// collision or its collision sample lies outside the record).
//
// With a range, the line, parabola, sine, Newton and energy analyses fit only
// the samples in it (a range holding too few samples fails the fit, with its
// notice) while their fitted curves and series still cover every sample, so
// that they draw over the whole chart. The collision analysis ignores a range.
//
// A failed fit brings its notice as the equation, empty velocity and
// acceleration texts and empty curves and series: only the measurement is
// drawn.

/// What a fit shows: the equation over the displacement pane, the texts and
/// curves of the velocity and acceleration panes, and the fitted
/// displacement, each kept as the fit's coefficients (never a value per
/// sample: a chart evaluates them where it draws).
struct FitDisplay {
    std::string equation;
    std::string velocityText;
    std::string accelerText;
    FittedCurve displacement;
    FittedCurve velocity;
    FittedCurve acceleration;
};

struct LineAnalysis {
    LineFit fit;
    /// The fitted line is drawn from `fit`; `display.displacement` stays empty.
    FitDisplay display;
};

struct ParabolaAnalysis {
    ParabolaFit fit;
    FitDisplay display;
};

struct SineAnalysis {
    /// False when no period was measured (`problem` says why); FitResults.sine
    /// is then unchanged, `sine` is the value it holds and nothing is fitted.
    bool periodFound = false;
    PeriodProblem problem = PeriodProblem::TooFewCrossings;
    SineFit sine;
    CrossingList crossings{};
    SineLevels levels{};
    double gravity = 0.0; ///< m/s², from the pendulum length
    FitDisplay display;
};

struct MomentumAnalysis {
    /// False when a side of the collision holds too few samples to fit:
    /// nothing is fitted or stored, and only the measurements and the failed
    /// fit's notice are shown.
    bool fitted = true;
    CollisionSeries series;
    /// The zero-line ranges of the velocity pane (both balls) and of the
    /// momentum pane (both balls and the system), 0 included.
    RangeWithRatio velocityRange;
    RangeWithRatio momentumRange;
    std::array<std::string, 24> tableCells;
};

struct NewtonAnalysis {
    ParabolaFit fit;
    NewtonValues values;
    std::array<std::string, 5> lines;
    NewtonLabels labels;
    std::string velocityText;
    std::vector<double> displacement;
    std::vector<double> velocity;
};

struct EnergyAnalysis {
    ParabolaFit fit;
    std::string equation;
    std::string velocityText;
    std::vector<double> displacement;
    std::vector<double> velocity;
    EnergySeries energy;
};

/// Uniform motion: stores FitResults.line.
std::optional<LineAnalysis> AnalyseLine(const ExperimentRecord& record, FitResults& results,
                                        const std::optional<FitRange>& range = std::nullopt);
/// Accelerated motion, free fall and other experiments: stores
/// FitResults.parabola; the equation carries g for free fall.
std::optional<ParabolaAnalysis>
AnalyseParabola(const ExperimentRecord& record, FitResults& results,
                const std::optional<FitRange>& range = std::nullopt);
/// Pendulum: stores FitResults.sine when a period was measured.
std::optional<SineAnalysis> AnalyseSine(const ExperimentRecord& record, FitResults& results,
                                        const std::optional<FitRange>& range = std::nullopt);
/// True when AnalyseMomentum() has something to run on: a collision record
/// with samples whose collision sample (halfCount) lies inside them.
bool HasCollisionToAnalyse(const ExperimentRecord& record);
/// Collision: stores the collision block of FitResults; with too few samples
/// on a side of the collision sample stores nothing and gives an analysis
/// that is not fitted.
std::optional<MomentumAnalysis> AnalyseMomentum(const ExperimentRecord& record,
                                                FitResults& results);
/// Newton's second law: stores FitResults.parabola.
std::optional<NewtonAnalysis> AnalyseNewton(const ExperimentRecord& record, FitResults& results,
                                            const std::optional<FitRange>& range = std::nullopt);
/// Energy conservation: stores FitResults.parabola.
std::optional<EnergyAnalysis> AnalyseEnergy(const ExperimentRecord& record, FitResults& results,
                                            const std::optional<FitRange>& range = std::nullopt);

} // namespace quendral
