#pragma once

#include <string>
#include <vector>

namespace quendral {

/// Decimals a value axis prints for a value of the given magnitude (never
/// negative) before any are added to tell labels apart.
using AxisDecimals = int (*)(double magnitude);

/// Most decimals added to an axis's labels to tell its values apart; values
/// closer than that still share a label.
inline constexpr int kMostAddedDecimals = 8;

/// The tick labels of one value axis, in the order of `values`, each value
/// printed with its sign (values below the zero line read negative) and
/// decimals(|value|) decimals as printf's "%.*f" rounds. When two different
/// values would print the same label, every label of the axis gets the same
/// fewest added decimals that tell all different values apart (at most
/// kMostAddedDecimals). A value that prints as zero prints without a minus
/// sign; values that are not finite print as printf prints them.
std::vector<std::string> AxisLabels(const std::vector<double>& values, AxisDecimals decimals);

} // namespace quendral
