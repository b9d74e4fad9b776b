/*
 * Checks how analysis results are drawn onto chart panes. Each test builds an ExperimentRecord
 * from a known displacement function, runs the matching analysis and draws through a PaneTarget
 * onto a RecordingSurface whose geometry mimics a painted pane. The assertions then search the
 * recorded operations, picking curves by pen colour, texts by content and lines by pen width or
 * position. Some drawing calls are expected to change the pane's plot rectangle or origin, so
 * later checks read the geometry back after drawing. Lower-level drawers are tested on bare
 * surfaces.
 */
#include "core/charts/AnalysisDrawing.h"
#include "core/analysis/Analyses.h"
#include "core/analysis/Collision.h"
#include "core/analysis/FitTexts.h"
#include "core/analysis/RangeOfSeries.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/Contrast.h"
#include "core/charts/MomentumDrawing.h"
#include "core/charts/NewtonDrawing.h"
#include "core/charts/PanePaint.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace quendral {
namespace {

using Kind = RecordedOp::Kind;

// Fixed pane colours for every target. Curves are told apart by comparing pen colours with these
// and with kFitColour.
constexpr PaneColours kColours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(255, 0, 0)};
// 814 × 294 is the distance pane and 405 × 294 a lower pane of the 834 × 662 default window
// layout.
const Rect kWideClient{0, 0, 814, 294};
const Rect kSmallClient{0, 0, 405, 294};

// Sample i lies at time step × i. disp1 comes from the function and disp2 is held at 0, so only
// ball 1 moves. Both masses are 5000.
ExperimentRecord MakeRecord(ExperimentKind kind, int count, double step,
                            const std::function<double(double)>& disp1)
{
    ExperimentRecord record;
    record.experimentName = KindName(kind);
    record.sampleCount = count;
    record.halfCount = count / 2;
    record.ballMass1 = 5000;
    record.ballMass2 = 5000;
    for (int i = 0; i < count; ++i) {
        const double t = step * i;
        record.time.push_back(t);
        record.disp1.push_back(disp1(t));
        record.disp2.push_back(0.0);
    }
    return record;
}

// Ball 1 rolling down (c2 = −2.45) and speeding up (c2 = 0.5).
double SlidingDown(double t)
{
    return 1.2 - 2.45 * t * t;
}
double Accelerating(double t)
{
    return 0.05 + 0.5 * t * t;
}

// A pane as its paint leaves it, for an analysis to draw on.
struct Pane {
    // The origin starts at the plot's bottom-left corner. target() hands the drawing call this
    // pane's surface and geometry, and the tests read both afterwards to see what was drawn and
    // where the plot or origin moved.
    explicit Pane(const Rect& client, Rect plot)
        : geometry{client, plot, Point{plot.left, plot.bottom}}
    {
    }
    PaneTarget target() { return PaneTarget{surface, geometry, kColours}; }

    RecordingSurface surface;
    PaneGeometry geometry;
};

Pane DistancePane()
{
    return Pane(kWideClient, DistancePlotRect(kWideClient));
}
Pane VelocityPane()
{
    return Pane(kSmallClient, VelocityPlotRect(kSmallClient));
}
Pane AccelerPane()
{
    return Pane(kSmallClient, AccelerPlotRect(kSmallClient));
}

std::vector<RecordedOp> CurvesIn(const RecordingSurface& surface, Colour colour)
{
    std::vector<RecordedOp> found;
    // Only polylines of two or more points in the given colour count as curves, so single-point
    // marks are skipped.
    for (const RecordedOp& op : surface.OpsOf(Kind::Polyline))
        if (op.pen.colour == colour && op.points.size() >= 2)
            found.push_back(op);
    return found;
}

// x where a drawn step curve first changes its y.
int StepX(const RecordedOp& curve)
{
    for (std::size_t i = 1; i < curve.points.size(); ++i)
        if (curve.points[i].y != curve.points[0].y)
            return curve.points[i].x;
    // Returns −1 when the curve never leaves its first row.
    return -1;
}

// --- Fits: equations, overlays ---------------------------------------------

