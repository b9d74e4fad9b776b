#include "core/analysis/Analyses.h"

#include "TestRecords.h"
#include "core/analysis/FitTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quendral {
namespace {

using testing::MakeRecord;

bool AllFinite(const std::vector<double>& values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

TEST(AnalyseParabola, FreeFallEquationCarriesG)
{
    struct Case {
        const char* kind;
        bool carriesG;
    };
    const Case cases[] = {
        {"自由落体运动实验", true},
        {"匀加速直线运动实验", false},
        {"其他实验", false},
    };
    for (const Case& c : cases) {
        const ExperimentRecord r =
            MakeRecord(c.kind, 200, 0.002, [](double t) { return 0.01 + 4.9 * t * t; });
        FitResults results;
        const auto a = AnalyseParabola(r, results);
        ASSERT_TRUE(a.has_value()) << c.kind;
        EXPECT_NEAR(results.parabola.c2, 4.9, 1e-9) << c.kind;
        EXPECT_EQ(a->display.equation.find(", (重力)加速度g = 9.800000") != std::string::npos,
                  c.carriesG)
            << c.kind;
        EXPECT_NEAR(a->display.velocity.At(r.time[100]), 9.8 * r.time[100], 1e-9);
        EXPECT_NEAR(a->display.acceleration.At(r.time[0]), 9.8, 1e-9);
        EXPECT_NEAR(a->display.displacement.At(r.time[199]), r.disp1[199], 1e-9);
    }
}

TEST(Analyses, PoorFitsSayItOnTheEquationLine)
{
    const auto swing = [](double t) { return 0.3 + 0.1 * std::sin(2 * std::numbers::pi * t); };
    const auto drift = [](double t) { return 0.3 + 0.2 * t; };
    FitResults results;
    const std::string poorLine =
        AnalyseLine(MakeRecord("匀速直线运动实验", 400, 0.01, swing), results)->display.equation;
    EXPECT_NE(poorLine.find("  拟合较差 R²="), std::string::npos) << poorLine;
    EXPECT_EQ(poorLine.rfind(LineEquationText(results.line), 0), 0u) << poorLine;
    const std::string goodLine =
        AnalyseLine(MakeRecord("匀速直线运动实验", 400, 0.01, drift), results)->display.equation;
    EXPECT_EQ(goodLine, LineEquationText(results.line));

    const std::string poorParabola =
        AnalyseParabola(MakeRecord("自由落体运动实验", 400, 0.01, swing), results)
            ->display.equation;
    EXPECT_NE(poorParabola.find("拟合较差"), std::string::npos) << poorParabola;
    const std::string poorEnergy =
        AnalyseEnergy(MakeRecord("能量守恒定律实验", 400, 0.01, swing), results)->equation;
    EXPECT_NE(poorEnergy.find("拟合较差"), std::string::npos) << poorEnergy;
}

TEST(Analyses, RecordWithoutSamplesChangesNothing)
{
    const ExperimentRecord empty =
        MakeRecord("动量守恒定律实验", 0, 0.01, [](double) { return 0.0; });
    FitResults results;
    results.line.slope = 3.0;
    results.parabola.c2 = 3.0;
    results.sine.frequency = 3.0;
    results.collisionTime = 3.0;
    EXPECT_FALSE(AnalyseLine(empty, results));
    EXPECT_FALSE(AnalyseParabola(empty, results));
    EXPECT_FALSE(AnalyseSine(empty, results));
    EXPECT_FALSE(AnalyseMomentum(empty, results));
    EXPECT_FALSE(AnalyseNewton(empty, results));
    EXPECT_FALSE(AnalyseEnergy(empty, results));
    EXPECT_EQ(results.line.slope, 3.0);
    EXPECT_EQ(results.parabola.c2, 3.0);
    EXPECT_EQ(results.sine.frequency, 3.0);
    EXPECT_EQ(results.collisionTime, 3.0);
}

TEST(Analyses, FailedFitsShowOnlyTheNotice)
{
    // Every sample at the same time: neither a line nor a parabola exists.
    ExperimentRecord r = MakeRecord("能量守恒定律实验", 50, 0.0, [](double) { return 0.3; });
    r.ballMass1 = 5000;
    r.railAngle = 0.5;
    FitResults results;

    const auto line = AnalyseLine(r, results);
    ASSERT_TRUE(line);
    EXPECT_TRUE(results.line.failed);
    EXPECT_EQ(line->display.equation, kFitFailedText);
    EXPECT_TRUE(line->display.velocity.empty() && line->display.velocityText.empty());

    const auto parabola = AnalyseParabola(r, results);
    ASSERT_TRUE(parabola);
    EXPECT_TRUE(results.parabola.failed);
    EXPECT_EQ(parabola->display.equation, kFitFailedText);
    EXPECT_TRUE(parabola->display.displacement.empty() && parabola->display.accelerText.empty());

    const auto newton = AnalyseNewton(r, results);
    ASSERT_TRUE(newton);
    EXPECT_EQ(newton->lines[0], kFitFailedText);
    EXPECT_TRUE(newton->velocity.empty());

    const auto energy = AnalyseEnergy(r, results);
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->equation, kFitFailedText);
    EXPECT_TRUE(energy->energy.kinetic.empty());
}

TEST(AnalyseSine, PendulumRecord)
{
    ExperimentRecord r = MakeRecord("单摆运动实验", 8001, 0.001, [](double t) {
        return 0.2 + 0.05 * std::sin(2 * std::numbers::pi * 0.5 * t + 1);
    });
    r.pendulumLength = 99300;
    FitResults results;
    const auto a = AnalyseSine(r, results);
    ASSERT_TRUE(a && a->periodFound);
    EXPECT_NEAR(results.sine.frequency, 0.5, 1e-3);
    EXPECT_NEAR(a->gravity, 9.8, 0.02);
    EXPECT_NEAR(a->levels.top, 0.25, 1e-6);
    EXPECT_NEAR(a->levels.bottom, 0.15, 1e-6);
    EXPECT_EQ(a->display.equation.rfind("拟合方程：S(mm) = 200.0000", 0), 0u);
    for (int i = 0; i < 8001; i += 500) {
        EXPECT_NEAR(a->display.displacement.At(r.time[i]), r.disp1[i], 2e-4) << i;
        EXPECT_NEAR(a->display.velocity.At(r.time[i]),
                    0.05 * std::numbers::pi * std::cos(std::numbers::pi * r.time[i] + 1), 1e-3)
            << i;
    }
}

TEST(AnalyseSine, NoPeriodKeepsTheStoredSine)
{
    const ExperimentRecord r = MakeRecord("单摆运动实验", 100, 0.01, [](double t) { return t; });
    FitResults results;
    results.sine = {0.1, 0.2, 0.3, 0.4};
    const auto a = AnalyseSine(r, results);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->periodFound);
    EXPECT_EQ(a->display.equation, kNoPeriodText);
    EXPECT_TRUE(a->display.displacement.empty());
    EXPECT_EQ(results.sine.frequency, 0.3);
    EXPECT_EQ(results.sine.phase, 0.4);
}

