#include "core/charts/ExploreOverlay.h"

#include "TestRecords.h"
#include "core/charts/AnalysisRun.h"
#include "core/charts/Contrast.h"
#include "core/charts/PanePaint.h"
#include "core/charts/RecordingSurface.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

using testing::MakeRecord;

// A plot 500 pixels wide from x = 60, its zero line at y = 200.
PaneGeometry Geometry()
{
    return PaneGeometry{Rect{0, 0, 600, 300}, Rect{60, 40, 560, 260}, Point{60, 200}, 2.0};
}

TEST(ExploreGeometry, MapsTimesToColumnsAndBack)
{
    const PaneGeometry g = Geometry();
    struct Case {
        double t;
        int x;
    };
    // lastTime 2 s: 250 pixels a second, rounded as the curves round.
    const Case cases[] = {{0.0, 60}, {1.0, 310}, {2.0, 560}, {0.0021, 61}, {0.0019, 60}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeToPaneX(g, 2.0, c.t), c.x) << c.t;
    EXPECT_FALSE(TimeToPaneX(g, 0.0, 1.0).has_value());

    struct Back {
        int x;
        double t;
    };
    const Back backs[] = {{60, 0.0}, {310, 1.0}, {560, 2.0}, {10, 0.0}, {900, 2.0}, {61, 0.004}};
    for (const Back& b : backs)
        EXPECT_DOUBLE_EQ(PaneXToTime(g, 2.0, b.x), b.t) << b.x;
    EXPECT_EQ(PaneXToTime(g, 0.0, 300), 0.0);
}

