/*
 * Checks the readout text and the three chart panes as drawn onto a RecordingSurface, whose
 * recorded ops the tests pick out by kind, colour, text or points. Records come from MakeRecord,
 * with samples 10 ms apart and straight-line or constant series, so pixel positions can be worked
 * out by hand. Curves are told apart from frame, axes and arrowheads by their pen colour. The
 * geometry each paint function returns is checked against the client rectangle. The velocity and
 * acceleration panes also take a value range, which sets where their zero line falls.
 */
#include "core/charts/PanePaint.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/Contrast.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

using Kind = RecordedOp::Kind;

// Blue curves and black axes on a white background, the pairing the collision test's colour check
// depends on.
constexpr PaneColours kColours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)};
// On this client the distance pane puts its plot 45 pixels in from the left and 20 from the other
// edges, so the plot is 749 wide and 254 high.
const Rect kClient{0, 0, 814, 294};

// Sample i is at 0.01·i s, so 101 samples end at 1.00 s and the readout shows 1000.00 ms.
// halfCount is count / 2 rounded down, the sample the collision readout reports. disp1 rises and
// disp2 falls linearly, the velocities are constant and the accelerations zero.
ExperimentRecord MakeRecord(ExperimentKind kind, int count)
{
    ExperimentRecord record;
    record.experimentName = KindName(kind);
    record.sampleCount = count;
    record.halfCount = count / 2;
    for (int i = 0; i < count; ++i) {
        const double t = 0.01 * i;
        record.time.push_back(t);
        record.disp1.push_back(0.1 + 0.5 * t);
        record.disp2.push_back(0.4 - 0.2 * t);
        record.vel1.push_back(0.5);
        record.vel2.push_back(-0.2);
        record.acc1.push_back(0.0);
        record.acc2.push_back(0.0);
    }
    return record;
}

// Skips empty polylines and any drawn in another colour, so a frame or arrowhead in the axis
// colour is never taken for a curve.
std::vector<RecordedOp> Curves(const RecordingSurface& surface, Colour colour)
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : surface.OpsOf(Kind::Polyline))
        if (op.pen.colour == colour && !op.points.empty())
            found.push_back(op);
    return found;
}

TEST(DistanceReadout, DescribesTheLastSample)
{
    ExperimentRecord record = MakeRecord(ExperimentKind::FreeFall, 101);
    // 1.75 m shows as 1750.00mm; a record with no samples gives an empty readout.
    record.disp1.back() = 1.75;
    EXPECT_EQ(DistanceReadout(record), "时间:1000.00毫秒,位移:1750.00mm,采样数:101点");
    EXPECT_EQ(DistanceReadout(ExperimentRecord{}), "");
}

TEST(DistanceReadout, CollisionPointIsTheMiddleSample)
{
    struct Case {
        int count;
        const char* ending;
    };
    // The collision time is that of sample halfCount: 7 samples give index 3, which is 30 ms; 2
    // give index 1, which is 10 ms; a single sample gives index 0, reported as no collision.
    const Case cases[] = {{7, ",碰撞点:30.00毫秒"}, {1, ",未碰撞"}, {2, ",碰撞点:10.00毫秒"}};
    for (const Case& c : cases) {
        const ExperimentRecord record = MakeRecord(ExperimentKind::MomentumConservation, c.count);
        const std::string readout = DistanceReadout(record);
        EXPECT_TRUE(readout.starts_with("时间:")) << readout;
        EXPECT_NE(readout.find("球1位移:"), std::string::npos) << readout;
        EXPECT_TRUE(readout.ends_with(c.ending)) << readout;
    }
    // Seven samples end at 60 ms, where ball 1 is at 0.1 + 0.5·0.06 = 0.13 m and ball 2 at 0.4 −
    // 0.2·0.06 = 0.388 m.
    const ExperimentRecord seven = MakeRecord(ExperimentKind::MomentumConservation, 7);
    EXPECT_EQ(DistanceReadout(seven),
              "时间:60.00毫秒,球1位移:130.00mm,球2位移:388.00mm,采样数:7点,碰撞点:30.00毫秒");
}

