/*
 * Table tests of ApplyExplore, which takes an exploration state, the loaded record and one input
 * (a key command or a mouse move) and returns the next state plus flags saying what the caller
 * must redraw or refit. Each Case row holds the record, the state before, the input, the state
 * expected after and the expected effects, and Check runs one row. The records are built once and
 * shared by reference: a falling body whose fits take a range, a collision whose fits take none,
 * and one with no samples. PrintTo lets gtest show states and effects readably, and the last test
 * checks which range FitRangeOf passes on to a fit.
 */
#include "core/charts/Exploring.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace quendral {

// Failures print the states and effects rather than their bytes.
void PrintTo(const Exploration& state, std::ostream* out)
{
    *out << "{range ";
    // The range shows as t1…t2, marked "dragged" only while a drag is in progress; an unset cursor
    // prints as -1.
    if (state.range)
        *out << state.range->t1 << "…" << state.range->t2 << (state.dragging ? " dragged" : "");
    else
        *out << "none";
    *out << (state.area ? " with area" : "") << ", cursor " << state.cursor.value_or(-1)
         << (state.tangent ? ", tangent" : "") << ", zoom ";
    if (state.zoom)
        *out << state.zoom->start << "…" << state.zoom->end << "}";
    else
        *out << "none}";
}

// Lists only the flags that are set, so an empty effect prints as "{ }".
void PrintTo(const ExploreEffects& effects, std::ostream* out)
{
    *out << "{" << (effects.overlays ? " overlays" : "") << (effects.chartsChanged ? " charts" : "")
         << (effects.refit ? " refit" : "") << " }";
}

