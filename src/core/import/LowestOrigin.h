#pragma once

#include "core/data/ExperimentRecord.h"

#include <string>

namespace quendral {

/// Gives an imported one-ball table whose positions go below zero its
/// origin at the lowest position: every displacement of ball 1 grows by the
/// distance of that position below zero, so that the charts, which show
/// displacements from zero up, draw the whole motion, and the energy
/// analysis reads the height above the lowest point it assumes. Velocity and
/// acceleration, derived from differences, do not change. A collision
/// record, or one whose positions are never below zero, is left as it is.
/// Returns the distance moved, m (0 when nothing moved).
double MoveOriginToLowestPosition(ExperimentRecord& record);

/// The notice of a moved origin, UTF-8: "位移原点已移到最低位置：每个位移
/// 加上 0.123400 米"; empty for a distance of 0.
std::string OriginMovedText(double distance);

} // namespace quendral