TEST(ExploreGeometry, NearestSampleAndCursorSteps)
{
    const double times[] = {0.0, 0.1, 0.2, 0.4};
    struct Case {
        double t;
        int index;
    };
    const Case cases[] = {{-5, 0}, {0.04, 0}, {0.05, 0}, {0.06, 1}, {0.3, 2}, {0.31, 3}, {9, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(NearestSample(times, 4, c.t), c.index) << c.t;
    EXPECT_EQ(NearestSample(times, 0, 0.1), -1);

    struct Step {
        std::optional<int> cursor;
        int step;
        std::optional<int> expected;
    };
    const Step steps[] = {
        {std::nullopt, 1, 0}, {std::nullopt, -1, 3}, {1, 1, 2}, {3, 1, 3}, {0, -1, 0}, {2, -1, 1}};
    for (const Step& s : steps)
        EXPECT_EQ(StepCursor(s.cursor, s.step, 4), s.expected);
    EXPECT_FALSE(StepCursor(2, 1, 0).has_value());
}

// The readout names the measured value as such and, where the pane shows a
// fitted curve, gives the curve's value beside it; nothing shown as zero
// carries a sign.
TEST(ExploreReadout, NamesTheTimeAndEachPanesMeasuredAndFittedValue)
{
    ExperimentRecord one = MakeRecord("匀速直线运动实验", 5, 0.01, [](double t) { return t; });
    one.vel1[2] = 1.25;
    one.acc1[2] = -2.0;
    one.vel1[3] = -0.00004;
    one.acc1[3] = -0.00004;
    const ExperimentRecord two = MakeRecord(
        "动量守恒定律实验", 5, 0.01, [](double) { return 0.1; }, [](double) { return 0.3; });
    const FittedCurve none;
    const struct {
        const ExperimentRecord& record;
        PaneId pane;
        int index;
        FittedCurve fitted;
        const char* text;
    } cases[] = {
        {one, PaneId::Distance, 2, none, "时间:20.00毫秒,位移 测量:20.00mm"},
        {one, PaneId::Distance, 2, FittedCurve::ParabolaDisplacement({0.001, 1.0, 0.0, false}),
         "时间:20.00毫秒,位移 测量:20.00mm 拟合:21.00mm"},
        {one, PaneId::Velocity, 2, FittedCurve::Constant(1.3),
         "时间:20.00毫秒,速度 测量:1.2500m/s 拟合:1.3000m/s"},
        {one, PaneId::Acceler, 2, FittedCurve::Constant(0.197),
         "时间:20.00毫秒,加速度 测量:-2.0000m/s² 拟合:0.1970m/s²"},
        {one, PaneId::Velocity, 3, FittedCurve::Constant(-1e-7),
         "时间:30.00毫秒,速度 测量:0.0000m/s 拟合:0.0000m/s"},
        {one, PaneId::Acceler, 3, none, "时间:30.00毫秒,加速度 测量:0.0000m/s²"},
        {one, PaneId::Distance, 5, none, ""},
        {one, PaneId::Distance, -1, FittedCurve::Constant(1.0), ""},
        {two, PaneId::Distance, 1, none,
         "时间:10.00毫秒,球1位移 测量:100.00mm,球2位移 测量:300.00mm"},
        {two, PaneId::Velocity, 1, none,
         "时间:10.00毫秒,球1速度 测量:0.0000m/s,球2速度 测量:0.0000m/s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CursorReadout(c.record, c.pane, c.index, c.fitted), c.text) << c.text;
}

TEST(ExploreArea, ComparesTheAreaUnderVWithTheDisplacementChange)
{
    // x = t², v = 2t: the trapezoids of a straight v are exact.
    ExperimentRecord r =
        MakeRecord("匀加速直线运动实验", 101, 0.01, [](double t) { return t * t; });
    for (std::size_t i = 0; i < r.time.size(); ++i)
        r.vel1[i] = 2 * r.time[i];
    const auto area = CompareArea(r, FitRange{0.195, 0.705});
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->span.first, 20);
    EXPECT_EQ(area->span.count, 51);
    EXPECT_NEAR(area->area, 0.7 * 0.7 - 0.2 * 0.2, 1e-12);
    EXPECT_NEAR(area->displacementChange, 0.45, 1e-12);
    EXPECT_EQ(AreaText(*area), "面积∫v·dt = 0.4500 m, 位移变化Δx = 0.4500 m");
    EXPECT_FALSE(CompareArea(r, FitRange{0.2, 0.2}).has_value());
}

int CountOps(const RecordingSurface& surface, RecordedOp::Kind kind, Colour colour)
{
    int count = 0;
    for (const RecordedOp& op : surface.OpsOf(kind))
        count += (kind == RecordedOp::Kind::Line ? op.pen.colour : op.colour) == colour;
    return count;
}

TEST(ExploreOverlay, DrawsTheRangeCursorTangentAndAreaWhereTheyBelong)
{
    ExperimentRecord r =
        MakeRecord("匀加速直线运动实验", 201, 0.01, [](double t) { return t * t / 4; });
    for (std::size_t i = 0; i < r.time.size(); ++i)
        r.vel1[i] = r.time[i] / 2;
    const PaneGeometry g = Geometry();
    const PaneColours colours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)};
    Exploration explored;
    SetExploredRange(explored, r, FitRange{0.495, 1.505});
    explored.cursor = 100;
    explored.tangent = true;

    RecordingSurface distance;
    // The fitted curve drawn over the pane: s = t²/4 + 0.01 m.
    DrawExploreOverlay(distance, g, colours, r, explored, PaneId::Distance,
                       FittedCurve::ParabolaDisplacement({0.01, 0.0, 0.25, false}));
    // The band from t1 to t2 over the plot inside its frame.
    const auto shades = distance.OpsOf(RecordedOp::Kind::ShadeRect);
    ASSERT_EQ(shades.size(), 1u);
    EXPECT_EQ(shades[0].rect, (Rect{184, 41, 437, 260}));
    // The cursor line at t = 1 s, and the tangent.
    const auto lines = distance.OpsOf(RecordedOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], (Point{310, 41}));
    EXPECT_EQ(lines[0].points[1], (Point{310, 260}));
    // Slope 0.5 m/s through (1 s, 0.25 m), reaching 0.25 s either side: from
    // 0.125 m to 0.375 m at 110 pixels a metre.
    EXPECT_EQ(lines[1].points[0], (Point{248, 200 - 14}));
    EXPECT_EQ(lines[1].points[1], (Point{373, 200 - 41}));
    EXPECT_EQ(distance.TextsEqual("切线斜率: 0.500 m/s").size(), 1u);
    EXPECT_EQ(distance.TextsEqual("时间:1000.00毫秒,位移 测量:250.00mm 拟合:260.00mm").size(), 1u);

    RecordingSurface velocity;
    DrawExploreOverlay(velocity, g, colours, r, explored, PaneId::Velocity);
    // The band and one column of area per pixel from the first sample in the
    // range (0.5 s) to the last (1.5 s).
    EXPECT_EQ(CountOps(velocity, RecordedOp::Kind::ShadeRect, kAreaShadeColour), 436 - 185);
    EXPECT_EQ(velocity.TextsEqual("面积∫v·dt = 0.5000 m, 位移变化Δx = 0.5000 m").size(), 1u);
    EXPECT_EQ(CountOps(velocity, RecordedOp::Kind::Line, kCursorColour), 1);

    // Nothing but the band without a cursor; nothing at all without samples.
    explored.cursor.reset();
    RecordingSurface acceler;
    DrawExploreOverlay(acceler, g, colours, r, explored, PaneId::Acceler);
    EXPECT_EQ(acceler.OpsOf(RecordedOp::Kind::ShadeRect).size(), 1u);
    EXPECT_TRUE(acceler.OpsOf(RecordedOp::Kind::Line).empty());
    RecordingSurface empty;
    DrawExploreOverlay(empty, g, colours, ExperimentRecord{}, explored, PaneId::Distance);
    EXPECT_TRUE(empty.ops().empty());
}

