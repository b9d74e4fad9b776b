#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"

#include <array>
#include <vector>

namespace quendral {

/// At most this many band entries, band exits and downward crossings are kept.
inline constexpr int kMaxCrossings = 1000;

/// Sample indices of the downward centre crossings in time order; the
/// entries after the last crossing hold −1.
using CrossingList = std::array<int, kMaxCrossings>;

/// Number of crossings held (the entries before the first −1).
int CrossingCount(const CrossingList& crossings);

/// Passes of DespikeSamples() that FitSine() makes.
inline constexpr int kDespikePasses = 10;

/// Removes spikes from `y` in place: up to `passes` passes, each replacing
/// every y[i] (i = 2 … count−3) that stands away from the median of its
/// five-sample window (i−2 … i+2) faster than the spike speed (the distance
/// over the sample interval around it) by that median, all judged by the
/// values before the pass. One wrong reading, or two close together, is
/// replaced without touching the samples around it. The spike speed scales
/// with the record, so that its unit changes nothing: ten times its median
/// speed (about the 3 m/s the rig's glitches exceed, for a swing sampled
/// every 10 ms), at least a hundredth of its span per sample interval.
/// Samples 0, 1, count−2 and count−1 are never replaced.
void DespikeSamples(double* y, const double* times, int count, int passes = kDespikePasses);

/// The downward passages of a record through its centre level, found with
/// the centre band offset ± (maximum − minimum)/40 as hysteresis, offset =
/// (maximum + minimum)/2: a passage runs from the last sample at or above
/// the band's top to the first sample at or below its bottom, however many
/// samples (none, one or more) lie inside the band between them. Passages
/// upwards, and visits that leave the band on the side they came from, are
/// not counted; nor is a passage the record ends in. A sample alone on its
/// side of the band, between two samples that are not (a glitch), is taken
/// as inside the band: it neither makes a passage nor breaks one.
///
/// A record sampled densely enough that every passage leaves at least two
/// samples inside the band is read on its sample grid, as the rig's own
/// recordings always were: a crossing lies at the sample midway between the
/// first and the last sample in the band (the index halved down). In a
/// record sampled more coarsely (a video track at 25–60 frames/s) a
/// crossing's time is interpolated: the mean of the times at which the
/// record, linear between its samples, leaves the band's top and reaches
/// its bottom.
struct CentreCrossings {
    /// When each passage crosses the centre, s, in time order. At most
    /// kMaxCrossings.
    std::vector<double> times;
    /// The sample at or nearest each crossing (where its construction line
    /// is drawn); −1 after the last.
    CrossingList samples{};
    /// True when the times were interpolated between samples.
    bool interpolated = false;
};
CentreCrossings DownwardCrossings(const double* y, const double* times, int count, double maximum,
                                  double minimum);

/// The intervals between successive crossing times that measure the period,
/// s, in time order: on the sample grid from the second crossing on (the
/// rig's rule), interpolated from the first. Empty with too few crossings.
std::vector<double> CrossingIntervals(const CentreCrossings& crossings);

/// Crossing intervals whose spread, (longest − shortest)/mean, exceeds this
/// do not measure one period: a passage was missed, or noise made one.
inline constexpr double kMaxIntervalSpread = 0.25;

/// Why a pendulum estimate measured no period.
enum class PeriodProblem {
    None,
    /// Fewer than three downward crossings.
    TooFewCrossings,
    /// The crossing intervals disagree by more than kMaxIntervalSpread.
    IntervalsDisagree,
    /// A time or value is not a finite number.
    NotFinite,
};

/// Everything the pendulum estimate finds in a record.
struct SineEstimate {
    PeriodProblem problem = PeriodProblem::TooFewCrossings;
    /// Valid only when `problem` is None.
    SineFit sine;
    CentreCrossings crossings;
    /// CrossingIntervals() of the crossing times.
    std::vector<double> intervals;
    /// (longest − shortest)/mean of `intervals`; 0 with fewer than two.
    double intervalSpread = 0.0;

    bool measured() const { return problem == PeriodProblem::None; }
};

/// Estimates the sine of a pendulum record: centre and amplitude from its
/// extremes after despiking, the period as the mean of the intervals between
/// its downward centre crossings, and the phase from the second crossing
/// (a quarter period after it the sine is at its trough). The period is
/// measured only from at least three crossings whose intervals agree.
SineEstimate EstimateSine(const double* values, const double* times, int count);

/// EstimateSine() for the callers that need only the fit: returns true and
/// sets `sine` when a period was measured, otherwise returns false and leaves
/// `sine` unchanged. Fills `crossings` in every case.
bool FitSine(const double* values, const double* times, int count, SineFit& sine,
             CrossingList& crossings);

/// FitSine() of ball 1's displacement over all samples of a record.
bool FitSine(const ExperimentRecord& record, SineFit& sine, CrossingList& crossings);

/// g from the pendulum law g = 4·PI²·L·f², m/s², with the length in 0.01 mm.
double PendulumGravity(int pendulumLength, double frequency);

/// The three levels the sine's construction lines mark, m.
struct SineLevels {
    double top;    ///< offset + amplitude
    double centre; ///< offset
    double bottom; ///< offset − amplitude
};
SineLevels ConstructionLevels(const SineFit& sine);

} // namespace quendral