TEST(FitDrawing, EquationsAreCentredOnThePlotTop)
{
    struct Case {
        ExperimentKind kind;
        std::function<double(double)> disp;
        bool line;
        std::string equation;
    };
    // Displacement is in metres and the equation in millimetres: 0.01 m shows as 10.000000 and 0.5
    // m/s as 500.000000. The free-fall term 4.9 t² becomes 4900 with g = 2 × 4.9 = 9.8, which the
    // uniform-acceleration case leaves out.
    const Case cases[] = {
        {ExperimentKind::UniformMotion, [](double t) { return 0.01 + 0.5 * t; }, true,
         "拟合方程：S(mm) = 10.000000+500.000000*t"},
        {ExperimentKind::UniformMotion, [](double t) { return 0.01 - 0.5 * t; }, true,
         "拟合方程：S(mm) = 10.000000-500.000000*t"},
        {ExperimentKind::FreeFall, [](double t) { return 0.01 + 0.3 * t + 4.9 * t * t; }, false,
         "拟合方程：S(mm) = 10.000000+300.000000*t+4900.000000*t*t, "
         "(重力)加速度g = 9.800000"},
        {ExperimentKind::UniformAcceleration, [](double t) { return 0.01 + 0.3 * t + 4.9 * t * t; },
         false, "拟合方程：S(mm) = 10.000000+300.000000*t+4900.000000*t*t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        const ExperimentRecord record = MakeRecord(c.kind, 50, 0.01, c.disp);
        FitResults results;
        Pane pane = DistancePane();
        // A line fit is drawn from the analysis result itself, a parabola fit from its display
        // displacement and equation.
        if (c.line)
            ShowLineFitDistance(pane.target(), record, *AnalyseLine(record, results),
                                kOneBallScale);
        else {
            const auto parabola = AnalyseParabola(record, results);
            ShowParabolaFitDistance(pane.target(), record, parabola->display.displacement,
                                    parabola->display.equation, kOneBallScale);
        }
        const auto texts = pane.surface.TextsEqual(c.equation);
        ASSERT_EQ(texts.size(), 1u);
        const Rect& plot = pane.geometry.plotRect;
        const int width = pane.surface.TextExtent(c.equation).width;
        // The equation is centred in the plot: half the spare width in from the left, two pixels
        // below the top.
        EXPECT_EQ(texts[0].points[0],
                  (Point{plot.left + (plot.width() - width) / 2, plot.top + 2}));
        EXPECT_EQ(texts[0].colour, kFitColour);
        // The measurement first, in the curve colour, then the fit in black.
        EXPECT_EQ(CurvesIn(pane.surface, kColours.curveColour).size(), 1u);
        EXPECT_EQ(CurvesIn(pane.surface, kFitColour).size(), 1u);
    }
}

TEST(FitDrawing, LineFitAccelerationPaneHasAxesAndTextButNoCurve)
{
    const ExperimentRecord record = MakeRecord(ExperimentKind::UniformMotion, 50, 0.01,
                                               [](double t) { return 0.01 + 0.5 * t; });
    FitResults results;
    const auto line = AnalyseLine(record, results);
    Pane velocity = VelocityPane();
    Pane acceler = AccelerPane();
    ShowFitOverlays(velocity.target(), acceler.target(), record, line->display);

    const Rect& plot = acceler.geometry.plotRect;
    // The acceleration pane puts its plot 35 pixels in from the client and its origin at the
    // vertical middle. A constant zero acceleration therefore gets only the a = 0 text and zero
    // labels, and no curve.
    EXPECT_EQ(plot.left, kSmallClient.left + 35);
    EXPECT_EQ(acceler.geometry.origin, (Point{plot.left, plot.top + (plot.height() + 1) / 2}));
    EXPECT_EQ(acceler.surface.TextsEqual("加速度--时间函数").size(), 1u);
    const auto text = acceler.surface.TextsEqual("a = 0");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].points[0].y, plot.top + 4);
    EXPECT_EQ(text[0].colour, kColours.curveColour);
    EXPECT_TRUE(CurvesIn(acceler.surface, kColours.curveColour).empty());
    // Every value label reads 0 with valueTop 0.
    EXPECT_FALSE(acceler.surface.TextsEqual("0.00").empty());
    EXPECT_TRUE(acceler.surface.TextsEqual("0.10").empty());

    // The fitted velocity of the 0.5 m/s line appears both as text and as one curve.
    EXPECT_EQ(velocity.surface.TextsEqual("V = 0.500000").size(), 1u);
    EXPECT_EQ(CurvesIn(velocity.surface, kColours.curveColour).size(), 1u);
}

