#pragma once

#include "core/charts/ChartTypes.h"
#include "core/charts/Surface.h"
#include "core/data/ExperimentRecord.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quendral {

/// Face of every chart text; the surface maps it to the installed CJK serif.
inline constexpr std::string_view kLabelFace = "宋体";
/// Size of tick labels, quantity labels, titles and the time label.
inline constexpr int kLabelSize = 12;

/// Scale modes of DrawCurve: 1 draws only the time scale (the displacement
/// charts draw their value scale with DrawDistanceScale); 2 and 3 also draw
/// the value scale.
inline constexpr int kTimeScaleOnly = 1;
inline constexpr int kWithValueScale = 2;
inline constexpr int kAnalysisValueScale = 3;

/// The chart labelFont for a size: face 宋体, cell height `size`, width
/// size / 2, weight 500, turned 90° counter-clockwise when vertical.
FontSpec LabelFont(int size, std::string_view face, bool vertical);

/// Width of `text` in the horizontal label font of `size`, in pixels.
int LabelWidth(Surface& surface, std::string_view text, int size);

/// Draws one text with its top-left at (x, y) — or, centred, at the x that
/// centres it in clientRect — in `colour`. Leaves the text colour at
/// `colour`; restores the font. Returns (x + width, y + height), or with
/// `underlined` (x + width, y + trunc(1.1 · height)), where the underline is.
Point DrawLabel(const Rect& clientRect, Surface& surface, int x, int y, std::string_view text,
                int size, std::string_view face, Colour colour, bool centred, bool underlined,
                bool vertical);

/// Axes with arrowheads, the three-sided plot frame, the quantity label with
/// its unit (from the part of the title before its first "-"), the title
/// underlined and centred between the label and the plot's right edge, and
/// the vertical time label "时间(毫秒)": the lines in the pane's axis colour,
/// the texts in it made readable on its background (ReadableText). Restores
/// the pen.
void DrawAxes(const Rect& clientRect, Surface& surface, Point origin, const Rect& plotRect,
              const PaneColours& pane, std::string_view title);

/// values[i] over times[i], i < count, as one polyline in curveColour, with
/// times[count − 1] at the plot's right edge and valueTop at its full height.
/// Points outside the plot (grown by one pixel at top and left) are left out
/// and the points either side of them joined; points with no pixel (not
/// finite, or a zero or non-finite scale) are left out likewise. Then the
/// time scale and, in scale modes 2 and 3, the value scale, as DrawAxes
/// colours its lines and texts.
/// Nothing for count ≤ 0. Restores the pen.
/// With a zoom the plot shows only the window's times: its start at the
/// value axis, its end at the right edge, and the time scale labels the
/// window's times.
/// With CurveSampling::ColumnEnds only the first and last sample of each
/// pixel column are joined, for a smooth series (a fitted curve) whose values
/// within a column lie between those two: the same pixels for a few thousand
/// samples' cost instead of every sample's.
enum class CurveSampling {
    EverySample,
    ColumnEnds
};
void DrawCurve(const Rect& clientRect, Surface& surface, Point origin, const Rect& plotRect,
               Colour curveColour, const PaneColours& pane, const double* values,
               const double* times, int count, double valueTop, int scaleMode,
               CurveSampling sampling = CurveSampling::EverySample,
               const std::optional<TimeWindow>& zoom = std::nullopt);

/// A smooth function of time drawn as DrawCurve draws a series with
/// CurveSampling::ColumnEnds, the value at a sample being valueAt(times[i]):
/// it is called only for the samples that end a pixel column (all of them
/// when there are few), so the cost follows the plot's width, not count.
void DrawTimeFunction(const Rect& clientRect, Surface& surface, Point origin, const Rect& plotRect,
                      Colour curveColour, const PaneColours& pane,
                      const std::function<double(double)>& valueAt, const double* times, int count,
                      double valueTop, int scaleMode,
                      const std::optional<TimeWindow>& zoom = std::nullopt);

/// A line from the pixel of (startTime, startValue) to that of (endTime,
/// endValue), the time scale ending at the record's last sample time. Not
/// clipped. Nothing when the record has no samples or an end has no pixel.
/// With a zoom the time scale is the window's and the segment is first cut
/// to the window's times (SegmentInWindow); nothing when none of it is shown.
void DrawDataSegment(Surface& surface, const ExperimentRecord& record, Point origin,
                     const Rect& plotRect, const DataSegment& segment, double valueTop,
                     Colour colour, PenStyle penStyle,
                     const std::optional<TimeWindow>& zoom = std::nullopt);

/// RGB(255 − R, 255 − G, 255 − B); the top byte stays 0.
Colour InvertColor(Colour colour);

/// The displacement value scale: ticks left of the value axis at tenths of
/// the plot height and their labels in millimetres at x = 2, coloured as
/// DrawAxes colours its lines and texts.
void DrawDistanceScale(Surface& surface, Point origin, const Rect& plotRect,
                       const PaneColours& pane, double valueTop);

/// The grid of the displacement pane: nine vertical and nine horizontal
/// dotted lines at the tenths of the plot, in RGB(150,0,0), drawn as data
/// segments against oneBallScale. Nothing without samples.
void DrawDistanceGrid(Surface& surface, const ExperimentRecord& record,
                      const PaneGeometry& geometry, double oneBallScale);

/// The grid of the velocity and acceleration panes: as the displacement
/// grid, but horizontal lines within 4 pixels of the zero line are left out.
/// Nothing without samples.
void DrawRangeGrid(Surface& surface, const ExperimentRecord& record, const PaneGeometry& geometry);

} // namespace quendral