TEST(PaintDistancePane, EmptyRecordShowsFrameAndScaleOnly)
{
    RecordingSurface surface;
    const DistancePaneGeometry g =
        PaintDistancePane(surface, kClient, ExperimentRecord{}, kColours, kOneBallScale);
    // The readout line sits 2 pixels inside the plot's top, left and right edges and is 16 pixels
    // high.
    EXPECT_EQ(g.plotRect, (Rect{45, 20, 794, 274}));
    EXPECT_EQ(g.origin, (Point{45, 274}));
    EXPECT_EQ(g.readoutRect, (Rect{47, 22, 792, 38}));

    ASSERT_FALSE(surface.ops().empty());
    EXPECT_EQ(surface.ops().front().kind, Kind::FillRect);
    EXPECT_EQ(surface.ops().front().rect, kClient);
    EXPECT_EQ(surface.ops().front().colour, kColours.backgroundColour);
    // With no samples the scale still labels its top 1500.00 from the one-ball scale, and no
    // readout text is drawn.
    EXPECT_EQ(surface.TextsEqual("1500.00").size(), 1u);
    EXPECT_TRUE(Curves(surface, kColours.curveColour).empty());
    for (const RecordedOp& text : surface.OpsOf(Kind::Text))
        EXPECT_EQ(text.text.find("采样数"), std::string::npos);
}

TEST(PaintDistancePane, OneBallCurveAgainstOneAndAHalfMetres)
{
    RecordingSurface surface;
    const ExperimentRecord record = MakeRecord(ExperimentKind::UniformMotion, 11);
    PaintDistancePane(surface, kClient, record, kColours, kOneBallScale);
    const std::vector<RecordedOp> curves = Curves(surface, kColours.curveColour);
    ASSERT_EQ(curves.size(), 1u);
    // 0.1 m of 1.5 m over a 254-pixel plot: 274 − trunc(16.93 + 0.5).
    EXPECT_EQ(curves[0].points.front(), (Point{45, 257}));
    // The last sample lands on the plot's right edge, so the time axis spans exactly the recorded
    // time.
    EXPECT_EQ(curves[0].points.back().x, 794);

    // The readout is centred in its line.
    const std::string readout = DistanceReadout(record);
    const std::vector<RecordedOp> texts = surface.TextsEqual(readout);
    ASSERT_EQ(texts.size(), 1u);
    const int width = surface.TextExtent(readout).width;
    // The readout line is 792 − 47 = 745 wide, and the text starts half of its spare width in from
    // the left edge.
    EXPECT_EQ(texts[0].points[0], (Point{47 + (745 - width) / 2, 22}));
    EXPECT_EQ(texts[0].colour, kColours.axisColour);
}

TEST(PaintDistancePane, CollisionCurvesShareTheSpanBall2InTheReadableInverse)
{
    RecordingSurface surface;
    ExperimentRecord record = MakeRecord(ExperimentKind::MomentumConservation, 11);
    // A span of 0.4 m takes the place of the 1.5 m scale for both balls.
    record.dispSpan = 0.4;
    PaintDistancePane(surface, kClient, record, kColours, kOneBallScale);
    const std::vector<RecordedOp> ball1 = Curves(surface, kColours.curveColour);
    // Yellow, the inverse of blue, is darkened to stand out on white.
    ASSERT_NE(SecondCurveColour(kColours), InvertColor(kColours.curveColour));
    const std::vector<RecordedOp> ball2 = Curves(surface, SecondCurveColour(kColours));
    ASSERT_EQ(ball1.size(), 1u);
    ASSERT_EQ(ball2.size(), 1u);
    // Ball 2 starts at 0.4 m, the full span: the top of the plot.
    EXPECT_EQ(ball2[0].points.front(), (Point{45, 20}));
    // The scale follows the span: its top label is 400 mm.
    EXPECT_EQ(surface.TextsEqual("400.000").size(), 1u);
    EXPECT_TRUE(surface.TextsEqual("1500.00").empty());
}

TEST(PaintVelocityPane, ZeroLineAndValueScaleFollowTheRange)
{
    // Client 140 high: a 100-pixel plot; 0.8 / −0.2 puts the zero line 80
    // pixels down, with 9 ticks upwards and 2 below.
    const Rect client{0, 0, 400, 140};
    RecordingSurface surface;
    const PaneGeometry g =
        PaintVelocityPane(surface, client, MakeRecord(ExperimentKind::FreeFall, 11), kColours,
                          SeriesRange{0.8, -0.2});
    // The left margin is 35 here, against 45 on the distance pane, and the plot is 100 high, from
    // y 20 to 120.
    EXPECT_EQ(g.plotRect, (Rect{35, 20, 379, 120}));
    EXPECT_EQ(g.origin, (Point{35, 100}));
    int ticks = 0;
    // Value ticks run from x 29 to the axis at 35, which sets them apart from the axes and the
    // curve.
    for (const RecordedOp& line : surface.OpsOf(Kind::Line))
        if (line.points[0].x == 29 && line.points[1].x == 35)
            ++ticks;
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(surface.TextsEqual("1.20").size(), 1u);  // 80 px at 1.5 / 100 px
    EXPECT_EQ(surface.TextsEqual("0.30").size(), 1u);  // 20 px above
    EXPECT_EQ(surface.TextsEqual("-0.30").size(), 1u); // and below
    // The constant 0.5 m/s sits 0.5 · 100 / 1.5 pixels above the zero line.
    const std::vector<RecordedOp> curves = Curves(surface, kColours.curveColour);
    ASSERT_EQ(curves.size(), 1u);
    // 0.5 · 100 / 1.5 is 33.3, so the first point lands 33 pixels above y 100.
    EXPECT_EQ(curves[0].points.front(), (Point{35, 67}));
}

