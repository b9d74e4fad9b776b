/*
 * Checks ResultList, the report's table of per-sample results. It covers which columns the table
 * has for each experiment kind, and the values it derives from the record's samples and from the
 * stored fit that the fit method text names. Value(row, column) counts columns from the time.
 * Text(row, column) puts the sample number, counted from 1, in column 0, so Text column c + 1
 * shows Value column c. Rows are limited to the samples actually held, and values that are not
 * numbers show as empty text.
 */
#include "core/report/ResultList.h"

#include "TestRecords.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quendral {
namespace {

using testing::MakeRecord;

// Lists each column as caption/width, for a record that has only the given experiment name.
std::vector<std::string> Captions(std::string_view kind)
{
    ExperimentRecord record;
    record.experimentName = GbkText::FromUtf8(kind);
    std::vector<std::string> captions;
    for (const ResultColumn& column : ResultList::Columns(record))
        captions.push_back(std::string(column.caption) + "/" + std::to_string(column.width));
    return captions;
}

TEST(ResultList, ColumnsByKind)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Captions("动量守恒定律实验"), (V{"序号/60", "时间(秒)/80", "球1动量(kg.m/s)/125",
                                               "球2动量(kg.m/s)/125", "系统动量(kg.m/s)/130"}));
    EXPECT_EQ(Captions("能量守恒定律实验"),
              (V{"序号/60", "时间(秒)/80", "测量位移(米)/90", "动能(焦耳)/90", "势能(焦耳)/90",
                 "机械能(焦耳)/110"}));
    // The pendulum and an unknown name both get the measured, fitted, velocity and acceleration
    // columns.
    const V fitted{"序号/60",         "时间(秒)/80",    "测量位移(米)/90",
                   "拟合位移(米)/90", "速度(米/秒)/90", "加速度(米/秒方)/110"};
    EXPECT_EQ(Captions("单摆运动实验"), fitted);
    EXPECT_EQ(Captions("没有这种实验"), fitted);
}

// Samples are 0.25 s apart with s = 0.3 + t, so row 2 is t = 0.5 with a measured 0.8. The fitted,
// velocity and acceleration columns come from whichever fit the method text names.
TEST(ResultList, FittedColumnsFollowTheFitMethod)
{
    const ExperimentRecord record =
        MakeRecord("其他实验", 5, 0.25, [](double t) { return 0.3 + t; });
    FitResults fits;
    fits.line = LineFit{0.1, -0.25, false};
    fits.parabola = ParabolaFit{0.02, 0.5, -0.2, false};
    fits.sine = SineFit{0.5, 0.1, 1.0, 0.0};

    struct Case {
        const char* method;
        double fitted, velocity, acceleration; // at t = 0.5 (row 2)
    };
    const Case cases[] = {
        {"直线拟合", 0.1 - 0.125, -0.25, 0.0},
        {"抛物线拟合", 0.02 + 0.25 - 0.05, 0.5 - 0.2, -0.4},
        // Half a period: sin = 0, cos = −1.
        {"正弦拟合", 0.5, -6.2831852 * 0.1, 0.0},
    };
    for (const Case& c : cases) {
        const ResultList list(record, fits, c.method);
        ASSERT_EQ(list.rowCount(), 5);
        EXPECT_EQ(list.valueColumns(), 5);
        EXPECT_DOUBLE_EQ(list.Value(2, 0), 0.5) << c.method;
        EXPECT_DOUBLE_EQ(list.Value(2, 1), 0.8) << c.method;
        EXPECT_NEAR(list.Value(2, 2), c.fitted, 1e-7) << c.method;
        EXPECT_NEAR(list.Value(2, 3), c.velocity, 1e-7) << c.method;
        EXPECT_NEAR(list.Value(2, 4), c.acceleration, 1e-6) << c.method;
    }
    // Texts have six decimals and the sample number counts from 1. Text(2, 3) is the line's fitted
    // −0.025, and Text(4, 5) its zero acceleration.
    const ResultList list(record, fits, "直线拟合");
    EXPECT_EQ(list.Text(2, 0), "3");
    EXPECT_EQ(list.Text(2, 1), "0.500000");
    EXPECT_EQ(list.Text(2, 3), "-0.025000");
    EXPECT_EQ(list.Text(4, 5), "0.000000");
}

