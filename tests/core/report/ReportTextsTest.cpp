/*
 * Checks the text side of the report. This covers the displacement, velocity and acceleration
 * formulas written from each fit, the ball summary and its report form, and the fit method named
 * for each experiment kind. It also covers PrepareResultOutput, which fits a record again, stores
 * the fits in a FitResults that outlives the call, and returns the texts and fits for the report.
 * Records are built with MakeRecord from a name, a sample count, a time step and one or two
 * displacement functions of time. A fit that cannot be made leaves the formulas empty and NaN in
 * the returned fits, while the stored results keep their earlier fit or mark the failure.
 */
#include "core/report/ReportTexts.h"

#include "TestRecords.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quendral {
namespace {

using testing::MakeRecord;

// Numbers are written with six decimals. A '+' goes before a non-negative slope, in S and in V
// alike, while a negative slope carries its own sign. V is the slope alone, and a line's
// acceleration is written as 0.
TEST(ReportFormulas, LineWritesSignsOnlyWhereTheValueHasNone)
{
    ReportTexts texts;
    SetLineFormulas(LineFit{0.1, -0.25, false}, texts);
    EXPECT_EQ(texts.formulaS, "S=0.100000-0.250000*t");
    EXPECT_EQ(texts.formulaV, "V=-0.250000");
    EXPECT_EQ(texts.formulaA, "a=0");

    SetLineFormulas(LineFit{-0.1, 0.25, false}, texts);
    EXPECT_EQ(texts.formulaS, "S=-0.100000+0.250000*t");
    EXPECT_EQ(texts.formulaV, "V=+0.250000");
}

// For S = c0 + c1·t + c2·t², V = c1 + 2·c2·t and a = 2·c2, so with c2 = −0.2 both come to −0.4.
TEST(ReportFormulas, ParabolaVelocityAndAcceleration)
{
    ReportTexts texts;
    SetParabolaFormulas(ParabolaFit{0.02, 0.5, -0.2, false}, texts);
    EXPECT_EQ(texts.formulaS, "S=0.020000+0.500000*t-0.200000*t*t");
    EXPECT_EQ(texts.formulaV, "V=+0.500000-0.400000*t");
    EXPECT_EQ(texts.formulaA, "a=-0.400000");
}

// The sine fit holds offset, amplitude, frequency and phase, and ω = 2π·f = 6.283185 at 1 Hz. V is
// A·ω = 0.628319 times cos, and a is −A·ω² = −3.947842 times sin. The length is given in
// hundredths of a millimetre (100000 → 1000.00 mm), and g = 4π²·L·f².
TEST(ReportFormulas, SineKeepsItsFixedSignsAndSignsThePhase)
{
    ReportTexts texts;
    SetSineFormulas(SineFit{0.5, 0.1, 1.0, -1.570796}, 100000, texts);
    EXPECT_EQ(texts.formulaS, "S=0.500000+0.100000sin(6.283185*t-1.570796)");
    EXPECT_EQ(texts.formulaV, "V=0.628319cos(6.283185*t-1.570796)");
    EXPECT_EQ(texts.formulaA, "a=-3.947842sin(6.283185*t-1.570796)");
    // 1 m at 1 Hz: g = 4·PI².
    EXPECT_EQ(texts.extraText, "摆线长度:1000.00mm,单摆频率:1.000000Hz,重力加速度:39.478416m/ss");

    // A positive phase gets a '+'. Here 0.25 m at 0.5 Hz gives g = 4π² · 0.25 · 0.25 = 2.467401.
    SetSineFormulas(SineFit{0.5, 0.1, 0.5, 2.0}, 25000, texts);
    EXPECT_EQ(texts.formulaS, "S=0.500000+0.100000sin(3.141593*t+2.000000)");
    EXPECT_EQ(texts.extraText, "摆线长度:250.00mm,单摆频率:0.500000Hz,重力加速度:2.467401m/ss");
}

// Masses are in hundredths of a gram and the diameter in hundredths of a millimetre (2000 →
// 20.00g, 2540 → 25.40mm). For a collision, the ball text splits at '#' into the two ball
// descriptions, and the summary puts eight spaces between the balls. The single-ball kind shows
// ball 1's diameter and mass. The report form turns those spaces into a comma.
TEST(BallSummary, OneBallAndCollisionForms)
{
    struct Case {
        ExperimentKind kind;
        const char* ballText;
        const char* summary;
        const char* report;
    };
    const Case cases[] = {
        {ExperimentKind::MomentumConservation, "A#B", "球1:A20.00g        球2:B15.00g",
         "球1:A20.00g,球2:B15.00g"},
        // Without "#" ball 2 has no description.
        {ExperimentKind::MomentumConservation, "A", "球1:A20.00g        球2:15.00g",
         "球1:A20.00g,球2:15.00g"},
        {ExperimentKind::MomentumConservation, "#", "球1:20.00g        球2:15.00g",
         "球1:20.00g,球2:15.00g"},
        // Spaces inside a description become commas too.
        {ExperimentKind::FreeFall, "钢球 大", "实验球:钢球 大25.40mm/20.00g",
         "实验球:钢球,大25.40mm/20.00g"},
        {ExperimentKind::FreeFall, "", "实验球:25.40mm/20.00g", "实验球:25.40mm/20.00g"},
    };
    for (const Case& c : cases) {
        ExperimentRecord record;
        record.experimentName = KindName(c.kind);
        record.ballText = GbkText::FromUtf8(c.ballText);
        record.ballMass1 = 2000;
        record.ballMass2 = 1500;
        record.ballDiameter1 = 2540;
        const std::string summary = BallSummaryText(record);
        EXPECT_EQ(summary, c.summary) << c.ballText;
        EXPECT_EQ(ReportBallSummary(summary), c.report) << c.ballText;
    }
}

// Each run of seven spaces is dropped before the remaining spaces turn into commas. Eight spaces
// leave one comma, fifteen lose two runs of seven and leave one comma, and six all become commas.
TEST(BallSummary, ReportFormDropsRunsOfSevenSpaces)
{
    EXPECT_EQ(ReportBallSummary("a       b"), "ab");          // seven
    EXPECT_EQ(ReportBallSummary("a        b"), "a,b");        // eight
    EXPECT_EQ(ReportBallSummary("a      b"), "a,,,,,,b");     // six
    EXPECT_EQ(ReportBallSummary("a               b"), "a,b"); // fifteen
}

TEST(FitMethod, ChosenByKind)
{
    for (const ExperimentKind kind : kAllExperimentKinds) {
        ExperimentRecord record;
        record.experimentName = KindName(kind);
        // Only the pendulum and uniform-motion kinds get the sine and line fits. Every other kind
        // gets the parabola, as does a name that differs from a kind name even by a trailing
        // space.
        const std::string_view expected = kind == ExperimentKind::Pendulum        ? "正弦拟合"
                                          : kind == ExperimentKind::UniformMotion ? "直线拟合"
                                                                                  : "抛物线拟合";
        EXPECT_EQ(FitMethodText(record), expected) << KindNameUtf8(kind);
    }
    ExperimentRecord unknown;
    unknown.experimentName = GbkText::FromUtf8("单摆运动实验 ");
    EXPECT_EQ(FitMethodText(unknown), "抛物线拟合");
}

// The returned fits equal the ones stored in results, and the line experiment's ball summary stays
// empty.
TEST(PrepareResultOutput, FitsAgainAndStoresTheFit)
{
    FitResults results;
    const ExperimentRecord line =
        MakeRecord("匀速直线运动实验", 50, 0.01, [](double t) { return 0.1 - 0.25 * t; });
    ResultOutput output = PrepareResultOutput(line, results);
    EXPECT_EQ(output.texts.experimentName, "匀速直线运动实验");
    EXPECT_EQ(output.texts.fitMethod, "直线拟合");
    EXPECT_EQ(output.texts.formulaS, "S=0.100000-0.250000*t");
    EXPECT_NEAR(results.line.slope, -0.25, 1e-12);
    EXPECT_EQ(output.fits.line.slope, results.line.slope);
    EXPECT_TRUE(output.texts.ballSummary.empty());

    // A second call fits the data loaded now.
    const ExperimentRecord fall = MakeRecord("自由落体运动实验", 50, 0.01,
                                             [](double t) { return 0.02 + 0.5 * t - 0.2 * t * t; });
    // Reusing the same results, the parabola is fitted from the new record, and the extra text
    // stays empty for free fall.
    output = PrepareResultOutput(fall, results);
    EXPECT_EQ(output.texts.formulaV, "V=+0.500000-0.400000*t");
    EXPECT_EQ(output.texts.formulaA, "a=-0.400000");
    EXPECT_NEAR(results.parabola.c2, -0.2, 1e-9);
    EXPECT_TRUE(output.texts.extraText.empty());
}

// 2000 samples 5 ms apart cover ten seconds, which is eight periods at 0.8 Hz. That is enough for
// the sine fit to land within 0.01 Hz. The length 38800 shows as 388.00mm.
TEST(PrepareResultOutput, PendulumFormulasAndExtraText)
{
    FitResults results;
    ExperimentRecord record = MakeRecord("单摆运动实验", 2000, 0.005, [](double t) {
        return 0.5 + 0.1 * std::sin(2 * 3.1415926 * 0.8 * t);
    });
    record.pendulumLength = 38800;
    const ResultOutput output = PrepareResultOutput(record, results);
    EXPECT_EQ(output.texts.fitMethod, "正弦拟合");
    EXPECT_NEAR(results.sine.frequency, 0.8, 0.01);
    EXPECT_EQ(output.texts.formulaS.rfind("S=", 0), 0u);
    EXPECT_NE(output.texts.formulaS.find("sin("), std::string::npos);
    EXPECT_EQ(output.texts.formulaV.rfind("V=", 0), 0u);
    EXPECT_EQ(output.texts.formulaA.rfind("a=-", 0), 0u);
    EXPECT_EQ(output.texts.extraText.rfind("摆线长度:388.00mm,单摆频率:", 0), 0u);
}

TEST(PrepareResultOutput, NothingFittedLeavesFormulasEmptyAndValuesUndefined)
{
    // A constant pendulum has no period: the previous sine stays stored, but
    // the report does not show it as this record's.
    FitResults results;
    results.sine = SineFit{0.3, 0.2, 1.5, 0.5};
    const ExperimentRecord flat = MakeRecord("单摆运动实验", 200, 0.01, [](double) { return 0.4; });
    ResultOutput output = PrepareResultOutput(flat, results);
    EXPECT_EQ(results.sine.frequency, 1.5);
    EXPECT_TRUE(std::isnan(output.fits.sine.frequency));
    EXPECT_TRUE(output.texts.formulaS.empty());
    EXPECT_TRUE(output.texts.extraText.empty());

    // Two samples cannot fix a parabola.
    const ExperimentRecord two = MakeRecord("其他实验", 2, 0.01, [](double t) { return t; });
    output = PrepareResultOutput(two, results);
    EXPECT_TRUE(results.parabola.failed);
    EXPECT_TRUE(std::isnan(output.fits.parabola.c1));
    EXPECT_TRUE(output.texts.formulaV.empty());

    // A collision sample too near the start leaves no before fit.
    ExperimentRecord collision = MakeRecord(
        "动量守恒定律实验", 40, 0.01, [](double t) { return t; }, [](double t) { return 1 - t; });
    collision.halfCount = 4;
    output = PrepareResultOutput(collision, results);
    EXPECT_TRUE(std::isnan(output.fits.ball1Before.c1));
    EXPECT_TRUE(output.texts.formulaS.empty());
}

TEST(PrepareResultOutput, WithoutSamplesNothingIsFitted)
{
    FitResults results;
    results.parabola = ParabolaFit{1, 2, 3, false};
    ExperimentRecord empty;
    empty.experimentName = KindName(ExperimentKind::FreeFall);
    // With no samples, the stored parabola stays as it was, yet the fit method is still named from
    // the kind.
    const ResultOutput output = PrepareResultOutput(empty, results);
    EXPECT_EQ(results.parabola.c2, 3);
    EXPECT_EQ(output.texts.fitMethod, "抛物线拟合");
    for (const std::string* text : {&output.texts.formulaS, &output.texts.formulaV,
                                    &output.texts.formulaA, &output.texts.extraText})
        EXPECT_TRUE(text->empty());
}

TEST(PrepareResultOutput, CollisionFitsBothBallsAndWritesNoFormula)
{
    FitResults results;
    const ExperimentRecord record = MakeRecord(
        "动量守恒定律实验", 200, 0.01,
        [](double t) { return t < 1 ? 0.5 * t : 0.5 + 0.1 * (t - 1); },
        [](double t) { return t < 1 ? 1.0 : 1.0 + 0.3 * (t - 1); });
    const ResultOutput output = PrepareResultOutput(record, results);
    EXPECT_NEAR(results.ball1Before.c1, 0.5, 1e-9);
    // Ball 2's after-collision fit is checked through its velocity at t = 1.5, c1 + 2·c2·1.5 =
    // 0.3, rather than through its coefficients.
    EXPECT_NEAR(results.ball2After.c1 + 2 * results.ball2After.c2 * 1.5, 0.3, 1e-6);
    EXPECT_EQ(output.fits.ball1After.c1, results.ball1After.c1);
    // The collision record gets fits for both balls but no S or a formula.
    EXPECT_TRUE(output.texts.formulaS.empty());
    EXPECT_TRUE(output.texts.formulaA.empty());
}

} // namespace
} // namespace quendral
