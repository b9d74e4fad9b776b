#pragma once

#include "core/charts/ChartTypes.h"
#include "core/charts/Surface.h"
#include "core/data/ExperimentRecord.h"
#include "core/data/Kinematics.h"
#include "core/data/SampleCount.h"

#include <optional>
#include <string>

namespace quendral {

/// Displacement at the top of the one-ball displacement chart, in metres.
inline constexpr double kOneBallScale = 1.5;

/// Geometry of the displacement pane: the chart's and the readout line's.
struct DistancePaneGeometry : PaneGeometry {
    Rect readoutRect;
};

/// The displacement pane's readout of the last sample, e.g.
/// "时间:1234.00毫秒,位移:567.89mm,采样数:100点"; for the collision
/// experiment both balls and ",碰撞点:…毫秒" (0 < halfCount < n) or ",未碰撞".
/// Empty without samples.
std::string DistanceReadout(const ExperimentRecord& record);

/// Each pane's paint shows the whole recording, or with a zoom only the
/// window's times (the geometry it returns carries the zoom).
///
/// The displacement pane's full paint into clientRect: background, axes,
/// millimetre scale, the curve of ball 1 (and of ball 2 in the inverted colour
/// for the collision experiment, both against dispSpan) and the readout line.
DistancePaneGeometry PaintDistancePane(Surface& surface, const Rect& clientRect,
                                       const ExperimentRecord& record, const PaneColours& colours,
                                       double oneBallScale,
                                       const std::optional<TimeWindow>& zoom = std::nullopt);

/// The velocity pane's full paint: background, axes with the zero line placed
/// by `range`, and vel1 (and vel2 for the collision experiment) with the
/// value scale. Returns the geometry used.
PaneGeometry PaintVelocityPane(Surface& surface, const Rect& clientRect,
                               const ExperimentRecord& record, const PaneColours& colours,
                               const SeriesRange& range,
                               const std::optional<TimeWindow>& zoom = std::nullopt);

/// The acceleration pane's full paint, as the velocity pane's with acc1/acc2,
/// its own left margin and the title "加速度--时间函数".
PaneGeometry PaintAccelerPane(Surface& surface, const Rect& clientRect,
                              const ExperimentRecord& record, const PaneColours& colours,
                              const SeriesRange& range,
                              const std::optional<TimeWindow>& zoom = std::nullopt);

/// Number of samples that can be drawn: sampleCount, but never more than
/// the time series and the given series hold; 0 when nothing is loaded.
inline int DrawableCount(const ExperimentRecord& record, const std::vector<double>& series)
{
    return UsableSampleCount(record, {&record.time, &series});
}

} // namespace quendral