TEST(ResultList, CollisionSwitchesBothBallsAtBallOnesCollisionTime)
{
    // Four samples 0.5 s apart (t = 0, 0.5, 1.0, 1.5). Each momentum is the ball's mass times its
    // fit's velocity, and the value columns are time, ball 1, ball 2 and their sum.
    ExperimentRecord record = MakeRecord("动量守恒定律实验", 4, 0.5, [](double) { return 0.0; });
    record.ballMass1 = 200000; // 2 kg
    record.ballMass2 = 100000; // 1 kg
    FitResults fits;
    fits.ball1Before = ParabolaFit{0, 1.0, 0, false};
    fits.ball1After = ParabolaFit{0, 0.2, 0, false};
    fits.ball2Before = ParabolaFit{0, 0.0, 0, false};
    fits.ball2After = ParabolaFit{0, 0.6, 0, false};
    fits.collisionTime1 = 0.5;
    fits.collisionTime2 = 1.2; // not used by the list
    fits.collisionTime = 1.2;

    const ResultList list(record, fits, "抛物线拟合");
    EXPECT_EQ(list.valueColumns(), 4);
    // t = 0.5 is still before; t = 1.0 is after for both balls.
    EXPECT_DOUBLE_EQ(list.Value(1, 1), 2.0);
    EXPECT_DOUBLE_EQ(list.Value(1, 2), 0.0);
    // After collisionTime1, ball 1 moves at 0.2 and ball 2 at 0.6, so the total is 2·0.2 + 1·0.6 =
    // 1.0.
    EXPECT_DOUBLE_EQ(list.Value(2, 1), 0.4);
    EXPECT_DOUBLE_EQ(list.Value(2, 2), 0.6);
    EXPECT_DOUBLE_EQ(list.Value(2, 3), 1.0);
    EXPECT_EQ(list.Text(2, 4), "1.000000");
}

TEST(ResultList, EnergyScalesPotentialToTheLargestKineticEnergy)
{
    // v = 1 + 2t, s = t + t²: KEmax at the last sample, Smax of the measured
    // displacement 2 (at t = 1).
    ExperimentRecord record =
        MakeRecord("能量守恒定律实验", 3, 0.5, [](double t) { return t + t * t; });
    record.ballMass1 = 100000; // 1 kg
    FitResults fits;
    fits.parabola = ParabolaFit{0.0, 1.0, 1.0, false};
    const ResultList list(record, fits, "抛物线拟合");
    const double kineticMax = 0.5 * 3.0 * 3.0;
    // Potential energy is scaled by k = KEmax / (9.8 · Smax), so 9.8 · Smax · k equals KEmax.
    const double k = (kineticMax / 9.8) / 2.0;
    // Row 1: t = 0.5, v = 2, s = 0.75.
    EXPECT_DOUBLE_EQ(list.Value(1, 1), 0.75);
    // The kinetic energy ½·1·2² = 2 uses the fitted velocity, while column 1 keeps the measured
    // displacement.
    EXPECT_DOUBLE_EQ(list.Value(1, 2), 2.0);
    EXPECT_NEAR(list.Value(1, 3), 9.8 * 0.75 * k, 1e-12);
    EXPECT_NEAR(list.Value(1, 4), 2.0 + 9.8 * 0.75 * k, 1e-12);
    // At the largest displacement the potential energy equals KEmax.
    EXPECT_NEAR(list.Value(2, 3), kineticMax, 1e-12);
}

// A value that is no figure (degenerate data, a fit not made) leaves its
// cell empty; the measured columns beside it keep their numbers.
TEST(ResultList, ValuesThatAreNoFigureLeaveTheirCellsEmpty)
{
    // With zero mass and a falling displacement, row 1's potential energy is NaN. The text of its
    // sum is then empty, while the measured −0.5 still shows.
    ExperimentRecord energy = MakeRecord("能量守恒定律实验", 3, 0.5, [](double t) { return -t; });
    energy.ballMass1 = 0;
    FitResults fits;
    fits.parabola = ParabolaFit{0.0, 1.0, 1.0, false};
    const ResultList degenerate(energy, fits, "抛物线拟合");
    EXPECT_TRUE(std::isnan(degenerate.Value(1, 3)));
    EXPECT_EQ(degenerate.Text(1, 4), "");
    EXPECT_EQ(degenerate.Text(1, 2), "-0.500000");

    const ExperimentRecord pendulum =
        MakeRecord("单摆运动实验", 3, 0.5, [](double t) { return 0.25 + t; });
    FitResults unfit;
    // A sine fit of NaNs leaves the fitted, velocity and acceleration texts empty, but the sample
    // number, time and measured value remain.
    unfit.sine = SineFit{std::nan(""), std::nan(""), std::nan(""), std::nan("")};
    const ResultList sine(pendulum, unfit, "正弦拟合");
    EXPECT_EQ(sine.Text(2, 0), "3");
    EXPECT_EQ(sine.Text(2, 1), "1.000000");
    EXPECT_EQ(sine.Text(2, 2), "1.250000");
    for (int column = 3; column <= 5; ++column)
        EXPECT_EQ(sine.Text(2, column), "") << column;
}

TEST(ResultList, RowsNeverOutrunTheSeries)
{
    // The record claims nine samples, but its series hold five. Rows stop at five, a row past them
    // reads 0.0, and a negative count gives no rows.
    ExperimentRecord record = MakeRecord("其他实验", 5, 0.1, [](double t) { return t; });
    record.sampleCount = 9;
    const FitResults fits;
    const ResultList list(record, fits, "抛物线拟合");
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.Value(7, 0), 0.0);

    record.sampleCount = -3;
    EXPECT_EQ(ResultList(record, fits, "抛物线拟合").rowCount(), 0);
}

} // namespace
} // namespace quendral