TEST(PaintVelocityPane, CollisionDrawsBothBallsAndNothingWithoutSamples)
{
    RecordingSurface surface;
    PaintVelocityPane(surface, kClient, MakeRecord(ExperimentKind::MomentumConservation, 11),
                      kColours, SeriesRange{0.5, -0.2});
    EXPECT_EQ(Curves(surface, kColours.curveColour).size(), 1u);
    EXPECT_EQ(Curves(surface, SecondCurveColour(kColours)).size(), 1u);

    RecordingSurface empty;
    PaintVelocityPane(empty, kClient, ExperimentRecord{}, kColours, SeriesRange{});
    // With no samples only three polylines remain, and the pane title is still drawn.
    EXPECT_TRUE(empty.OpsOf(Kind::Polyline).size() == 3u) << "arrowheads and frame only";
    EXPECT_EQ(empty.TextsEqual("速度--时间函数").size(), 1u);
}

TEST(PaintAccelerPane, TimeLabelBelowTheAxisWhenTheZeroLineIsHigh)
{
    // 0.1 / −1.0 rounds to a tenth: origin 20 + 25 = 45, within 66 of the top.
    RecordingSurface surface;
    const PaneGeometry g =
        PaintAccelerPane(surface, kClient, MakeRecord(ExperimentKind::FreeFall, 11), kColours,
                         SeriesRange{0.1, -1.0});
    EXPECT_EQ(g.plotRect, (Rect{45, 20, 793, 274}));
    EXPECT_EQ(g.origin.y, 45);
    const std::vector<RecordedOp> label = surface.TextsEqual("时间(毫秒)");
    ASSERT_EQ(label.size(), 1u);
    // The time label starts 6 pixels to the right of the plot's right edge at 793, and lower than
    // the axis at y 45.
    EXPECT_EQ(label[0].points[0], (Point{799, 110}));
    // The exponent is drawn as the separate text 2, which leaves a space in the unit.
    EXPECT_EQ(surface.TextsEqual("加速度(m/s )").size(), 1u);
    EXPECT_EQ(surface.TextsEqual("2").size(), 1u);
}

TEST(PaintAccelerPane, EqualRangeDrawsNoCurveAndZeroLabels)
{
    RecordingSurface surface;
    const PaneGeometry g =
        PaintAccelerPane(surface, kClient, MakeRecord(ExperimentKind::UniformMotion, 11), kColours,
                         SeriesRange{0.0, 0.0});
    // An empty range puts the zero line halfway down the 254-pixel plot, 127 below its top. No
    // curve is drawn, and every value label at x 2 reads 0.00.
    EXPECT_EQ(g.origin.y, 20 + 127);
    EXPECT_TRUE(Curves(surface, kColours.curveColour).empty());
    int valueLabels = 0;
    for (const RecordedOp& op : surface.OpsOf(Kind::Text)) {
        if (op.points[0].x == 2) {
            EXPECT_EQ(op.text, "0.00");
            ++valueLabels;
        }
    }
    EXPECT_EQ(valueLabels, 11);
}

TEST(PanePaint, ShortSeriesAreDrawnOnlyAsFarAsTheyGo)
{
    // A record whose count claims more than its series hold.
    ExperimentRecord record = MakeRecord(ExperimentKind::FreeFall, 11);
    record.sampleCount = 50;
    record.vel1.resize(5);
    // DrawableCount gives 5 here, the length of vel1, not the claimed 50.
    EXPECT_EQ(DrawableCount(record, record.vel1), 5);
    RecordingSurface surface;
    PaintVelocityPane(surface, kClient, record, kColours, SeriesRange{1.0, -1.0});
    PaintDistancePane(surface, kClient, record, kColours, kOneBallScale);
    // Both panes drew on one surface, so two curves in the curve colour show that each pane drew
    // its curve from the short series.
    EXPECT_EQ(Curves(surface, kColours.curveColour).size(), 2u);
}

} // namespace
} // namespace quendral