// The tangent is 3 units wide, in its colour for the pane, and spans a
// quarter of the plot's width centred at the cursor, zoomed or not.
TEST(ExploreOverlay, TangentIsThickAndAQuarterOfThePlotWide)
{
    const ExperimentRecord r =
        MakeRecord("匀加速直线运动实验", 201, 0.01, [](double t) { return t * t / 4; });
    const PaneColours colours{Rgb(0, 0, 255), Rgb(255, 247, 221), Rgb(0, 0, 0)};
    struct Case {
        const char* name;
        std::optional<TimeWindow> zoom;
        int cursor;
        int cursorX;
    };
    // The plot is 500 pixels wide: the tangent reaches 62.5 pixels either side.
    const Case cases[] = {
        {"whole recording", std::nullopt, 100, 310},
        {"zoomed to 0.5–1.5 s", TimeWindow{0.5, 1.5}, 100, 310},
        {"zoomed to 0.8–1.2 s", TimeWindow{0.8, 1.2}, 90, 185},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaneGeometry g = Geometry();
        g.zoom = c.zoom;
        Exploration explored;
        explored.cursor = c.cursor;
        explored.tangent = true;
        RecordingSurface surface;
        DrawExploreOverlay(surface, g, colours, r, explored, PaneId::Distance);
        const auto lines = surface.OpsOf(RecordedOp::Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].points[0].x, c.cursorX);
        const RecordedOp& tangent = lines[1];
        EXPECT_EQ(tangent.pen, (Pen{PenStyle::Solid, 3, TangentColour(kTangentColour, colours)}));
        EXPECT_NEAR(tangent.points[0].x, c.cursorX - 62.5, 1.0);
        EXPECT_NEAR(tangent.points[1].x, c.cursorX + 62.5, 1.0);
        EXPECT_EQ(surface.pen(), Pen{});
    }
}

TEST(ExploreOverlay, AnalysisWithARangeSaysSoUnderTheEquation)
{
    const ExperimentRecord r =
        MakeRecord("匀加速直线运动实验", 200, 0.01, [](double t) { return 0.1 + t * t / 4; });
    const PaneColours colours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)};
    RecordingSurface surfaces[3];
    PaneGeometry geometries[3] = {Geometry(), Geometry(), Geometry()};
    const AnalysisPanes panes{{surfaces[0], geometries[0], colours},
                              {surfaces[1], geometries[1], colours},
                              {surfaces[2], geometries[2], colours}};
    FitResults results;
    ASSERT_TRUE(RunAnalysis(AnalysisKind::ParabolaFit, r, results, panes, kOneBallScale,
                            FitRange{0.5, 1.0}));
    const auto notes = surfaces[0].TextsEqual("拟合区间: 0.500–1.000 s");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].points[0].y, 40 + kRangeLineTop);
}

} // namespace
} // namespace quendral