namespace {

// Eleven samples 0.125 s apart (0 … 1.25 s, binary fractions, so that zoomed
// windows come out exact): a free fall, whose fits take a range.
const ExperimentRecord& Falling()
{
    // Built once on first call; rows hold the record by reference, so it must outlive every table.
    static const ExperimentRecord record = [] {
        ExperimentRecord r = testing::MakeRecord("自由落体运动实验", 11, 0.125,
                                                 [](double t) { return 0.1 + 4.9 * t * t; });
        // Velocity 9.8 t is the derivative of 4.9 t², so the area under v over a range equals the
        // change in displacement.
        for (std::size_t i = 0; i < r.time.size(); ++i)
            r.vel1[i] = 9.8 * r.time[i];
        return r;
    }();
    return record;
}

// The same times in a collision, whose fits take no range.
const ExperimentRecord& Colliding()
{
    static const ExperimentRecord record =
        testing::MakeRecord("动量守恒定律实验", 11, 0.125, [](double t) { return t; });
    return record;
}

const ExperimentRecord& Empty()
{
    // A default record with no samples drives the rows where steps, zooms and the tangent have
    // nothing to act on.
    static const ExperimentRecord record;
    return record;
}

// The state with the area that goes with its range.
Exploration WithArea(Exploration state, const ExperimentRecord& record = Falling())
{
    // Expected states are passed through SetExploredRange so they carry the same area ApplyExplore
    // computes for the range; a state without a range goes through it too.
    SetExploredRange(state, record, state.range);
    return state;
}

// 0.25 s and 0.75 s fall exactly on samples 2 and 6 of the falling record.
constexpr FitRange kRange{0.25, 0.75};
constexpr TimeWindow kZoom{0.25, 0.75};

// Effects: kOverlays asks only for a redraw of the overlays, kRefit sets overlays as well as
// refit, and kCharts marks the charts as changed.
constexpr ExploreEffects kNothing{};
constexpr ExploreEffects kOverlays{.overlays = true};
constexpr ExploreEffects kRefit{.overlays = true, .refit = true};
constexpr ExploreEffects kCharts{.chartsChanged = true};

struct Case {
    const char* name;
    const ExperimentRecord& record;
    Exploration before;
    ExploreInput input;
    Exploration after;
    ExploreEffects effects;
};

// Moves the two states into the row; the record stays a reference.
Case Row(const char* name, const ExperimentRecord& record, Exploration before, ExploreInput input,
         Exploration after, ExploreEffects effects)
{
    return {name, record, std::move(before), input, std::move(after), effects};
}

void Check(const Case& c)
{
    SCOPED_TRACE(c.name);
    // Every row's input is applied to a copy of the before state, so rows never affect one
    // another.
    const ExploreOutcome outcome = ApplyExplore(c.before, c.record, c.input);
    EXPECT_EQ(outcome.state, c.after);
    EXPECT_EQ(outcome.effects, c.effects);
}

// Samples are indexed 0 to 10, so "the middle sample" for T is 5 and ← without a cursor starts at
// 10.
TEST(Exploring, CommandsOfTheRangeCursorAndTangent)
{
    const Exploration ranged = WithArea({.range = kRange, .cursor = 3});
    const Case cases[] = {
        Row("Esc clears a range and refits", Falling(), ranged, ExploreAction::ClearRange,
            {.cursor = 3}, kRefit),
        Row("Esc during a drag ends it and refits", Falling(),
            WithArea({.range = kRange, .dragging = true}), ExploreAction::ClearRange, {}, kRefit),
        Row("Esc without a range fits nothing again", Falling(), {.cursor = 3},
            ExploreAction::ClearRange, {.cursor = 3}, kOverlays),
        Row("← without a cursor starts at the last sample", Falling(), {},
            ExploreAction::CursorBack, {.cursor = 10}, kOverlays),
        Row("→ without a cursor starts at the first", Falling(), {}, ExploreAction::CursorForward,
            {.cursor = 0}, kOverlays),
        Row("→ stops at the last sample", Falling(), {.cursor = 10}, ExploreAction::CursorForward,
            {.cursor = 10}, kOverlays),
        Row("← stops at the first", Falling(), {.cursor = 0}, ExploreAction::CursorBack,
            {.cursor = 0}, kOverlays),
        Row("→ keeps the range", Falling(), ranged, ExploreAction::CursorForward,
            WithArea({.range = kRange, .cursor = 4}), kOverlays),
        Row("a step without samples drops the cursor", Empty(), {.cursor = 3},
            ExploreAction::CursorForward, {}, kOverlays),
        Row("T puts a missing cursor on the middle sample", Falling(), {},
            ExploreAction::ToggleTangent, {.cursor = 5, .tangent = true}, kOverlays),
        Row("T keeps a cursor that is set", Falling(), {.cursor = 2}, ExploreAction::ToggleTangent,
            {.cursor = 2, .tangent = true}, kOverlays),
        Row("T again hides the tangent and keeps the cursor", Falling(),
            {.cursor = 5, .tangent = true}, ExploreAction::ToggleTangent, {.cursor = 5}, kOverlays),
        Row("T without samples shows no tangent", Empty(), {}, ExploreAction::ToggleTangent, {},
            kOverlays),
    };
    for (const Case& c : cases)
        Check(c);
}

// The rows show zoom steps of a factor 1.25: the whole 1.25 s narrows to 1 s about its middle
// 0.625 s, giving 0.125…1.125, and kZoom's 0.5 s widens to 0.625 s, giving 0.1875…0.8125. A window
// that reaches the whole recording becomes no zoom.
TEST(Exploring, CommandsOfTheTimeAxis)
{
    const Case cases[] = {
        Row("+ zooms about the middle without a cursor", Falling(), {}, ExploreAction::ZoomIn,
            {.zoom = TimeWindow{0.125, 1.125}}, kCharts),
        Row("+ zooms about the cursor", Falling(), {.cursor = 0}, ExploreAction::ZoomIn,
            {.cursor = 0, .zoom = TimeWindow{0.0, 1.0}}, kCharts),
        Row("+ takes the middle for a cursor past the samples", Falling(), {.cursor = 40},
            ExploreAction::ZoomIn, {.cursor = 40, .zoom = TimeWindow{0.125, 1.125}}, kCharts),
        Row("+ without samples changes nothing", Empty(), {}, ExploreAction::ZoomIn, {}, kNothing),
        Row("- widens about the middle of the shown window", Falling(), {.zoom = kZoom},
            ExploreAction::ZoomOut, {.zoom = TimeWindow{0.1875, 0.8125}}, kCharts),
        Row("- out to the whole recording is no zoom", Falling(), {.zoom = TimeWindow{0.0, 1.125}},
            ExploreAction::ZoomOut, {}, kCharts),
        Row("- without a zoom changes nothing", Falling(), {}, ExploreAction::ZoomOut, {},
            kNothing),
        Row("Home shows the whole recording and keeps the rest", Falling(),
            WithArea({.range = kRange, .cursor = 3, .tangent = true, .zoom = kZoom}),
            ExploreAction::ZoomWhole, WithArea({.range = kRange, .cursor = 3, .tangent = true}),
            kCharts),
        Row("Home without a zoom changes nothing", Falling(), {.cursor = 3},
            ExploreAction::ZoomWhole, {.cursor = 3}, kNothing),
    };
    for (const Case& c : cases)
        Check(c);
}

// Traced rows: a drag from 0.75 to 0.25 yields the ordered range 0.25…0.75. 0.3125 s lies halfway
// between samples 2 and 3 and goes to 2. The wheel at factor 2 over 0…1.25 about 1.25 s gives
// 0.625…1.25, and a pan of 0.25 moves kZoom to 0.5…1.0. A window already ending at 1.25 cannot
// move further and reports no effect.
TEST(Exploring, MovesOfTheMouse)
{
    const Case cases[] = {
        Row("a drag shows its range and fits nothing yet", Falling(), {.cursor = 3},
            RangeDrag{0.75, 0.25, false},
            WithArea({.range = kRange, .dragging = true, .cursor = 3}), kOverlays),
        Row("a finished drag is the fit range and refits", Falling(),
            WithArea({.range = FitRange{0.25, 0.5}, .dragging = true}), RangeDrag{0.25, 0.75, true},
            WithArea({.range = kRange}), kRefit),
        Row("a range in a collision has no area", Colliding(), {}, RangeDrag{0.25, 0.75, true},
            {.range = kRange}, kRefit),
        Row("the pointer puts the cursor on the nearest sample", Falling(), {}, CursorAt{0.3},
            {.cursor = 2}, kOverlays),
        Row("halfway between two samples, on the earlier", Falling(), {.cursor = 7},
            CursorAt{0.3125}, {.cursor = 2}, kOverlays),
        Row("past the recording, on the last sample", Falling(), {}, CursorAt{9.0}, {.cursor = 10},
            kOverlays),
        Row("the pointer over no samples sets nothing", Empty(), {}, CursorAt{0.3}, {}, kNothing),
        Row("the wheel zooms about the time under the pointer", Falling(), {.cursor = 3},
            TimeZoom{1.25, 2.0}, {.cursor = 3, .zoom = TimeWindow{0.625, 1.25}}, kCharts),
        Row("the wheel zooms a zoomed window further", Falling(), {.zoom = kZoom},
            TimeZoom{0.5, 2.0}, {.zoom = TimeWindow{0.375, 0.625}}, kCharts),
        Row("the wheel out of the whole recording changes nothing", Falling(), {},
            TimeZoom{0.5, 0.5}, {}, kNothing),
        Row("the wheel over no samples changes nothing", Empty(), {}, TimeZoom{0.5, 2.0}, {},
            kNothing),
        Row("a middle drag moves the zoomed window", Falling(), {.zoom = kZoom}, TimePan{0.25},
            {.zoom = TimeWindow{0.5, 1.0}}, kCharts),
        Row("a window at the end moves no further", Falling(), {.zoom = TimeWindow{0.75, 1.25}},
            TimePan{0.5}, {.zoom = TimeWindow{0.75, 1.25}}, kNothing),
        Row("without a zoom there is nothing to move", Falling(), {}, TimePan{0.25}, {}, kNothing),
    };
    for (const Case& c : cases)
        Check(c);
}

// A range is fitted only once no drag is in progress; without a range, or while dragging,
// FitRangeOf gives nothing.
TEST(Exploring, AnalysesFitOnlyASettledRange)
{
    struct RangeCase {
        Exploration state;
        std::optional<FitRange> fitted;
    };
    const RangeCase cases[] = {
        {{}, std::nullopt},
        {{.range = kRange, .dragging = true}, std::nullopt},
        {{.range = kRange}, kRange},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(FitRangeOf(c.state), c.fitted) << ::testing::PrintToString(c.state);
}

} // namespace
} // namespace quendral