TEST(FitDrawing, VelocityZeroLineFollowsTheSeriesRange)
{
    struct Case {
        double first;
        double last;
        double ratio;
    };
    // Each series rises from first to last, and ratio is where zero must sit measured down from
    // the plot top. Zero sits at the bottom when all values are positive and at the top when all
    // are negative. For −0.2 to 0.8 it sits 0.8 of the way down, since 0.8 / (0.8 + 0.2) = 0.8.
    const Case cases[] = {{0.2, 0.5, 1.0}, {-0.5, -0.2, 0.0}, {-0.2, 0.8, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const ExperimentRecord record =
            MakeRecord(ExperimentKind::OtherExperiment, 11, 0.1, [](double) { return 0.0; });
        std::vector<double> series;
        for (int i = 0; i < 11; ++i)
            series.push_back(c.first + (c.last - c.first) * i / 10);
        Pane pane = VelocityPane();
        ShowVelocityOverlay(pane.target(), record, series, "V");
        const Rect& plot = pane.geometry.plotRect;
        EXPECT_EQ(pane.geometry.origin.y,
                  plot.top + static_cast<int>(plot.height() * c.ratio + 0.5));
        // The plot rectangle stays as VelocityPlotRect made it; only the origin moves.
        EXPECT_EQ(pane.geometry.plotRect, VelocityPlotRect(kSmallClient));
    }
}

TEST(FitDrawing, FittedLineIsBridgedAcrossPointsOutsideThePlot)
{
    // A stray sample time maps far right of the plot and is left out.
    const double times[] = {0.0, 0.1, 5.0, 0.3, 0.4};
    const Rect plot{45, 20, 445, 220};
    RecordingSurface surface;
    // The expected rows fit s × 200 / 1.5 rounded, counted up from the plot bottom, with 0.4 s at
    // the right edge. At t = 0.4, s = 0.5 gives 66.7, so the row is 220 − 67 = 153. The 5.0 s
    // sample falls off the plot, and 0.1 s joins straight to 0.3 s.
    DrawFitLine(surface, Point{45, 220}, plot, LineFit{0.1, 1.0, false}, times, 5, 1.5, kFitColour);
    const auto curves = CurvesIn(surface, kFitColour);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<Point> expected = {{45, 207}, {145, 193}, {345, 167}, {445, 153}};
    EXPECT_EQ(curves[0].points, expected);
}

// --- Degenerate cases --------------------------------------------------------

TEST(FitDrawing, FailedFitShowsItsNoticeAndKeepsTheOtherPanes)
{
    // Every sample at the same time: no line can be fitted.
    ExperimentRecord record =
        MakeRecord(ExperimentKind::UniformMotion, 5, 0.0, [](double) { return 0.2; });
    FitResults results;
    const auto line = AnalyseLine(record, results);
    Pane distance = DistancePane();
    Pane velocity = VelocityPane();
    Pane acceler = AccelerPane();
    ShowLineFitDistance(distance.target(), record, *line, kOneBallScale);
    ShowFitOverlays(velocity.target(), acceler.target(), record, line->display);
    EXPECT_EQ(distance.surface.TextsEqual(kFitFailedText).size(), 1u);
    EXPECT_TRUE(CurvesIn(distance.surface, kFitColour).empty());
    EXPECT_TRUE(velocity.surface.ops().empty());
    EXPECT_TRUE(acceler.surface.ops().empty());
}

TEST(FitDrawing, SineWithoutPeriodShowsTheMeasurementAndItsNotice)
{
    const ExperimentRecord record =
        MakeRecord(ExperimentKind::Pendulum, 200, 0.01, [](double t) { return 0.5 + 0.1 * t; });
    FitResults results;
    const auto sine = AnalyseSine(record, results);
    ASSERT_FALSE(sine->periodFound);
    Pane pane = DistancePane();
    ShowSineFitDistance(pane.target(), record, *sine, kOneBallScale);
    EXPECT_EQ(pane.surface.TextsEqual(kNoPeriodText).size(), 1u);
    EXPECT_EQ(CurvesIn(pane.surface, kColours.curveColour).size(), 1u);
    EXPECT_TRUE(CurvesIn(pane.surface, kFitColour).empty());
    for (const RecordedOp& op : pane.surface.OpsOf(Kind::Line))
        EXPECT_NE(op.pen.colour, kConstructionColour);
}

TEST(FitDrawing, SineConstructionLinesMarkLevelsAndDownwardCrossings)
{
    // A swing of 0.5 cycles per second over 800 × 0.01 = 8 s gives four periods to find.
    const ExperimentRecord record = MakeRecord(ExperimentKind::Pendulum, 800, 0.01, [](double t) {
        return 0.2 + 0.05 * std::sin(6.2831852 * 0.5 * t + 1);
    });
    FitResults results;
    const auto sine = AnalyseSine(record, results);
    ASSERT_TRUE(sine->periodFound);
    Pane pane = DistancePane();
    ShowSineFitDistance(pane.target(), record, *sine, kOneBallScale);
    int horizontal = 0;
    int vertical = 0;
    for (const RecordedOp& op : pane.surface.OpsOf(Kind::Line)) {
        if (op.pen.colour != kConstructionColour)
            continue;
        horizontal += op.points[0].y == op.points[1].y;
        vertical += op.points[0].x == op.points[1].x;
    }
    // Three level lines are expected, and one vertical line per counted crossing.
    EXPECT_EQ(horizontal, 3);
    EXPECT_EQ(vertical, CrossingCount(sine->crossings));
    EXPECT_EQ(CurvesIn(pane.surface, kFitColour).size(), 1u);
}

// --- Momentum ------------------------------------------------------------------

TEST(MomentumDrawing, VelocitiesSwitchPerBallMomentaAtTheLaterTime)
{
    FitResults results;
    // With c0 and c2 zero, each fit is a constant velocity, so every curve is a step between its
    // before and after values.
    results.ball1Before = ParabolaFit{0.0, 1.0, 0.0, false};
    results.ball1After = ParabolaFit{0.0, 0.2, 0.0, false};
    results.ball2Before = ParabolaFit{0.0, 0.1, 0.0, false};
    results.ball2After = ParabolaFit{0.0, 0.9, 0.0, false};
    // Between samples, so that the first sample after each is plain.
    results.collisionTime1 = 0.485;
    results.collisionTime2 = 0.525;
    // Ball 1 switches at 0.485 s; ball 2 and the system switch at 0.525 s.
    results.collisionTime = 0.525;
    const ExperimentRecord record =
        MakeRecord(ExperimentKind::MomentumConservation, 101, 0.01, [](double) { return 0.0; });
    MomentumAnalysis analysis;
    analysis.series = ComputeCollisionSeries(results, record.time.data(), 101, 5000, 5000);
    const CollisionSeries& s = analysis.series;
    analysis.velocityRange =
        *RangeOfSeries(s.velocity1.data(), s.velocity1.data(), s.velocity2.data(), 101, true);
    analysis.momentumRange =
        *RangeOfSeries(s.momentum1.data(), s.momentum2.data(), s.momentumTotal.data(), 101, true);

    Pane velocity = VelocityPane();
    DrawCollisionVelocities(velocity.target(), record, analysis);
    Pane acceler = AccelerPane();
    DrawMomentumCurves(acceler.target(), record, analysis);

    // x of the first sample after a switch time on a plot whose time ends at 1 s.
    const auto sampleX = [](const PaneGeometry& g, double t) {
        return g.origin.x + static_cast<int>(t * g.plotRect.width() + 0.5);
    };
    const Colour ball2 = SecondCurveColour(kColours);
    const auto v1 = CurvesIn(velocity.surface, kColours.curveColour);
    const auto v2 = CurvesIn(velocity.surface, ball2);
    ASSERT_EQ(v1.size(), 1u);
    ASSERT_EQ(v2.size(), 1u);
    EXPECT_EQ(StepX(v1[0]), sampleX(velocity.geometry, 0.49));
    EXPECT_EQ(StepX(v2[0]), sampleX(velocity.geometry, 0.53));

    EXPECT_EQ(acceler.geometry.plotRect.left, 35);
    const auto p1 = CurvesIn(acceler.surface, kColours.curveColour);
    const auto p2 = CurvesIn(acceler.surface, ball2);
    ASSERT_EQ(p1.size(), 1u);
    ASSERT_EQ(p2.size(), 1u);
    // Both momenta switch together at the later time, even though ball 1's velocity stepped at
    // 0.49.
    EXPECT_EQ(StepX(p1[0]), sampleX(acceler.geometry, 0.53));
    EXPECT_EQ(StepX(p2[0]), sampleX(acceler.geometry, 0.53));

    // Legends sit 2 below the plot top: the ball-2 velocity one 120 pixels in, the system momentum
    // one at 35 + 170.
    EXPECT_EQ(velocity.surface.TextsEqual(kBall2VelocityLegend)[0].points[0],
              (Point{velocity.geometry.plotRect.left + 120, velocity.geometry.plotRect.top + 2}));
    EXPECT_EQ(acceler.surface.TextsEqual(kSystemMomentumLegend)[0].points[0],
              (Point{35 + 170, acceler.geometry.plotRect.top + 2}));
}

TEST(MomentumDrawing, TableLeavesTheSystemColumnEmptyButForMomentum)
{
    FitResults results;
    results.ball1Before = ParabolaFit{0.0, 1.0, 0.0, false};
    results.ball1After = ParabolaFit{0.0, 0.0, 0.0, false};
    results.ball2Before = ParabolaFit{0.0, 0.0, 0.0, false};
    results.ball2After = ParabolaFit{0.0, 1.0, 0.0, false};
    results.collisionTime1 = results.collisionTime2 = results.collisionTime = 0.5;
    const Rect plot = DistancePlotRect(kWideClient);
    RecordingSurface surface;
    DrawMomentumTable(surface, plot, kColours, MomentumTableCells(results, 5000, 5000));

    // The 440-pixel-wide table is centred in the plot, 5 pixels below its top.
    const Point o = MomentumTableOrigin(plot);
    EXPECT_EQ(o, (Point{plot.left + (plot.width() - 440) / 2, plot.top + 5}));
    // The system column starts after the 80-pixel label column and four 60-pixel columns. Rows are
    // 20 high under a 40-pixel header, so a text's row is (y − o.y − 40) / 20.
    const int systemLeft = o.x + 80 + 4 * 60;
    std::vector<int> systemRows;
    int values = 0;
    for (const RecordedOp& op : surface.OpsOf(Kind::Text)) {
        if (op.colour != kFitColour)
            continue;
        ++values;
        EXPECT_EQ(op.font.height, 12); // 9 points at 96 pixels per inch
        if (op.points[0].x >= systemLeft)
            systemRows.push_back((op.points[0].y - o.y - 40) / 20);
    }
    EXPECT_EQ(values, 18);
    // 18 values in all, and only row 3 has any in the system column.
    EXPECT_EQ(systemRows, (std::vector<int>{3, 3}));
    // Outer frames reach the table's far corner, 440 × 120 from its origin.
    bool farCorner = false;
    for (const RecordedOp& op : surface.OpsOf(Kind::Line))
        farCorner |= op.pen.width == 2 && op.points[1] == Point{o.x + 440, o.y + 120};
    EXPECT_TRUE(farCorner);
    EXPECT_EQ(surface.TextsEqual("动量(kg*m/s)").size(), 1u);
}

TEST(MomentumDrawing, TextTableCentresItsCells)
{
    RecordingSurface surface;
    // Four cells, two by two, in row order. The empty one draws no text, so three texts are
    // recorded.
    const std::string_view texts[] = {"ab", "", "c", "defg"};
    DrawTextTable(surface, 10, 20, 60, 20, 2, 2, texts, 90, "宋体", Rgb(0, 0, 0), Rgb(1, 2, 3));
    const auto drawn = surface.OpsOf(Kind::Text);
    ASSERT_EQ(drawn.size(), 3u);
    // ASCII characters of a 12-pixel font are 6 wide on the recording surface.
    EXPECT_EQ(drawn[0].points[0], (Point{10 + (60 - 12) / 2, 20 + (20 - 12) / 2}));
    EXPECT_EQ(drawn[1].points[0], (Point{10 + (60 - 6) / 2, 40 + 4}));
    EXPECT_EQ(drawn[2].points[0], (Point{70 + (60 - 24) / 2, 40 + 4}));
    int inner = 0;
    for (const RecordedOp& op : surface.OpsOf(Kind::Line))
        inner += op.pen.width == 1;
    // Two thin lines are expected, one inner divider each way in a 2 × 2 grid.
    EXPECT_EQ(inner, 2);
}

TEST(MomentumDrawing, PiecewiseParabolaSkipsAZeroSwitchTime)
{
    RecordingSurface surface;
    const ParabolaFit fit{0.1, 0.5, 0.0, false};
    // A switch time of 0 draws nothing. With −1, a single curve runs to the end time 2 s, where s
    // = 0.1 + 0.5 × 2 = 1.1 and 1.1 × 100 / 1.5 = 73.3 gives row 100 − 73.
    DrawPiecewiseParabola(surface, Rect{0, 0, 200, 100}, Point{0, 100}, fit, fit, 1.5, 2.0, 0.0,
                          kFitColour);
    EXPECT_TRUE(surface.ops().empty());
    DrawPiecewiseParabola(surface, Rect{0, 0, 200, 100}, Point{0, 100}, fit, fit, 1.5, 2.0, -1.0,
                          kFitColour);
    ASSERT_EQ(CurvesIn(surface, kFitColour).size(), 1u);
    EXPECT_EQ(CurvesIn(surface, kFitColour)[0].points.back(), (Point{200, 100 - 73}));
}

TEST(MomentumDrawing, ZoomedPiecewiseParabolaSpansTheWindowOnly)
{
    // s = 0.1 + 0.5·t shown from 0.5 s to 1.5 s of a 2 s recording: the
    // plot's left edge holds s(0.5) = 0.35 and its right edge s(1.5) = 0.85.
    RecordingSurface surface;
    const ParabolaFit fit{0.1, 0.5, 0.0, false};
    DrawPiecewiseParabola(surface, Rect{0, 0, 200, 100}, Point{0, 100}, fit, fit, 1.5, 2.0, -1.0,
                          kFitColour, TimeWindow{0.5, 1.5});
    const auto curves = CurvesIn(surface, kFitColour);
    ASSERT_EQ(curves.size(), 1u);
    // 23.3 and 56.7 pixels round to 23 and 57, and no point strays outside columns 0 to 200.
    EXPECT_EQ(curves[0].points.front(), (Point{0, 100 - 23}));
    EXPECT_EQ(curves[0].points.back(), (Point{200, 100 - 57}));
    for (const Point& p : curves[0].points)
        EXPECT_TRUE(p.x >= 0 && p.x <= 200) << p.x;
}

TEST(MomentumDrawing, PiecewiseParabolaOfAnEnormousRecordStillSpansThePlot)
{
    // A damaged file whose last time is 10⁹ s would need 10¹² steps of 1 ms;
    // the curve is drawn with a coarser step, still from end to end.
    const ParabolaFit fit{0.0, 1.0e-9, 0.0, false};
    RecordingSurface surface;
    DrawPiecewiseParabola(surface, Rect{0, 0, 200, 100}, Point{0, 100}, fit, fit, 1.5, 1.0e9, -1.0,
                          kFitColour);
    const auto curves = CurvesIn(surface, kFitColour);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].points.front(), (Point{0, 100}));
    // s reaches 1.0e−9 × 1.0e9 = 1 at the end, and 100 / 1.5 = 66.7 rounds to 67.
    EXPECT_EQ(curves[0].points.back(), (Point{200, 100 - 67}));
}

