#include "core/analysis/SineEstimate.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/data/SampleCount.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace quendral {
namespace {

/// A spike stands away from its neighbours this many times faster than the
/// record's median speed…
constexpr double kRelativeSpike = 10.0;
/// …and at least this share of the record's span in one sample interval.
constexpr double kLeastSpike = 0.01;
/// The centre band reaches (max − min)/40 either side: ±5 % of the amplitude.
constexpr double kBandDivisor = 40.0;

// The median of the five samples around y[i].
double WindowMedian(const double* y, int i)
{
    std::array<double, 5> window = {y[i - 2], y[i - 1], y[i], y[i + 1], y[i + 2]};
    std::nth_element(window.begin(), window.begin() + 2, window.end());
    return window[2];
}

// How fast y[i] stands away from the median of its window: the distance
// over the sample interval around it. A spike stands away fast; a sample of
// the motion, even one between two spikes, does not.
double Deviation(const double* y, const double* t, int i)
{
    return std::fabs(y[i] - WindowMedian(y, i)) / ((t[i + 1] - t[i - 1]) / 2);
}

// The speed beyond which a sample is a spike, relative to the motion's own
// size so that it does not depend on the unit the values are in (a table
// in centimetres or degrees, the rig in metres): ten times the record's
// median speed, where a swing at the rig's 10 ms comes near the 3 m/s the
// rig's glitches exceed; at least a hundredth of the record's span per
// sample interval, for a record that mostly stands still.
double SpikeSpeed(const double* y, const double* t, int count)
{
    std::vector<double> speeds(static_cast<std::size_t>(count - 1));
    std::vector<double> intervals(speeds.size());
    for (int i = 0; i + 1 < count; ++i) {
        intervals[static_cast<std::size_t>(i)] = t[i + 1] - t[i];
        speeds[static_cast<std::size_t>(i)] = std::fabs((y[i + 1] - y[i]) / (t[i + 1] - t[i]));
    }
    const auto median = [](std::vector<double>& values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    const auto [low, high] = std::minmax_element(y, y + count);
    return std::max(kRelativeSpike * median(speeds),
                    kLeastSpike * (*high - *low) / median(intervals));
}

bool AllFinite(const SineFit& s)
{
    return std::isfinite(s.offset) && std::isfinite(s.amplitude) && std::isfinite(s.frequency) &&
           std::isfinite(s.phase);
}

} // namespace

int CrossingCount(const CrossingList& crossings)
{
    int count = 0;
    while (count < kMaxCrossings && crossings[count] >= 0)
        ++count;
    return count;
}

void DespikeSamples(double* y, const double* times, int count, int passes)
{
    if (count < 5)
        return;
    const double threshold = SpikeSpeed(y, times, count);
    std::vector<std::pair<int, double>> replacements;
    for (int pass = 0; pass < passes; ++pass) {
        // Every sample is judged by the values of the previous pass, so that
        // a replacement never decides about its neighbour.
        replacements.clear();
        for (int i = 2; i <= count - 3; ++i)
            if (Deviation(y, times, i) > threshold)
                replacements.emplace_back(i, WindowMedian(y, i));
        if (replacements.empty())
            break;
        for (const auto& [i, value] : replacements)
            y[i] = value;
    }
}

CentreCrossings DownwardCrossings(const double* y, const double* times, int count, double maximum,
                                  double minimum)
{
    CentreCrossings found;
    found.samples.fill(-1);
    const double offset = (maximum + minimum) / 2;
    const double hi = offset + (maximum - minimum) / kBandDivisor;
    const double lo = offset - (maximum - minimum) / kBandDivisor;
    // A record that never leaves the band (a constant one) has no passage.
    if (!(hi > lo))
        return found;

    // Each passage as the last sample above the band and the first below it.
    struct Passage {
        int above, below;
    };
    std::vector<Passage> passages;
    // Above the band +1, below it −1, inside 0. A side held by one sample
    // between two that are not on it (a glitch, or what despiking left of
    // one) is no visit there: it neither makes a passage nor breaks one.
    const auto side = [&](int i) { return y[i] >= hi ? 1 : y[i] <= lo ? -1 : 0; };
    const auto visits = [&](int i) {
        const int here = side(i);
        const bool alone = i > 0 && i + 1 < count && side(i - 1) != here && side(i + 1) != here;
        return alone ? 0 : here;
    };
    int lastAbove = -1; // −1 while the record has not been above since it was below
    for (int i = 0; i < count && passages.size() < kMaxCrossings; ++i) {
        const int visit = visits(i);
        if (visit > 0) {
            lastAbove = i;
        } else if (visit < 0) {
            if (lastAbove >= 0)
                passages.push_back({lastAbove, i});
            lastAbove = -1;
        }
    }

    found.interpolated = std::any_of(passages.begin(), passages.end(),
                                     [](const Passage& p) { return p.below - p.above - 1 < 2; });
    for (const auto& [a, b] : passages) {
        if (!found.interpolated) {
            const int middle = (a + 1 + b - 1) / 2;
            found.samples[found.times.size()] = middle;
            found.times.push_back(times[middle]);
            continue;
        }
        // y[a] ≥ hi > y[a + 1] and y[b − 1] > lo ≥ y[b]: neither quotient
        // divides by zero.
        const double leaveTop =
            times[a] + (y[a] - hi) / (y[a] - y[a + 1]) * (times[a + 1] - times[a]);
        const double reachBottom =
            times[b - 1] + (y[b - 1] - lo) / (y[b - 1] - y[b]) * (times[b] - times[b - 1]);
        const double crossing = (leaveTop + reachBottom) / 2;
        int nearest = a;
        for (int j = a + 1; j <= b; ++j) {
            if (std::fabs(times[j] - crossing) < std::fabs(times[nearest] - crossing))
                nearest = j;
        }
        found.samples[found.times.size()] = nearest;
        found.times.push_back(crossing);
    }
    return found;
}

std::vector<double> CrossingIntervals(const CentreCrossings& crossings)
{
    // The rig's records leave the interval from the first crossing out.
    const std::size_t first = crossings.interpolated ? 0 : 1;
    std::vector<double> intervals;
    for (std::size_t k = first + 1; k < crossings.times.size(); ++k)
        intervals.push_back(crossings.times[k] - crossings.times[k - 1]);
    return intervals;
}

SineEstimate EstimateSine(const double* values, const double* times, int count)
{
    SineEstimate estimate;
    estimate.crossings.samples.fill(-1);
    if (count < 1)
        return estimate;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i]) || !std::isfinite(times[i])) {
            estimate.problem = PeriodProblem::NotFinite;
            return estimate;
        }
    }

    std::vector<double> y(values, values + count);
    DespikeSamples(y.data(), times, count);
    const auto [low, high] = std::minmax_element(y.begin(), y.end());
    const double maximum = *high;
    const double minimum = *low;
    estimate.crossings = DownwardCrossings(y.data(), times, count, maximum, minimum);
    const std::vector<double>& crossed = estimate.crossings.times;

    // The phase uses the second crossing's time, and a period agreed by
    // fewer than two intervals could hide a missed passage.
    if (crossed.size() < 3)
        return estimate;
    estimate.intervals = CrossingIntervals(estimate.crossings);
    const auto [shortest, longest] =
        std::minmax_element(estimate.intervals.begin(), estimate.intervals.end());
    double sum = 0.0;
    for (const double interval : estimate.intervals)
        sum += interval;
    const double period = sum / static_cast<double>(estimate.intervals.size());
    estimate.intervalSpread = (*longest - *shortest) / period;
    if (!(estimate.intervalSpread <= kMaxIntervalSpread)) {
        estimate.problem = PeriodProblem::IntervalsDisagree;
        return estimate;
    }

    SineFit& sine = estimate.sine;
    sine.offset = (maximum + minimum) / 2;
    sine.amplitude = (maximum - minimum) / 2;
    sine.frequency = 1 / period;
    // A quarter period after the second downward crossing the sine is at its
    // trough, where its argument is 3·PI/2 (here −PI/2 + 6·PI, reduced below).
    const double trough = crossed[1] + period / 4;
    const double omega = kTwoPi / period;
    double phase = -kHalfPi - omega * trough + kSixPi;
    // Reduced once each way only; a record whose times start late keeps a
    // phase outside 0 … 2·PI, which still gives the right curve.
    if (phase < 0)
        phase += kTwoPi;
    if (phase > kTwoPi)
        phase -= kTwoPi;
    sine.phase = phase;
    estimate.problem = AllFinite(sine) ? PeriodProblem::None : PeriodProblem::NotFinite;
    return estimate;
}

bool FitSine(const double* values, const double* times, int count, SineFit& sine,
             CrossingList& crossings)
{
    const SineEstimate estimate = EstimateSine(values, times, count);
    crossings = estimate.crossings.samples;
    if (!estimate.measured())
        return false;
    sine = estimate.sine;
    return true;
}

bool FitSine(const ExperimentRecord& record, SineFit& sine, CrossingList& crossings)
{
    return FitSine(record.disp1.data(), record.time.data(), UsableSampleCount(record), sine,
                   crossings);
}

double PendulumGravity(int pendulumLength, double frequency)
{
    return pendulumLength * kTwoPiSquared / kStoredUnitsPerSiUnit * frequency * frequency;
}

SineLevels ConstructionLevels(const SineFit& sine)
{
    return {sine.offset + sine.amplitude, sine.offset, sine.offset - sine.amplitude};
}

} // namespace quendral
