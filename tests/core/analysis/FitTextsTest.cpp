/*
 * Checks the texts shown for each fit. Equations give displacement in millimetres, so their
 * coefficients are 1000 times the fit's, while velocity and acceleration stay in the fit's units.
 * Every number has six decimals, and a negative value takes the place of the plus sign. A failed
 * fit shows the failed-fit notice as its equation and empty velocity and acceleration texts.
 */
#include "core/analysis/FitTexts.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

TEST(FitTexts, LineTexts)
{
    struct Case {
        LineFit fit;
        const char* equation;
        const char* velocity;
    };
    // LineFit is {intercept, slope}. So 0.01 and 0.5 read as 10 and 500 in the equation, while the
    // velocity shows the slope unscaled.
    const Case cases[] = {
        {{0.01, 0.5}, "拟合方程：S(mm) = 10.000000+500.000000*t", "V = 0.500000"},
        {{-0.01, -0.5}, "拟合方程：S(mm) = -10.000000-500.000000*t", "V = -0.500000"},
        {{0.25, 0.0}, "拟合方程：S(mm) = 250.000000+0.000000*t", "V = 0.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineEquationText(c.fit), c.equation);
        EXPECT_EQ(LineVelocityText(c.fit), c.velocity);
        // A line has no acceleration, so this text is the same for every fit that succeeded.
        EXPECT_EQ(LineAccelerText(c.fit), "a = 0");
    }
}

TEST(FitTexts, ParabolaTexts)
{
    struct Case {
        ParabolaFit fit;
        bool freeFall;
        const char* equation;
        const char* velocity;
        const char* acceleration;
    };
    // ParabolaFit is {c0, c1, c2}. Velocity is c1 + 2·c2·t and acceleration is 2·c2, so c2 = -0.2
    // gives -0.4. The free-fall flag appends g = 2·4.9 = 9.8.
    const Case cases[] = {
        {{0.01, 0.5, -0.2},
         false,
         "拟合方程：S(mm) = 10.000000+500.000000*t-200.000000*t*t",
         "V = 0.500000-0.400000*t",
         "a = -0.400000"},
        {{-0.002, -0.1, 4.9},
         true,
         "拟合方程：S(mm) = -2.000000-100.000000*t+4900.000000*t*t, (重力)加速度g = 9.800000",
         "V = -0.100000+9.800000*t",
         "a = 9.800000"},
        {{0.0, 0.0, 0.0},
         false,
         "拟合方程：S(mm) = 0.000000+0.000000*t+0.000000*t*t",
         "V = 0.000000+0.000000*t",
         "a = 0.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParabolaEquationText(c.fit, c.freeFall), c.equation);
        EXPECT_EQ(ParabolaVelocityText(c.fit), c.velocity);
        EXPECT_EQ(ParabolaAccelerText(c.fit), c.acceleration);
    }
}

TEST(FitTexts, SineTexts)
{
    struct Case {
        SineFit sine;
        double g;
        const char* equation;
        const char* velocity;
        const char* acceleration;
    };
    // SineFit is {offset, amplitude, frequency, phase}. The velocity amplitude is 0.05·2π·0.5 =
    // 0.157080, the acceleration amplitude is -0.05·(2π·0.5)² = -0.493480, and g is printed as
    // given.
    const Case cases[] = {
        {{0.2, 0.05, 0.5, 1.0},
         9.8,
         "拟合方程：S(mm) = 200.000000+50.000000*sin*(2*PI*0.500000*t+1.000000), 重力加速度g = "
         "9.800000",
         "V = 0.157080*cos*(2*PI*0.500000*t+1.000000)",
         "a = -0.493480*sin*(2*PI*0.500000*t+1.000000)"},
        {{-0.1, 0.05, 0.5, -0.25},
         9.81,
         "拟合方程：S(mm) = -100.000000+50.000000*sin*(2*PI*0.500000*t-0.250000), 重力加速度g = "
         "9.810000",
         "V = 0.157080*cos*(2*PI*0.500000*t-0.250000)",
         "a = -0.493480*sin*(2*PI*0.500000*t-0.250000)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SineEquationText(c.sine, c.g), c.equation);
        EXPECT_EQ(SineVelocityText(c.sine), c.velocity);
        EXPECT_EQ(SineAccelerText(c.sine), c.acceleration);
    }
}

TEST(FitTexts, FailedFitsShowTheNoticeAndNoValues)
{
    LineFit line;
    line.failed = true;
    ParabolaFit parabola;
    parabola.failed = true;
    EXPECT_EQ(LineEquationText(line), kFitFailedText);
    EXPECT_EQ(LineVelocityText(line), "");
    EXPECT_EQ(LineAccelerText(line), "");
    EXPECT_EQ(ParabolaEquationText(parabola, true), kFitFailedText);
    EXPECT_EQ(ParabolaEquationTextMetres(parabola), kFitFailedText);
    EXPECT_EQ(ParabolaVelocityText(parabola), "");
    EXPECT_EQ(ParabolaAccelerText(parabola), "");
}

TEST(FitTexts, HugeValuesAreNotCutShort)
{
    // In fixed notation 1e300 has 301 digits before the point. The text must keep all of them,
    // plus the point and six decimals.
    const std::string text = FormatFixed(1e300);
    EXPECT_EQ(text.size(), 301u + 7u);
    EXPECT_EQ(text.substr(text.size() - 7), ".000000");
}

} // namespace
} // namespace quendral