TEST(MomentumDrawing, PiecewiseParabolaSumsFromTheSquareTermDown)
{
    // At the 677th step s is 0.5 exactly when summed c2·t² + c1·t + c0, but
    // one unit in the last place below it when summed c0 + c1·t + c2·t²: the
    // point rounds to the pixel row of 1 one way and of 0 the other.
    const ParabolaFit fit{0.385115808, 0.408, -0.352, false};
    RecordingSurface surface;
    DrawPiecewiseParabola(surface, Rect{0, 0, 2000, 100}, Point{0, 100}, fit, fit, 100.0, 2.0, -1.0,
                          kFitColour);
    const auto curves = CurvesIn(surface, kFitColour);
    ASSERT_EQ(curves.size(), 1u);
    const auto& points = curves[0].points;
    const auto at677 =
        std::find_if(points.begin(), points.end(), [](const Point& p) { return p.x == 677; });
    ASSERT_NE(at677, points.end());
    // With 100 in place of 1.5 on a 100-high plot, one unit is one pixel, so s = 0.5 rounds to 1
    // and lands on row 99.
    EXPECT_EQ(at677->y, 99);
}

// --- Newton ---------------------------------------------------------------------

TEST(NewtonDrawing, InclineBallAndArrowSizes)
{
    struct Case {
        Rect plot;
        int radius;
        int arrow;
    };
    // The expected radius is a tenth of the smaller side and the arrow 4.5 radii, held to 150 in
    // the large case.
    const Case cases[] = {
        {Rect{0, 20, 400, 120}, 10, 45},   // wider than high: a tenth of the height
        {Rect{0, 20, 100, 420}, 10, 45},   // higher than wide: a tenth of the width
        {Rect{0, 20, 1000, 820}, 80, 150}, // 4.5 radii would be 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot.width());
        RecordingSurface surface;
        DrawInclineDiagram(surface, c.plot, kColours, "下滑", "重力");
        const auto g = InclineGeometryOf(c.plot);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->radius, c.radius);
        EXPECT_EQ(g->arrowLength, c.arrow);
        const auto balls = surface.OpsOf(Kind::Ellipse);
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_EQ(balls[0].rect.width(), 2 * c.radius);
        // The ball is expected centred across the plot.
        EXPECT_EQ(balls[0].rect.left + c.radius, c.plot.left + c.plot.width() / 2);
        // The weight: straight down from the ball's centre.
        const Point centre = g->centre;
        bool weight = false;
        for (const RecordedOp& op : surface.OpsOf(Kind::Line))
            weight |= op.points[0] == centre && op.points[1] == Point{centre.x, centre.y + c.arrow};
        EXPECT_TRUE(weight);
    }
    RecordingSurface surface;
    // A zero-width plot gives no incline to draw, so nothing is recorded.
    DrawInclineDiagram(surface, Rect{0, 0, 0, 100}, kColours, "a", "b");
    EXPECT_TRUE(surface.ops().empty());
}

