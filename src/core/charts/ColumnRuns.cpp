/*
 * Groups sample times in one pass into runs of consecutive samples on one pixel column; a time
 * that returns to an earlier column starts a new run.
 */
#include "core/charts/ColumnRuns.h"

#include "core/charts/ChartGeometry.h"

namespace quendral {

std::optional<std::vector<ColumnRun>> MapColumnRuns(const double* times, int count, int originX,
                                                    double xScale)
{
    std::vector<ColumnRun> runs;
    for (int i = 0; i < count; ++i) {
        const std::optional<int> dx = ScaledPixel(times[i], xScale);
        if (!dx)
            return std::nullopt;
        const int x = originX + *dx;
        // E.g. times 0, 0.001, 0.002 at xScale 100 give pixels 0, 0, 0, so one run [0, 3).
        if (runs.empty() || runs.back().x != x) {
            runs.push_back({i, i + 1, x, true});
        } else {
            runs.back().rising = runs.back().rising && times[i] >= times[i - 1];
            runs.back().end = i + 1;
        }
    }
    return runs;
}

} // namespace quendral
