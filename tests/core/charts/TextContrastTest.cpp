/*
 * Paints the distance, velocity and acceleration panes for each record, runs the record's analysis
 * over them and draws the explore overlay on top, then checks the contrast of every text op
 * against its pane's background. The palettes are the default and high-contrast slot sets, plus
 * the default colours with six plain backgrounds put on all three panes. Records are built from
 * simple motion functions so that each analysis has something to fit, along with cases meant to
 * bring up a notice. A second test makes sure those notices and some analysis and overlay texts
 * are actually drawn, so the contrast check cannot pass simply because they are missing.
 */
#include "core/app/ColorSlots.h"
#include "core/charts/AnalysisRun.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/Contrast.h"
#include "core/charts/ExploreOverlay.h"
#include "core/charts/PanePaint.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/ExperimentKind.h"
#include "core/data/Kinematics.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quendral {
namespace {

// Every text on a pane — axis labels, readouts, equations, notices, the
// collision table, legends, the explore overlay's texts — drawn by the full
// paint, each analysis and the overlay, under every palette, must reach
// kTextContrast against the pane's background.

const Rect kWideClient{0, 0, 814, 294};
// The velocity and acceleration panes are painted at under half the width of the distance pane.
const Rect kSmallClient{0, 0, 405, 294};

struct Palette {
    std::string name;
    PerPane<PaneColours> panes;
};

// Collects the colours of the three panes from one slot set, in Distance, Velocity, Acceler order.
PerPane<PaneColours> PanesOf(const ColorSlots& slots)
{
    return PerPane<PaneColours>{{slots.PaneColoursOf(PaneId::Distance),
                                 slots.PaneColoursOf(PaneId::Velocity),
                                 slots.PaneColoursOf(PaneId::Acceler)}};
}

// The default palette, the high-contrast one, and the default curves and
// axes over backgrounds a teacher may choose for a projector.
std::vector<Palette> Palettes()
{
    std::vector<Palette> palettes{
        {"default", PanesOf(ColorSlots::Defaults())},
        {"high contrast", PanesOf(ColorSlots::Defaults().WithHighContrast())},
    };
    const std::pair<const char*, Colour> backgrounds[] = {
        {"mid grey", Rgb(128, 128, 128)}, {"black", Rgb(0, 0, 0)}, {"white", Rgb(255, 255, 255)},
        {"blue", Rgb(0, 0, 255)},         {"red", Rgb(255, 0, 0)}, {"yellow", Rgb(255, 255, 0)},
    };
    // Each extra palette keeps the default curve and axis colours and swaps only the background,
    // on all three panes at once.
    for (const auto& [name, background] : backgrounds) {
        PerPane<PaneColours> panes = PanesOf(ColorSlots::Defaults());
        for (const PaneId pane : kAllPanes)
            panes[pane].backgroundColour = background;
        palettes.push_back({name, panes});
    }
    return palettes;
}

struct Record {
    std::string name;
    AnalysisKind kind;
    ExperimentRecord record;
    std::optional<FitRange> range;
};

// DeriveKinematics fills the record's velocity and acceleration series. The ranges it reports are
// dropped, because DrawAll paints with a fixed range.
ExperimentRecord MakeRecord(ExperimentKind kind, const std::function<double(double)>& disp1,
                            const std::function<double(double)>& disp2, int count, double step)
{
    ExperimentRecord record = testing::AnalysableRecord(kind, disp1, disp2, count, step);
    SeriesRange velocity;
    SeriesRange acceler;
    DeriveKinematics(record, velocity, acceler);
    return record;
}

double Still(double)
{
    return 0.0;
}

// A swing of 0.09 m about 0.7 m, with a period of 1 s.
double Swing(double t)
{
    return 0.7 + 0.09 * std::sin(2 * 3.1415926 * t + 1);
}

// One record for each analysis, and the notices: a poor fit, a failed fit,
// a range whose period cannot be measured, a collision with no fit.
std::vector<Record> Records()
{
    // line moves at 0.05 m/s. ball1 moves at 0.15 m/s until 2 s and then at 0.05 m/s. ball2 waits
    // at 0.35 m until 2 s and then moves at 0.1 m/s, so both balls change speed at 2 s.
    const auto line = [](double t) { return 0.15 + 0.05 * t; };
    const auto fall = [](double t) { return 0.05 + 0.2 * t * t; };
    const auto ball1 = [](double t) { return t <= 2 ? 0.15 * t : 0.3 + 0.05 * (t - 2); };
    const auto ball2 = [](double t) { return t <= 2 ? 0.35 : 0.35 + 0.1 * (t - 2); };
    const auto wobble = [](double t) { return 0.3 + 0.1 * std::sin(9 * t); };
    // Most records have 400 samples 10 ms apart. The pendulum has 4001 samples 1 ms apart, four
    // periods of Swing, and its second range of 0.1 s to 0.4 s is shorter than one period. The
    // failed fit has only 2 samples, and the collision without a fit has 20 samples 0.2 s apart.
    return {
        {"line", AnalysisKind::LineFit,
         MakeRecord(ExperimentKind::UniformMotion, line, Still, 400, 0.01), FitRange{1.0, 3.0}},
        {"parabola", AnalysisKind::ParabolaFit,
         MakeRecord(ExperimentKind::FreeFall, fall, Still, 400, 0.01), std::nullopt},
        {"sine", AnalysisKind::SineFit,
         MakeRecord(ExperimentKind::Pendulum, Swing, Still, 4001, 0.001), std::nullopt},
        {"collision", AnalysisKind::Momentum,
         MakeRecord(ExperimentKind::MomentumConservation, ball1, ball2, 400, 0.01), std::nullopt},
        {"collision without fit", AnalysisKind::Momentum,
         MakeRecord(ExperimentKind::MomentumConservation, ball1, ball2, 20, 0.2), std::nullopt},
        {"newton", AnalysisKind::Newton,
         MakeRecord(
             ExperimentKind::NewtonSecondLaw, [](double t) { return 1.4 - 0.25 * t * t; }, Still,
             400, 0.01),
         std::nullopt},
        {"energy", AnalysisKind::Energy,
         MakeRecord(
             ExperimentKind::EnergyConservation, [](double t) { return 0.07 + 0.3 * t * t; }, Still,
             400, 0.01),
         std::nullopt},
        {"poor fit", AnalysisKind::LineFit,
         MakeRecord(ExperimentKind::UniformMotion, wobble, Still, 400, 0.01), std::nullopt},
        {"failed fit", AnalysisKind::ParabolaFit,
         MakeRecord(ExperimentKind::FreeFall, fall, Still, 2, 0.01), std::nullopt},
        {"range without a period", AnalysisKind::SineFit,
         MakeRecord(ExperimentKind::Pendulum, Swing, Still, 4001, 0.001), FitRange{0.1, 0.4}},
    };
}

struct Pane {
    RecordingSurface surface;
    PaneGeometry geometry;
    PaneColours colours;
    // DrawAll calls this only after the pane's colours and geometry have been set.
    PaneTarget target() { return PaneTarget{surface, geometry, colours}; }
};

// Paints the three panes, runs the analysis over them and draws the explore
// overlay (range, cursor, tangent) on top, as the window would.
void DrawAll(const Record& r, const PerPane<PaneColours>& colours, PerPane<Pane>& panes)
{
    // Both value panes use a range of +1.0 to −1.0. The same 1.5 m scale goes to the distance
    // paint and to the analysis.
    const SeriesRange range{1.0, -1.0};
    for (const PaneId id : kAllPanes)
        panes[id].colours = colours[id];
    panes[PaneId::Distance].geometry = PaintDistancePane(
        panes[PaneId::Distance].surface, kWideClient, r.record, colours[PaneId::Distance], 1.5);
    panes[PaneId::Velocity].geometry = PaintVelocityPane(
        panes[PaneId::Velocity].surface, kSmallClient, r.record, colours[PaneId::Velocity], range);
    panes[PaneId::Acceler].geometry = PaintAccelerPane(panes[PaneId::Acceler].surface, kSmallClient,
                                                       r.record, colours[PaneId::Acceler], range);
    FitResults results;
    RunAnalysis(r.kind, r.record, results,
                AnalysisPanes{panes[PaneId::Distance].target(), panes[PaneId::Velocity].target(),
                              panes[PaneId::Acceler].target()},
                1.5, r.range);
    Exploration exploration;
    // With no fit range the overlay explores 0.2 s to 0.8 s. The cursor sits on the middle sample
    // and the tangent is on, so the tangent's texts are among those checked.
    SetExploredRange(exploration, r.record, r.range ? r.range : FitRange{0.2, 0.8});
    exploration.cursor = r.record.sampleCount / 2;
    exploration.tangent = true;
    for (const PaneId id : kAllPanes)
        DrawExploreOverlay(panes[id].surface, panes[id].geometry, panes[id].colours, r.record,
                           exploration, id);
}

TEST(TextContrast, EveryTextOnAPaneReadsInEveryPalette)
{
    const std::vector<Record> records = Records();
    for (const Palette& palette : Palettes()) {
        for (const Record& r : records) {
            SCOPED_TRACE(palette.name + ", " + r.name);
            PerPane<Pane> panes;
            DrawAll(r, palette.panes, panes);
            int texts = 0;
            for (const PaneId id : kAllPanes) {
                // Contrast is measured only against the pane background, not against any curve or
                // fill the text may lie over.
                const Colour background = palette.panes[id].backgroundColour;
                for (const RecordedOp& op : panes[id].surface.OpsOf(RecordedOp::Kind::Text)) {
                    ++texts;
                    EXPECT_GE(ContrastRatio(op.colour, background), kTextContrast)
                        << "\"" << op.text << "\" in " << op.colour << " on " << background;
                }
            }
            // The analysis and the overlay drew their texts.
            EXPECT_GT(texts, 20);
        }
    }
}

// The notices the palette hid are among the texts checked.
TEST(TextContrast, TheNoticesAreDrawn)
{
    const std::vector<Record> records = Records();
    const PerPane<PaneColours> colours = PanesOf(ColorSlots::Defaults().WithHighContrast());
    // Repaints only the named record and returns true at the first text on the given pane that
    // contains prefix. A name that matches no record gives false.
    const auto drawnText = [&](const std::string& name, PaneId pane, std::string_view prefix) {
        for (const Record& r : records) {
            if (r.name != name)
                continue;
            PerPane<Pane> panes;
            DrawAll(r, colours, panes);
            for (const RecordedOp& op : panes[pane].surface.OpsOf(RecordedOp::Kind::Text))
                if (op.text.find(prefix) != std::string::npos)
                    return true;
        }
        return false;
    };
    EXPECT_TRUE(drawnText("poor fit", PaneId::Distance, "拟合较差 R²="));
    EXPECT_TRUE(drawnText("failed fit", PaneId::Distance, "无法拟合"));
    EXPECT_TRUE(drawnText("range without a period", PaneId::Distance, "无法测出周期"));
    EXPECT_TRUE(drawnText("line", PaneId::Distance, "切线斜率"));
    EXPECT_TRUE(drawnText("line", PaneId::Velocity, "面积"));
    EXPECT_TRUE(drawnText("collision", PaneId::Distance, "碰撞"));
    EXPECT_TRUE(drawnText("energy", PaneId::Acceler, "机械能"));
}

} // namespace
} // namespace quendral