TEST(NewtonDrawing, ForceArrowHeads)
{
    struct Case {
        Point from;
        Point to;
        int size;
        Point corner1;
        Point corner2;
    };
    // Each head is expected as the tip followed by two corners. In the level cases the corners lie
    // 10 back from the tip and 4 to each side.
    const Case cases[] = {
        // Up: head 9 (the least), half 4 (the least).
        {{50, 100}, {50, 40}, 3, {53, 49}, {47, 49}},
        // Down: head 18 (the most), half 6.
        {{50, 40}, {50, 100}, 60, {55, 82}, {45, 82}},
        // Right, level: α = 0.
        {{0, 10}, {100, 10}, 15, {90, 14}, {90, 6}},
        // Left, level.
        {{100, 10}, {0, 10}, 15, {10, 14}, {10, 6}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        DrawForceArrow(surface, c.from, c.to, kArrowColour, c.size);
        const auto heads = surface.OpsOf(Kind::Polygon);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].points, (std::vector<Point>{c.to, c.corner1, c.corner2}));
        EXPECT_EQ(heads[0].colour, kArrowColour);
    }
}

TEST(NewtonDrawing, FiveLinesShareLineFoursIndent)
{
    ExperimentRecord record = MakeRecord(ExperimentKind::NewtonSecondLaw, 50, 0.02, SlidingDown);
    // 0.5236 rad is about 30°, so the rail is inclined.
    record.railAngle = 0.5236;
    FitResults results;
    const auto newton = AnalyseNewton(record, results);
    Pane pane = DistancePane();
    ShowNewtonDistance(pane.target(), record, *newton, kOneBallScale);
    const Rect& plot = pane.geometry.plotRect;
    const Size line4 = pane.surface.TextExtent(newton->lines[3]);
    // All five lines start where line four, centred, would start, and each steps down by line
    // four's height plus 2.
    const int x = plot.left + (plot.width() - line4.width) / 2;
    for (int k = 0; k < 5; ++k) {
        const auto drawn = pane.surface.TextsEqual(newton->lines[k]);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].points[0], (Point{x, plot.top + 2 + k * (line4.height + 2)}));
    }
}

