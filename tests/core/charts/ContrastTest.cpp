#include "core/charts/Contrast.h"

#include "core/app/ColorSlots.h"
#include "core/charts/AnalysisDrawing.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/ExploreOverlay.h"
#include "core/charts/MomentumDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quendral {
namespace {

TEST(Contrast, RatiosAsWcagComputesThem)
{
    struct Case {
        Colour first;
        Colour second;
        double ratio;
    };
    const Case cases[] = {
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 21.0},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 21.0},
        {Rgb(90, 90, 90), Rgb(90, 90, 90), 1.0},
        // The default displacement pane: blue on cream.
        {Rgb(0, 0, 255), Rgb(255, 247, 221), 8.02},
        // The grey that just misses 4.5:1 on white.
        {Rgb(119, 119, 119), Rgb(255, 255, 255), 4.48},
        // Ball 2 on the default velocity pane: the inverse of its curve on black.
        {Rgb(38, 3, 0), Rgb(0, 0, 0), 1.10},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.005)
            << c.first << " on " << c.second;
}

TEST(Contrast, AColourThatFallsShortMovesAwayFromTheBackgroundKeepingItsHue)
{
    // Dark red on black is lightened, just far enough, and stays red.
    const Colour lifted = WithContrast(Rgb(38, 3, 0), Rgb(0, 0, 0), kCurveContrast);
    EXPECT_GE(ContrastRatio(lifted, Rgb(0, 0, 0)), kCurveContrast);
    EXPECT_LT(ContrastRatio(lifted, Rgb(0, 0, 0)), kCurveContrast + 0.3);
    EXPECT_GT(RedOf(lifted), GreenOf(lifted));
    EXPECT_GT(RedOf(lifted), BlueOf(lifted));

    // Yellow on cream is darkened.
    const Colour darkened = WithContrast(Rgb(255, 255, 0), Rgb(255, 247, 221), kCurveContrast);
    EXPECT_GE(ContrastRatio(darkened, Rgb(255, 247, 221)), kCurveContrast);
    EXPECT_LT(RelativeLuminance(darkened), RelativeLuminance(Rgb(255, 255, 0)));

    // A colour that already stands out is kept as it is.
    EXPECT_EQ(WithContrast(Rgb(0, 0, 255), Rgb(255, 247, 221), kHighContrast), Rgb(0, 0, 255));
    // The hardest background still reaches 4.5:1.
    EXPECT_GE(ContrastRatio(WithContrast(Rgb(118, 118, 118), Rgb(118, 118, 118), kHighContrast),
                            Rgb(118, 118, 118)),
              kHighContrast);
}

// Every colour the program chooses for a curve or a legend on a pane.
constexpr Colour kProgramColours[] = {kFitColour, kBall1MeasuredColour, kBall2MeasuredColour,
                                      kBall1FittedColour, kBall2FittedColour};

double LeastCurveContrast(const PaneColours& pane)
{
    double least = ContrastRatio(SecondCurveColour(pane), pane.backgroundColour);
    for (const Colour colour : kProgramColours)
        least = std::min(least, ContrastRatio(ReadableOn(colour, pane), pane.backgroundColour));
    return least;
}

PaneColours PaneOf(const ColorSlots& slots, int first)
{
    return PaneColours{slots[first + ColorSlots::kCurveOffset],
                       slots[first + ColorSlots::kBackgroundOffset],
                       slots[first + ColorSlots::kAxisOffset]};
}

constexpr int kPanes[] = {ColorSlots::kDistancePane, ColorSlots::kVelocityPane,
                          ColorSlots::kAccelerPane};

