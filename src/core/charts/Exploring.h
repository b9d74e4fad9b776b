#pragma once

#include "core/analysis/FitRange.h"
#include "core/charts/ExploreOverlay.h"
#include "core/data/ExperimentRecord.h"

#include <optional>
#include <variant>

namespace quendral {

// The rules of exploring a recording: what each command and each move of the
// mouse does to the range, the cursor, the tangent and the shown time window,
// and what the window has to do about it. The window keeps the state and
// acts on the effects; it decides nothing itself.

/// The commands of exploring, each with a key and a menu item.
enum class ExploreAction {
    ClearRange,    ///< Esc: back to fitting every sample
    CursorBack,    ///< ←: the cursor one sample earlier
    CursorForward, ///< →: one sample later
    ToggleTangent, ///< T: the tangent at the cursor on or off
    ZoomIn,        ///< +: the time axis zoomed in about the cursor
    ZoomOut,       ///< −: zoomed out about the cursor
    ZoomWhole,     ///< Home: the whole recording again
};

/// A drag with the left button across a pane, from time `from` to time `to`
/// (s, either order): shown while the button is down, the fit range once it
/// is released (`finished`).
struct RangeDrag {
    double from = 0.0;
    double to = 0.0;
    bool finished = false;
};

/// The pointer over a pane at `time` (s): the cursor goes to the nearest
/// sample.
struct CursorAt {
    double time = 0.0;
};

/// The wheel over a pane at `time` (s): the time axis zoomed by `factor`
/// (> 1 in, < 1 out) about that time.
struct TimeZoom {
    double time = 0.0;
    double factor = 1.0;
};

/// A drag with the middle button: the shown times moved later by `shift` s
/// (earlier when negative).
struct TimePan {
    double shift = 0.0;
};

/// One thing the user does while exploring: a command or a move of the mouse.
using ExploreInput = std::variant<ExploreAction, RangeDrag, CursorAt, TimeZoom, TimePan>;

/// What the window does after an input, besides keeping the new state.
struct ExploreEffects {
    /// The range, cursor or tangent were set: the three panes show their
    /// overlays again (the charts stay as they are).
    bool overlays = false;
    /// The shown time window changed: the three panes are redrawn from the
    /// record and the analysis shown last is drawn over them again.
    bool chartsChanged = false;
    /// The fit range was settled or cleared: the experiment's analysis runs
    /// again, as F8 runs it.
    bool refit = false;

    friend bool operator==(const ExploreEffects&, const ExploreEffects&) = default;
};

/// The state after an input and what the window does about it.
struct ExploreOutcome {
    Exploration state;
    ExploreEffects effects;
};

/// Applies `input` to `state` over `record` (the loaded recording) and gives
/// the new state and its effects:
/// - ClearRange drops the range (a drag in progress too) and refits when
///   there was one.
/// - CursorBack and CursorForward step the cursor among the usable samples
///   (StepCursor()); ToggleTangent switches the tangent on only with samples
///   and then puts a missing cursor on the middle sample.
/// - ZoomIn and ZoomOut zoom by kTimeZoomStep about the cursor, or about the
///   middle of the shown window when there is no cursor; ZoomWhole shows the
///   whole recording.
/// - RangeDrag sets the range (and its area) and refits once it is finished;
///   CursorAt puts the cursor on the nearest usable sample (nothing without
///   samples).
/// - TimeZoom zooms the shown window about its time (nothing for a recording
///   of no duration); TimePan moves a zoomed window (nothing without a zoom).
/// A window that covers the whole recording becomes no zoom; a window equal
/// to the one shown changes nothing.
ExploreOutcome ApplyExplore(Exploration state, const ExperimentRecord& record,
                            const ExploreInput& input);

/// The range every analysis fits: the explored range once its drag has
/// ended; nothing while it is being dragged or without one.
std::optional<FitRange> FitRangeOf(const Exploration& exploration);

} // namespace quendral