TEST(NewtonDrawing, DiagramPaneSpansTheClientWithItsLabels)
{
    ExperimentRecord record = MakeRecord(ExperimentKind::NewtonSecondLaw, 50, 0.02, SlidingDown);
    record.railAngle = 0.0;
    FitResults results;
    const auto newton = AnalyseNewton(record, results);
    Pane pane = AccelerPane();
    ShowNewtonDiagram(pane.target(), *newton);
    EXPECT_EQ(pane.geometry.plotRect.left, 0);
    // The diagram takes the whole client width, with its plot and origin at x 0.
    EXPECT_EQ(pane.geometry.plotRect.right, kSmallClient.right - 1);
    EXPECT_EQ(pane.geometry.origin.x, 0);
    const auto title = pane.surface.TextsEqual("验证牛顿第二定律示意图");
    ASSERT_EQ(title.size(), 1u);
    // The title is centred using 22 font widths and sits two pixels from the top.
    EXPECT_EQ(title[0].points[0].x, (kSmallClient.width() - title[0].font.width * 22) / 2);
    EXPECT_EQ(title[0].points[0].y, 2);
    EXPECT_EQ(pane.surface.TextsEqual(newton->labels.measuredForce)[0].points[0], (Point{2, 46}));
    // A level rail: no rail component to compare with, said in words.
    EXPECT_EQ(newton->lines[4], kNewtonLevelRailText);
}

