#pragma once

#include "core/analysis/FitResults.h"

#include <string_view>
#include <vector>

namespace quendral {

/// The energy curves of ball 1, J, one value per sample, and their scaling.
///
/// The potential energy is a scaled copy of the fitted displacement: the
/// largest measured displacement corresponds to the largest kinetic energy,
/// PE = m·9.8·S·k with k1 = KEmax / (m·9.8) and k = k1 / Smax.
struct EnergySeries {
    std::vector<double> kinetic;    ///< KE = m·v²/2, v the fitted velocity
    std::vector<double> potential;  ///< PE
    std::vector<double> mechanical; ///< E = KE + PE
    double kineticMax = 0.0;        ///< KEmax, 0 included in the range
    double k1 = 0.0;
    double displacementMax = 0.0; ///< Smax of the measured displacement, 0 included
    double k = 0.0;
    /// False when the mass or Smax is 0 (or the scale is not finite): k1
    /// and k are then 0, so PE is 0 and E equals KE.
    bool scaleDefined = false;
    /// 1.5·(Emax − Emin) of E with 0 included: the top of the energy chart.
    double valueTop = 0.0;
};

/// The energy series of a fit over the first `count` samples; ballMass1 in
/// 0.01 g. Empty series when count < 1 or the fit failed.
EnergySeries ComputeEnergySeries(const double* times, const double* disp1, int count,
                                 const ParabolaFit& fit, int ballMass1);

/// The energy chart's legends.
inline constexpr std::string_view kEnergyTitle = "能量--时间函数";
inline constexpr std::string_view kKineticLegend = "----动能";
inline constexpr std::string_view kPotentialLegend = "----势能";
inline constexpr std::string_view kMechanicalLegend = "----机械能";

} // namespace quendral
