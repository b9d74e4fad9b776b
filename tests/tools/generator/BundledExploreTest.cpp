// The tools of exploring on the bundled recordings: the area under the
// velocity is the displacement change, and the tangent's slope the velocity.

#include "BundledSlot.h"

#include "core/analysis/LeastSquares.h"
#include "core/charts/ExploreOverlay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quendral {
namespace {

using testing::LoadSlot;

TEST(BundledExplore, AreaUnderTheVelocityIsTheDisplacementChange)
{
    // Uniform, accelerated and decelerated motion. The velocities are
    // forward differences, each the mean over the interval after its sample,
    // so the trapezoids lag the displacement by Δv·Δt/2: 0.7 % on a free
    // fall's 2 ms samples, under 0.3 % here.
    for (int slot : {0, 1, 2}) {
        const auto loaded = LoadSlot(slot);
        ASSERT_TRUE(loaded.loaded) << slot;
        const ExperimentRecord& r = loaded.record;
        const double last = r.time.back();
        for (const FitRange range :
             {FitRange{0.2 * last, 0.8 * last}, FitRange{0.05 * last, 0.5 * last}}) {
            const auto area = CompareArea(r, range);
            ASSERT_TRUE(area.has_value()) << slot;
            const std::size_t first = static_cast<std::size_t>(area->span.first);
            const std::size_t end = first + static_cast<std::size_t>(area->span.count) - 1;
            EXPECT_EQ(area->displacementChange, r.disp1[end] - r.disp1[first]);
            EXPECT_LT(std::fabs(area->area / area->displacementChange - 1), 0.005)
                << "slot " << slot << ": " << area->area << " vs " << area->displacementChange;
        }
    }
}

TEST(BundledExplore, TangentSlopeIsTheVelocityThere)
{
    for (int slot : {0, 1, 2, 8}) {
        const auto loaded = LoadSlot(slot);
        ASSERT_TRUE(loaded.loaded) << slot;
        const ExperimentRecord& r = loaded.record;
        // The smooth velocity of the whole recording's fit at the sample.
        const ParabolaFit fit = FitParabola(r);
        const int n = r.sampleCount;
        for (int index : {n / 5, n / 2, 4 * n / 5}) {
            const LineFit tangent = DisplacementTangent(r, index);
            ASSERT_FALSE(tangent.failed);
            const double velocity = FittedVelocity(fit, r.time[static_cast<std::size_t>(index)]);
            EXPECT_LT(std::fabs(tangent.slope / velocity - 1), 0.01)
                << "slot " << slot << " sample " << index << ": " << tangent.slope << " vs "
                << velocity;
        }
    }
}

} // namespace
} // namespace quendral