// --- Energy -----------------------------------------------------------------------

TEST(EnergyDrawing, EnergyZeroOnThePlotBottomAndTheLeftEdgeKept)
{
    const ExperimentRecord record =
        MakeRecord(ExperimentKind::EnergyConservation, 50, 0.02, Accelerating);
    FitResults results;
    const auto energy = AnalyseEnergy(record, results);
    Pane pane = AccelerPane();
    const int zeroLine = pane.geometry.plotRect.top + 100;
    // The origin is set 100 below the plot top before drawing. Afterwards the plot left is
    // expected at 35 and the origin keeps this zero row.
    pane.geometry.origin.y = zeroLine;
    DrawEnergyCurves(pane.target(), record, energy->energy, kEnergyTitle);

    EXPECT_EQ(pane.geometry.plotRect.left, 35);
    EXPECT_EQ(pane.geometry.origin, (Point{35, zeroLine}));
    // The time axis runs one pixel below energy 0, the plot's bottom.
    bool timeAxis = false;
    const int bottom = pane.geometry.plotRect.bottom;
    for (const RecordedOp& op : pane.surface.OpsOf(Kind::Line))
        timeAxis |= op.pen.width == 2 && op.points[0] == Point{35, bottom + 1};
    EXPECT_TRUE(timeAxis);
    // One fit-coloured curve is expected, and the potential-energy legend sits 90 pixels into the
    // plot.
    EXPECT_EQ(CurvesIn(pane.surface, kFitColour).size(), 1u);
    EXPECT_EQ(pane.surface.TextsEqual(kPotentialLegend)[0].points[0],
              (Point{35 + 90, pane.geometry.plotRect.top + 2}));
}

TEST(EnergyDrawing, MassZeroDrawsTheAxesWithoutCurves)
{
    ExperimentRecord record =
        MakeRecord(ExperimentKind::EnergyConservation, 50, 0.02, Accelerating);
    // With mass 0 the energies give no curve: the title and axes are drawn, but nothing in the fit
    // colour.
    record.ballMass1 = 0;
    FitResults results;
    const auto energy = AnalyseEnergy(record, results);
    Pane pane = AccelerPane();
    DrawEnergyCurves(pane.target(), record, energy->energy, kEnergyTitle);
    EXPECT_EQ(pane.surface.TextsEqual("能量--时间函数").size(), 1u);
    EXPECT_TRUE(CurvesIn(pane.surface, kFitColour).empty());
}

} // namespace
} // namespace quendral
