/*
 * Tests RunAnalysis, which draws each analysis kind on the distance, velocity and acceleration
 * panes. Each test builds a synthetic ExperimentRecord through MakeRecord and draws into three
 * RecordingSurface panes sized like the window's. It then checks the recorded text and polyline
 * operations, the returned DrawnFits and the FitResults the run may write. AnalysisRuns is checked
 * beside RunAnalysis so both agree on whether a record can be analysed. Pane and Panes are rebuilt
 * in every loop pass, so each case starts from empty surfaces.
 */
#include "core/charts/AnalysisRun.h"
#include "core/charts/Contrast.h"

#include "TestRecords.h"
#include "core/analysis/Collision.h"
#include "core/analysis/EnergyCheck.h"
#include "core/analysis/FitTexts.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/MomentumDrawing.h"
#include "core/charts/PanePaint.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

namespace quendral {
namespace {

// One colour set shared by every pane, so the momentum test's ReadableOn calls derive the same
// colours the run drew with.
constexpr PaneColours kColours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(255, 0, 0)};
// The distance pane uses the wide client; velocity and acceleration share the small one.
const Rect kWideClient{0, 0, 814, 294};
const Rect kSmallClient{0, 0, 405, 294};

// A record of the kind with `count` samples `step` seconds apart.
ExperimentRecord MakeRecord(ExperimentKind kind, const std::function<double(double)>& disp1,
                            const std::function<double(double)>& disp2, int count = 400,
                            double step = 0.01)
{
    return testing::AnalysableRecord(kind, disp1, disp2, count, step);
}

double Still(double)
{
    return 0.0;
}

struct Pane {
    // The third geometry field is built from the plot's left and bottom edges, so it depends on
    // the plot rectangle rather than on the client.
    Pane(const Rect& client, const Rect& plot) : geometry{client, plot, {plot.left, plot.bottom}} {}
    PaneTarget target() { return PaneTarget{surface, geometry, kColours}; }
    // The substr clamps to the text's length, so a text shorter than the prefix never matches.
    // This returns false whenever no text was recorded.
    bool HasTextStarting(std::string_view prefix) const
    {
        for (const RecordedOp& op : surface.OpsOf(RecordedOp::Kind::Text))
            if (std::string_view(op.text).substr(0, prefix.size()) == prefix)
                return true;
        return false;
    }