TEST(AnalyseMomentum, OnlyForCollisionRecordsWithRoomToFit)
{
    // Each ball's two parabolas meet at 0.5 s and again outside the plot.
    const auto ball1 = [](double t) {
        return t < 0.5 ? 0.1 + 0.4 * t - 0.1 * t * t : 0.15 + 0.35 * t - 0.2 * t * t;
    };
    const auto ball2 = [](double t) {
        return t < 0.5 ? 0.9 - 0.2 * t - 0.05 * t * t : 0.6 + 0.45 * t - 0.15 * t * t;
    };
    FitResults results;
    results.collisionTime = 9.0;

    const ExperimentRecord other = MakeRecord("其他实验", 101, 0.01, ball1, ball2);
    EXPECT_FALSE(AnalyseMomentum(other, results));
    const ExperimentRecord oneSample = MakeRecord("动量守恒定律实验", 1, 0.05, ball1, ball2);
    EXPECT_FALSE(AnalyseMomentum(oneSample, results));
    // Too few samples on a side to fit: an analysis without fits, nothing stored.
    const ExperimentRecord tooShort = MakeRecord("动量守恒定律实验", 20, 0.05, ball1, ball2);
    const auto unfitted = AnalyseMomentum(tooShort, results);
    ASSERT_TRUE(unfitted);
    EXPECT_FALSE(unfitted->fitted);
    EXPECT_EQ(results.collisionTime, 9.0);

    ExperimentRecord r = MakeRecord("动量守恒定律实验", 101, 0.01, ball1, ball2);
    r.dispSpan = 1.0;
    r.ballMass1 = r.ballMass2 = 5000;
    const auto a = AnalyseMomentum(r, results);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->fitted);
    EXPECT_NEAR(results.collisionTime, 0.5, 1e-9);
    EXPECT_EQ(a->tableCells[0], "0.300000");
    EXPECT_EQ(a->tableCells[23], "0.022500");
    ASSERT_EQ(a->series.momentumTotal.size(), 101u);
    EXPECT_TRUE(AllFinite(a->series.momentumTotal));
    // Ball 1 starts fastest, 0.4 m/s; ball 2 is slowest just before 0.5 s.
    EXPECT_NEAR(a->velocityRange.maximum, 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(a->velocityRange.ratio, 0.6);
}

TEST(AnalyseEnergy, SeriesFollowTheFit)
{
    ExperimentRecord r =
        MakeRecord("能量守恒定律实验", 500, 0.002, [](double t) { return 0.5 * t + 0.3 * t * t; });
    r.ballMass1 = 5000;
    FitResults results;
    const auto a = AnalyseEnergy(r, results);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->equation, "拟合方程：S(mm) = 0.000000+500.000000*t+300.000000*t*t");
    EXPECT_EQ(a->velocityText, "V = 0.500000+0.600000*t");
    ASSERT_TRUE(a->energy.scaleDefined);
    // The last sample has both the largest displacement and the largest speed.
    EXPECT_NEAR(a->energy.potential[499], a->energy.kineticMax, 1e-9);
    EXPECT_TRUE(AllFinite(a->energy.mechanical));
}

} // namespace
} // namespace quendral
