// The pendulum estimate on recordings made with other tools (data/SOURCES.md):
// video tracks at about 30 frames/s and an accelerometer log, far coarser
// than the rig's sampling. Each track's period is found here on its own
// terms, from the interpolated downward crossings of its mean, and the
// estimate must find every one of those crossings and the same period.

#include "core/analysis/SineEstimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quendral {
namespace {

struct Track {
    std::vector<double> t, y;
};

struct TrackFile {
    const char* name;
    int headerLines;
    int valueColumn;   ///< 0 is the time
    double timeScale;  ///< to seconds
    double valueScale; ///< to the unit the estimate sees
};

const TrackFile kTrackFiles[] = {
    {"tracker-pendulum-30fps.txt", 1, 1, 1.0, 1.0},
    {"opencv-pendulum-angle-30fps.txt", 0, 1, 1.0, 1.0},
    // Time in ms; the tangential acceleration in mg, read in g.
    {"microbit-pendulum-accel.txt", 0, 2, 0.001, 0.001},
};

Track ReadTrack(const TrackFile& file)
{
    Track track;
    std::ifstream in(std::string(QUENDRAL_ANALYSIS_TEST_DATA) + "/" + file.name);
    EXPECT_TRUE(in) << file.name;
    std::string line;
    for (int i = 0; i < file.headerLines; ++i)
        std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<double> row;
        std::string field;
        while (fields >> field)
            row.push_back(std::strtod(field.c_str(), nullptr));
        if (row.size() <= static_cast<std::size_t>(file.valueColumn))
            continue;
        track.t.push_back(row[0] * file.timeScale);
        track.y.push_back(row[static_cast<std::size_t>(file.valueColumn)] * file.valueScale);
    }
    return track;
}

// Downward crossings of the mean, linear between samples; after a crossing
// the track must climb well above the mean before the next one counts, so
// that jitter around the mean is not taken for a swing.
std::vector<double> MeanCrossings(const Track& track)
{
    double mean = 0.0, low = track.y[0], high = track.y[0];
    for (const double y : track.y) {
        mean += y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    mean /= static_cast<double>(track.y.size());
    const double rearm = mean + 0.3 * (high - low) / 2;
    std::vector<double> crossings;
    bool armed = false;
    for (std::size_t i = 0; i + 1 < track.y.size(); ++i) {
        armed = armed || track.y[i] > rearm;
        if (armed && track.y[i] >= mean && track.y[i + 1] < mean) {
            const double fraction = (track.y[i] - mean) / (track.y[i] - track.y[i + 1]);
            crossings.push_back(track.t[i] + fraction * (track.t[i + 1] - track.t[i]));
            armed = false;
        }
    }
    return crossings;
}

TEST(RealPendulumTracks, EveryCrossingFoundAndThePeriodWithinHalfAPercent)
{
    for (const TrackFile& file : kTrackFiles) {
        const Track track = ReadTrack(file);
        ASSERT_GT(track.t.size(), 100u) << file.name;
        const std::vector<double> own = MeanCrossings(track);
        ASSERT_GE(own.size(), 4u) << file.name;
        const double period = (own.back() - own.front()) / static_cast<double>(own.size() - 1);

        const SineEstimate estimate =
            EstimateSine(track.y.data(), track.t.data(), static_cast<int>(track.t.size()));
        ASSERT_TRUE(estimate.measured()) << file.name;
        EXPECT_TRUE(estimate.crossings.interpolated) << file.name;
        EXPECT_EQ(estimate.crossings.times.size(), own.size()) << file.name;
        const double found = 1 / estimate.sine.frequency;
        EXPECT_NEAR(found / period, 1.0, 0.005)
            << file.name << ": period " << found << " s, found here " << period << " s";
        std::printf("%s: %zu crossings, period %.5f s here, %.5f s by the estimate\n", file.name,
                    own.size(), period, found);
    }
}

// A table from another tool may hold a track in any unit: its period must
// not depend on it. Each track scaled from a thousandth up to a hundred
// times (millimetres read as metres, degrees instead of radians) gives the
// period it gives as it is.
TEST(RealPendulumTracks, ThePeriodDoesNotDependOnTheUnit)
{
    for (const TrackFile& file : kTrackFiles) {
        const Track track = ReadTrack(file);
        const int count = static_cast<int>(track.t.size());
        const SineEstimate own = EstimateSine(track.y.data(), track.t.data(), count);
        ASSERT_TRUE(own.measured()) << file.name;
        for (const double factor : {0.001, 0.01, 0.1, 10.0, 180 / 3.141592653589793, 100.0}) {
            std::vector<double> scaled = track.y;
            for (double& y : scaled)
                y *= factor;
            const SineEstimate estimate = EstimateSine(scaled.data(), track.t.data(), count);
            ASSERT_TRUE(estimate.measured()) << file.name << " ×" << factor;
            EXPECT_NEAR(estimate.sine.frequency / own.sine.frequency, 1.0, 1e-9)
                << file.name << " ×" << factor;
        }
    }
}

} // namespace
} // namespace quendral
