#include "core/analysis/EnergyCheck.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/LeastSquares.h"
#include "core/data/Kinematics.h"

#include <cmath>

namespace quendral {

EnergySeries ComputeEnergySeries(const double* times, const double* disp1, int count,
                                 const ParabolaFit& fit, int ballMass1)
{
    EnergySeries e;
    if (count < 1 || fit.failed)
        return e;
    const auto n = static_cast<std::size_t>(count);
    const double m = ballMass1 / kStoredUnitsPerSiUnit;

    e.kinetic.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = FittedVelocity(fit, times[i]);
        e.kinetic[i] = m * v * v / 2;
    }
    e.kineticMax = FindMaxMin(e.kinetic.data(), count, true).maximum;
    e.displacementMax = FindMaxMin(disp1, count, true).maximum;
    e.k1 = e.kineticMax / (m * kGravity);
    e.k = e.k1 / e.displacementMax;
    // With no mass or no displacement there is nothing to scale by: the
    // potential curve stays at 0 rather than becoming undefined.
    e.scaleDefined = m != 0 && e.displacementMax != 0 && std::isfinite(e.k1) && std::isfinite(e.k);
    if (!e.scaleDefined) {
        e.k1 = 0.0;
        e.k = 0.0;
    }

    e.potential.resize(n);
    e.mechanical.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        e.potential[i] = m * kGravity * FittedDisplacement(fit, times[i]) * e.k;
        e.mechanical[i] = e.kinetic[i] + e.potential[i];
    }
    const MaxMin range = FindMaxMin(e.mechanical.data(), count, true);
    e.valueTop = 1.5 * (range.maximum - range.minimum);
    return e;
}

} // namespace quendral