TEST(Contrast, EveryCurveStandsOutFromTheDefaultPanesAndChosenBackgrounds)
{
    for (const int first : kPanes) {
        const PaneColours pane = PaneOf(ColorSlots::Defaults(), first);
        EXPECT_GE(ContrastRatio(pane.curveColour, pane.backgroundColour), kCurveContrast) << first;
        EXPECT_GE(LeastCurveContrast(pane), kCurveContrast) << first;
    }
    // Backgrounds a user may choose, under a curve that is readable on each.
    const PaneColours chosen[] = {
        {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {Rgb(0, 0, 0), Rgb(128, 128, 128), Rgb(0, 0, 0)},
        {Rgb(0, 0, 160), Rgb(255, 255, 0), Rgb(0, 0, 0)},
        {Rgb(255, 255, 255), Rgb(0, 0, 255), Rgb(255, 255, 255)},
        {Rgb(90, 0, 0), Rgb(255, 0, 0), Rgb(0, 0, 0)},
    };
    for (const PaneColours& pane : chosen)
        EXPECT_GE(LeastCurveContrast(pane), kCurveContrast) << pane.backgroundColour;
}

TEST(Contrast, TheHighContrastPaletteKeepsEveryCurveAtFourAndAHalf)
{
    const ColorSlots palette = ColorSlots::Defaults().WithHighContrast();
    for (const int first : kPanes) {
        const PaneColours pane = PaneOf(palette, first);
        EXPECT_GE(ContrastRatio(pane.curveColour, pane.backgroundColour), kHighContrast) << first;
        EXPECT_GE(ContrastRatio(InvertColor(pane.curveColour), pane.backgroundColour),
                  kHighContrast)
            << first;
        EXPECT_GE(LeastCurveContrast(pane), kHighContrast) << first;
        EXPECT_GE(ContrastRatio(pane.axisColour, pane.backgroundColour), kHighContrast) << first;
    }
    EXPECT_GE(
        ContrastRatio(palette[ColorSlots::kSummaryText], palette[ColorSlots::kWindowBackground]),
        kHighContrast);
}

// The tangent touches its curve and crosses the background: it stands out
// from both by 3:1 where a colour can, else by as much as a colour can (the
// least contrast below is the best any colour reaches on that pane, worked
// out from the two luminances).
TEST(Contrast, TheTangentStandsOutFromItsCurveAndItsPane)
{
    const ColorSlots defaults = ColorSlots::Defaults();
    const ColorSlots high = defaults.WithHighContrast();
    constexpr Colour kBlue = Rgb(0, 0, 255);
    struct Case {
        const char* name;
        PaneColours pane;
        double least;
        bool kept;
    };
    const Case cases[] = {
        {"default velocity", PaneOf(defaults, ColorSlots::kVelocityPane), 3.0, true},
        {"default acceleration", PaneOf(defaults, ColorSlots::kAccelerPane), 3.0, false},
        {"high-contrast velocity", PaneOf(high, ColorSlots::kVelocityPane), 3.0, false},
        {"blue on mid grey", {kBlue, Rgb(128, 128, 128), 0}, 3.0, false},
        {"blue on black", {kBlue, Rgb(0, 0, 0), 0}, 3.0, false},
        {"blue on blue", {kBlue, kBlue, 0}, 3.0, false},
        {"blue on red", {kBlue, Rgb(255, 0, 0), 0}, 3.0, false},
        {"light cyan on white", {Rgb(217, 252, 255), Rgb(255, 255, 255), 0}, 3.0, true},
        // A dark curve on a light background, or a light one on black, that
        // differ by less than 9:1 leave no colour at 3:1 from both: the best
        // is the square root of their own ratio (less 0.01 for the mixing steps).
        {"default displacement", PaneOf(defaults, ColorSlots::kDistancePane), 2.82, false},
        {"high-contrast displacement", PaneOf(high, ColorSlots::kDistancePane), 2.88, false},
        {"high-contrast acceleration", PaneOf(high, ColorSlots::kAccelerPane), 2.88, false},
        {"blue on white", {kBlue, Rgb(255, 255, 255), 0}, 2.92, false},
        {"blue on yellow", {kBlue, Rgb(255, 255, 0), 0}, 2.82, false},
    };
    for (const Case& c : cases) {
        const Colour tangent = TangentColour(kTangentColour, c.pane);
        EXPECT_GE(ContrastRatio(tangent, c.pane.backgroundColour), c.least) << c.name;
        EXPECT_GE(ContrastRatio(tangent, c.pane.curveColour), c.least) << c.name;
        EXPECT_EQ(tangent == kTangentColour, c.kept) << c.name;
    }
}

} // namespace
} // namespace quendral
