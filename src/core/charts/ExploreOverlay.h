#pragma once

#include "core/analysis/Calculus.h"
#include "core/analysis/FitRange.h"
#include "core/analysis/FittedCurve.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/PaneId.h"
#include "core/charts/Surface.h"
#include "core/data/ExperimentRecord.h"

#include <optional>
#include <string>

namespace quendral {

// Exploring a recording with the mouse: a fit range shaded across the three
// panes, a readout cursor at one sample, the tangent to the displacement at
// the cursor and the area under the velocity over the range. They are drawn
// over a pane's canvas each time it is shown, so that moving them never
// redraws a chart.

/// The area under ball 1's velocity over a range beside the displacement
/// change over the same samples: the two a student compares.
struct AreaComparison {
    SampleSpan span;
    double area = 0.0;               ///< m, trapezoid rule over vel1
    double displacementChange = 0.0; ///< m, disp1 at the span's last minus first sample

    friend bool operator==(const AreaComparison&, const AreaComparison&) = default;
};

/// What the user has chosen while exploring, shared by the three panes.
struct Exploration {
    /// The fit range, or the range being dragged while the button is down.
    /// Set it through SetExploredRange(), which keeps `area` with it.
    std::optional<FitRange> range = std::nullopt;
    /// The button is still down on `range`: it is shown, but nothing fits it
    /// yet.
    bool dragging = false;
    /// The area under the velocity over `range`, summed once when the range
    /// is set rather than at every move of the cursor; nothing without a
    /// range, for a kind that takes none, or for a range of fewer than two
    /// samples.
    std::optional<AreaComparison> area = std::nullopt;
    /// The sample under the readout cursor.
    std::optional<int> cursor = std::nullopt;
    /// The tangent at the cursor is shown in the displacement pane.
    bool tangent = false;
    /// The part of the time axis the panes show; nothing for the whole
    /// recording.
    std::optional<TimeWindow> zoom = std::nullopt;

    friend bool operator==(const Exploration&, const Exploration&) = default;
};

/// Colour of the cursor line.
inline constexpr Colour kCursorColour = Rgb(0, 128, 0);
/// Colour the tangent is drawn in where it stands out from the pane and its
/// curve; otherwise TangentColour() moves it until it does.
inline constexpr Colour kTangentColour = Rgb(220, 0, 0);
/// Colour the fit range is shaded with.
inline constexpr Colour kRangeShadeColour = Rgb(0, 90, 255);
/// Colour of the area under the velocity.
inline constexpr Colour kAreaShadeColour = Rgb(255, 140, 0);

/// Time of the record's last drawable sample, s; 0 without samples.
double LastSampleTime(const ExperimentRecord& record);

/// Pixel column of time t on a pane whose time scale ends at lastTime:
/// origin.x + trunc(t · width / lastTime + 0.5), as the curves map it.
/// Nothing when it has no pixel (lastTime 0 or not finite).
std::optional<int> TimeToPaneX(const PaneGeometry& geometry, double lastTime, double t);

/// The time of pixel column x, limited to 0 … lastTime; 0 when lastTime or
/// the plot's width is 0.
double PaneXToTime(const PaneGeometry& geometry, double lastTime, int x);

/// The sample whose time is nearest to t (the earlier on a tie) among the
/// first `count`, by bisection over times that never fall; −1 for count ≤ 0.
int NearestSample(const double* times, int count, double t);

/// The cursor moved by `step` samples among `count`, kept within them; a
/// cursor not yet set starts at the first sample going forward and at the
/// last going back. Nothing for count ≤ 0.
std::optional<int> StepCursor(std::optional<int> cursor, int step, int count);

/// The readout of sample `index` for a pane: the time in ms and the pane's
/// measured value, named as measured ("时间:123.40毫秒,位移 测量:56.78mm"),
/// both balls for the collision ("球1速度 测量:…m/s,球2速度 测量:…m/s").
/// With a `fitted` curve of the pane's quantity (the one drawn over the
/// pane), its value at the sample's time follows (" 拟合:56.80mm"). Numbers
/// shown as zero carry no sign (DecimalText()). Empty when the sample does
/// not exist.
std::string CursorReadout(const ExperimentRecord& record, PaneId pane, int index,
                          const FittedCurve& fitted = {});

/// The tangent to ball 1's displacement at sample `index`, as TangentAt()
/// draws it.
LineFit DisplacementTangent(const ExperimentRecord& record, int index);
/// "切线斜率: 1.234 m/s"; a failed tangent gives the failed-fit notice.
std::string TangentText(const LineFit& tangent);

/// Nothing when the range holds fewer than two samples.
std::optional<AreaComparison> CompareArea(const ExperimentRecord& record, const FitRange& range);
/// Sets or clears the explored range of `record` and the area that goes with it.
void SetExploredRange(Exploration& exploration, const ExperimentRecord& record,
                      std::optional<FitRange> range);
/// "面积∫v·dt = 0.1234 m, 位移变化Δx = 0.1235 m".
std::string AreaText(const AreaComparison& comparison);

/// Draws what `exploration` holds over one pane whose chart was laid out as
/// `geometry`: the range shaded; in the velocity pane the area under the
/// velocity over the range (for every kind but the collision) with its text;
/// the cursor line and the pane's readout beside it, with the value of
/// `fitted` (the fitted curve drawn over the pane; none when it shows none)
/// beside the measured one; in the displacement pane the tangent at the
/// cursor with its slope when it is switched on: 3 drawing units wide,
/// across a quarter of the plot's width centred at the cursor, in
/// TangentColour(kTangentColour, colours). Texts are drawn in the axis
/// colour made readable on the background (ReadableText). Nothing without
/// samples. Restores the pen and font.
void DrawExploreOverlay(Surface& surface, const PaneGeometry& geometry, const PaneColours& colours,
                        const ExperimentRecord& record, const Exploration& exploration, PaneId pane,
                        const FittedCurve& fitted = {});

} // namespace quendral
