#include "core/charts/Contrast.h"

#include "core/app/ColorSlots.h"
#include "core/charts/AnalysisDrawing.h"
#include "core/charts/ChartFrame.h"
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

} // namespace
} // namespace quendral