    RecordingSurface surface;
    PaneGeometry geometry;
};

// Members are built in declaration order, each with its own RecordingSurface.
struct Panes {
    Pane distance{kWideClient, DistancePlotRect(kWideClient)};
    Pane velocity{kSmallClient, VelocityPlotRect(kSmallClient)};
    Pane acceler{kSmallClient, AccelerPlotRect(kSmallClient)};
    AnalysisPanes targets() { return {distance.target(), velocity.target(), acceler.target()}; }
};

// One row per analysis kind: the record to synthesise, the texts that prove each pane was drawn,
// and which returned curves must be non-empty.
struct KindCase {
    AnalysisKind kind;
    ExperimentKind experiment;
    std::function<double(double)> disp1;
    std::function<double(double)> disp2;
    int count;
    double step;
    // A text each pane shows only when this analysis drew on it.
    std::string_view distanceText;
    std::string_view velocityText;
    std::string_view accelerText;
    // The panes that show a fitted curve of their own quantity.
    PerPane<bool> fitted;
};

// Which analysis draws what on which pane.
TEST(RunAnalysis, EachKindDrawsItsChartOnEachPane)
{
    // The sine case uses 4001 samples 0.001 s apart, a finer step than the others' 400 at 0.01 s.
    // Newton and Energy expect no curve on the acceleration pane, and Momentum expects none
    // anywhere.
    const KindCase cases[] = {
        {AnalysisKind::LineFit,
         ExperimentKind::UniformMotion,
         [](double t) { return 0.15 + 0.05 * t; },
         Still,
         400,
         0.01,
         "拟合方程：S(mm)",
         "速度--时间函数",
         "加速度--时间函数",
         {{true, true, true}}},
        {AnalysisKind::ParabolaFit,
         ExperimentKind::FreeFall,
         [](double t) { return 0.05 + 0.2 * t * t; },
         Still,
         400,
         0.01,
         "拟合方程：S(mm)",
         "速度--时间函数",
         "加速度--时间函数",
         {{true, true, true}}},
        {AnalysisKind::SineFit,
         ExperimentKind::Pendulum,
         [](double t) { return 0.7 + 0.09 * std::sin(2 * 3.1415926 * t + 1); },
         Still,
         4001,
         0.001,
         "拟合方程：S(mm)",
         "速度--时间函数",
         "加速度--时间函数",
         {{true, true, true}}},
        // Ball 1 runs into ball 2, resting, at 2 s.
        {AnalysisKind::Momentum,
         ExperimentKind::MomentumConservation,
         [](double t) { return t <= 2 ? 0.15 * t : 0.3 + 0.05 * (t - 2); },
         [](double t) { return t <= 2 ? 0.35 : 0.35 + 0.1 * (t - 2); },
         400,
         0.01,
         kMomentumRowTexts[3],
         kBall1VelocityLegend,
         kMomentumTitle,
         {{false, false, false}}},
        {AnalysisKind::Newton,
         ExperimentKind::NewtonSecondLaw,
         [](double t) { return 1.4 - 0.25 * t * t; },
         Still,
         400,
         0.01,
         "拟合方程：S(m)",
         "速度--时间函数",
         "验证牛顿第二定律示意图",
         {{true, true, false}}},
        {AnalysisKind::Energy,
         ExperimentKind::EnergyConservation,
         [](double t) { return 0.07 + 0.3 * t * t; },
         Still,
         400,
         0.01,
         "拟合方程：S(mm)",
         "速度--时间函数",
         kEnergyTitle,
         {{true, true, false}}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const ExperimentRecord record = MakeRecord(c.experiment, c.disp1, c.disp2, c.count, c.step);
        Panes panes;
        FitResults results;
        // Every row's record is analysable, so AnalysisRuns must say so before the draw is tried.
        EXPECT_TRUE(AnalysisRuns(c.kind, record));
        const std::optional<DrawnFits> drawn =
            RunAnalysis(c.kind, record, results, panes.targets(), kOneBallScale);
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(panes.distance.HasTextStarting(c.distanceText));
        EXPECT_TRUE(panes.velocity.HasTextStarting(c.velocityText));
        EXPECT_TRUE(panes.acceler.HasTextStarting(c.accelerText));
        // Each pane's returned curve is non-empty exactly when the row marks it fitted.
        for (const PaneId pane : kAllPanes)
            EXPECT_EQ(!(*drawn)[pane].empty(), c.fitted[pane]) << static_cast<int>(pane);
        // The displacement the cursor reads is the one the data follow.
        if (c.fitted[PaneId::Distance]) {
            // At t = 1 the line case expects 0.15 + 0.05 = 0.2, the parabola 0.05 + 0.2 = 0.25 and
            // Newton 1.4 - 0.25 = 1.15, each within 1e-3.
            EXPECT_NEAR((*drawn)[PaneId::Distance].At(1.0), c.disp1(1.0), 1e-3);
        }
    }
}

// Covers every kind on an empty record, plus a momentum run on a record without a collision.
TEST(RunAnalysis, NothingToRunOnLeavesPanesAndResultsAlone)
{
    const ExperimentRecord empty;
    // A line record has no collision for the momentum analysis to time.
    const ExperimentRecord line = MakeRecord(
        ExperimentKind::UniformMotion, [](double t) { return 0.15 + 0.05 * t; }, Still);
    // The rows hold references, so both records must outlive the loop.
    const struct {
        AnalysisKind kind;
        const ExperimentRecord& record;
    } cases[] = {
        {AnalysisKind::LineFit, empty}, {AnalysisKind::ParabolaFit, empty},
        {AnalysisKind::SineFit, empty}, {AnalysisKind::Momentum, empty},
        {AnalysisKind::Newton, empty},  {AnalysisKind::Energy, empty},
        {AnalysisKind::Momentum, line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Panes panes;
        FitResults results;
        // A sentinel slope; if it is unchanged afterwards, the refused run wrote nothing into the
        // results.
        results.line.slope = 42.0;
        EXPECT_FALSE(AnalysisRuns(c.kind, c.record));
        // A refused run returns an empty optional and records no draw operation on any pane.
        EXPECT_FALSE(RunAnalysis(c.kind, c.record, results, panes.targets(), kOneBallScale));
        EXPECT_TRUE(panes.distance.surface.ops().empty());
        EXPECT_TRUE(panes.velocity.surface.ops().empty());
        EXPECT_TRUE(panes.acceler.surface.ops().empty());
        EXPECT_EQ(results.line.slope, 42.0);
    }
}

// A range too short to fit leaves no curve for the cursor to read, and
// nothing over the velocity and acceleration panes: the window redraws them
// from the record before an analysis, so no earlier fit stays there.
TEST(RunAnalysis, AFailedRangeFitDrawsNoCurve)
{
    // The line fit is given the parabola too; the range alone must make each fit fail.
    const auto parabola = [](double t) { return 0.05 + 0.2 * t * t; };
    const auto swing = [](double t) { return 0.7 + 0.09 * std::sin(2 * 3.1415926 * t + 1); };
    const struct {
        AnalysisKind kind;
        ExperimentKind experiment;
        std::function<double(double)> disp1;
    } cases[] = {
        {AnalysisKind::LineFit, ExperimentKind::UniformMotion, parabola},
        {AnalysisKind::ParabolaFit, ExperimentKind::FreeFall, parabola},
        {AnalysisKind::SineFit, ExperimentKind::Pendulum, swing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const ExperimentRecord record = MakeRecord(c.experiment, c.disp1, Still);
        Panes panes;
        FitResults results;
        // A 0.005 s range at a 0.01 s step holds at most one sample, too few for any of the three
        // fits.
        const std::optional<DrawnFits> drawn = RunAnalysis(c.kind, record, results, panes.targets(),
                                                           kOneBallScale, FitRange{0.5, 0.505});
        // The record itself is analysable, so a result is still returned; only its curves are
        // empty.
        ASSERT_TRUE(drawn);
        for (const FittedCurve& curve : *drawn)
            EXPECT_TRUE(curve.empty());
        EXPECT_TRUE(panes.velocity.surface.ops().empty());
        EXPECT_TRUE(panes.acceler.surface.ops().empty());
    }
}

// Polylines of at least two points drawn in `colour`.
std::size_t CurvesIn(const RecordingSurface& surface, Colour colour)
{
    // Adding the bool counts one per matching polyline, and a single-point polyline never counts.
    std::size_t count = 0;
    for (const RecordedOp& op : surface.OpsOf(RecordedOp::Kind::Polyline))
        count += op.pen.colour == colour && op.points.size() >= 2;
    return count;
}

// A momentum record whose fits cannot all be made shows its measurements and
// the failed fit's notice, never values it did not measure.
TEST(RunAnalysis, MomentumWithoutAFitShowsTheMeasurementsAndTheNotice)
{
    // The same two balls as the momentum row above: a collision at 2 s, with ball 2 at rest before
    // it.
    const auto ball1 = [](double t) { return t <= 2 ? 0.15 * t : 0.3 + 0.05 * (t - 2); };
    const auto ball2 = [](double t) { return t <= 2 ? 0.35 : 0.35 + 0.1 * (t - 2); };
    // 20 samples: the collision sample 10 leaves none after it to fit.
    const ExperimentRecord tooShort =
        MakeRecord(ExperimentKind::MomentumConservation, ball1, ball2, 20, 0.2);
    // The times before the collision all repeat: no fit before it.
    ExperimentRecord repeated = MakeRecord(ExperimentKind::MomentumConservation, ball1, ball2);
    // Zeroes the times of samples 0 through 194, which all fall before the 2 s collision.
    for (int i = 0; i < 195; ++i)
        repeated.time[static_cast<std::size_t>(i)] = 0.0;

    const Rect plot = DistancePlotRect(kWideClient);
    // Each case sets whether the momentum table is drawn and where the failure notice's top must
    // sit.
    const struct {
        const char* name;
        const ExperimentRecord& record;
        bool table;
        int noticeTop;
    } cases[] = {
        {"too short", tooShort, false, plot.top + 2},
        {"repeated times", repeated, true, MomentumTableOrigin(plot).y + 124},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panes panes;
        FitResults results;
        // A sentinel collision time; it must survive exactly when no table is drawn.
        results.collisionTime = 9.0;
        ASSERT_TRUE(
            RunAnalysis(AnalysisKind::Momentum, c.record, results, panes.targets(), kOneBallScale));
        const RecordingSurface& distance = panes.distance.surface;
        // Both balls' measured curves are drawn in each case, whether or not a fit was made.
        EXPECT_GE(CurvesIn(distance, ReadableOn(kBall1MeasuredColour, kColours)), 1u);
        EXPECT_GE(CurvesIn(distance, ReadableOn(kBall2MeasuredColour, kColours)), 1u);
        const auto notice = distance.TextsEqual(kFitFailedText);
        ASSERT_EQ(notice.size(), 1u);
        EXPECT_EQ(notice[0].points[0].y, c.noticeTop);
        EXPECT_EQ(notice[0].colour, kFitColour);
        EXPECT_EQ(panes.distance.HasTextStarting(kMomentumRowTexts[0]), c.table);
        // When the table is drawn, some cell reads exactly "nan"; without the table, no text does.
        EXPECT_EQ(!distance.TextsEqual("nan").empty(), c.table);
        // Without fits the other panes keep the measurement and nothing is stored.
        EXPECT_EQ(panes.velocity.surface.ops().empty(), !c.table);
        EXPECT_EQ(panes.acceler.surface.ops().empty(), !c.table);
        EXPECT_EQ(results.collisionTime == 9.0, !c.table);
    }
}

} // namespace
} // namespace quendral
