#pragma once

#include "core/analysis/FitRange.h"
#include "core/analysis/FitResults.h"

namespace quendral {

/// Samples taken on each side of the tangent's sample.
inline constexpr int kTangentHalfWidth = 8;

/// The tangent to sampled values at sample `index`: the least-squares line
/// through the samples index − kTangentHalfWidth … index + kTangentHalfWidth
/// that exist among the first `count`. Over a window centred on the sample
/// the line's slope is the curve's derivative there for any parabola, and the
/// window averages out the sensor's noise. Failed when index is outside the
/// samples or the window holds fewer than two distinct times.
LineFit TangentAt(const double* times, const double* values, int count, int index);

/// The area under sampled values over a span of samples by the trapezoid
/// rule, in value unit × s (m/s over s gives m). 0 for fewer than two samples.
double TrapezoidArea(const double* times, const double* values, SampleSpan span);

} // namespace quendral
