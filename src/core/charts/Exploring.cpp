/*
 * Applies one explore input to a copy of the Exploration state and reports what the window must
 * redraw or refit. ApplyExplore sends the variant to the matching Apply overload. Each overload
 * changes only the part of the state it concerns and returns ExploreEffects. Zoom and pan pass
 * through ShowWindow, which turns a window covering the whole recording into no zoom and reports
 * chartsChanged only when the window really differs. Range changes pass through SetExploredRange,
 * so the area is always recomputed with the range.
 */
#include "core/charts/Exploring.h"

#include "core/charts/TimeWindow.h"
#include "core/data/SampleCount.h"

#include <utility>

namespace quendral {
namespace {

// The effect of inputs that change only what is drawn over the charts.
constexpr ExploreEffects kOverlays{.overlays = true};

// Shows `window` of the time axis; the whole recording for nothing or for a
// window that covers it.
ExploreEffects ShowWindow(Exploration& state, const ExperimentRecord& record,
                          std::optional<TimeWindow> window)
{
    // Normalising first makes zooming out to the whole recording give the same state as ZoomWhole,
    // and the equality test then spares a redraw.
    if (window && IsWholeWindow(*window, LastSampleTime(record)))
        window.reset();
    if (window == state.zoom)
        return {};
    state.zoom = window;
    return {.chartsChanged = true};
}

ExploreEffects ZoomAbout(Exploration& state, const ExperimentRecord& record, double time,
                         double factor)
{
    const double lastTime = LastSampleTime(record);
    // A recording of no duration has no axis to zoom.
    if (!(lastTime > 0.0))
        return {};
    const TimeWindow shown = state.zoom.value_or(WholeWindow(lastTime));
    return ShowWindow(state, record, ZoomWindow(shown, lastTime, factor, time));
}

ExploreEffects Apply(Exploration& state, const ExperimentRecord& record, ExploreAction action)
{
    // The record's usable sample count, the same count CursorAt searches and the tangent toggle
    // checks.
    const int count = UsableSampleCount(record);
    switch (action) {
    case ExploreAction::ZoomIn:
    case ExploreAction::ZoomOut: {
        const double lastTime = LastSampleTime(record);
        const TimeWindow shown = state.zoom.value_or(WholeWindow(lastTime));
        // The cursor anchors the zoom only while it indexes a usable sample. Otherwise the middle
        // of the shown window does: a window of 2–4 s gives 3 s.
        const double anchor = state.cursor && *state.cursor < count
                                  ? record.time[static_cast<std::size_t>(*state.cursor)]
                                  : shown.start + shown.Width() / 2;
        // ZoomIn uses kTimeZoomStep and ZoomOut its reciprocal.
        return ZoomAbout(state, record, anchor,
                         action == ExploreAction::ZoomIn ? kTimeZoomStep : 1.0 / kTimeZoomStep);
    }
    case ExploreAction::ZoomWhole:
        return ShowWindow(state, record, std::nullopt);
    case ExploreAction::ClearRange: {
        const bool hadRange = state.range.has_value();
        SetExploredRange(state, record, std::nullopt);
        state.dragging = false;
        // Refits only when a range existed, so Esc with no range does not rerun the analysis.
        return {.overlays = true, .refit = hadRange};
    }
    case ExploreAction::CursorBack:
    case ExploreAction::CursorForward:
        state.cursor =
            StepCursor(state.cursor, action == ExploreAction::CursorBack ? -1 : 1, count);
        return kOverlays;
    case ExploreAction::ToggleTangent:
        // Switching on with no samples leaves the tangent off.
        state.tangent = !state.tangent && count > 0;
        // A tangent needs a point: the middle sample when no cursor is set.
        if (state.tangent && !state.cursor)
            state.cursor = count / 2;
        return kOverlays;
    }
    return {};
}

ExploreEffects Apply(Exploration& state, const ExperimentRecord& record, const RangeDrag& drag)
{
    // During a drag the range and its area follow every move, but FitRangeOf hides the range until
    // the drag is finished.
    SetExploredRange(state, record, MakeFitRange(drag.from, drag.to));
    state.dragging = !drag.finished;
    // The released range is fitted at once, as F8 would fit it.
    return {.overlays = true, .refit = drag.finished};
}

ExploreEffects Apply(Exploration& state, const ExperimentRecord& record, const CursorAt& at)
{
    // A negative index means no samples, and the cursor stays where it was.
    const int index = NearestSample(record.time.data(), UsableSampleCount(record), at.time);
    if (index < 0)
        return {};
    state.cursor = index;
    return kOverlays;
}

ExploreEffects Apply(Exploration& state, const ExperimentRecord& record, const TimeZoom& zoom)
{
    return ZoomAbout(state, record, zoom.time, zoom.factor);
}

ExploreEffects Apply(Exploration& state, const ExperimentRecord& record, const TimePan& pan)
{
    // Panning needs a zoom; the whole recording has nowhere to move.
    if (!state.zoom)
        return {};
    return ShowWindow(state, record, PanWindow(*state.zoom, LastSampleTime(record), pan.shift));
}

} // namespace

// The state is taken by value, so the caller's Exploration stays as it was until it takes the
// returned one.
ExploreOutcome ApplyExplore(Exploration state, const ExperimentRecord& record,
                            const ExploreInput& input)
{
    const ExploreEffects effects =
        std::visit([&](const auto& step) { return Apply(state, record, step); }, input);
    return {std::move(state), effects};
}

std::optional<FitRange> FitRangeOf(const Exploration& exploration)
{
    return exploration.dragging ? std::nullopt : exploration.range;
}

} // namespace quendral
