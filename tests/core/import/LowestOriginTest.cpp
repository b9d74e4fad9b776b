/*
 * Tests MoveOriginToLowestPosition, which shifts a record's first displacement series by how far
 * its minimum lies below zero and returns that amount. It also tests OriginMovedText, which words
 * that shift, and then loads a whole CSV track that goes below zero and compares it with the same
 * track lifted.
 */
#include "core/import/LowestOrigin.h"

#include "TestRecords.h"
#include "core/import/CsvLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>

namespace quendral {
namespace {

// Only a one-ball record whose minimum is negative moves. A two-ball record below zero and an
// empty record both return 0.
TEST(LowestOrigin, OnlyOneBallTablesBelowZeroMove)
{
    // The 101 samples at 0.01 span one period, so t = 0.75 reaches -0.4, giving a move of 0.4. The
    // 1e-12 tolerance allows for sin at 1.5π not being exactly -1.
    const auto swing = [](double t) { return 0.4 * std::sin(2 * std::numbers::pi * t); };
    struct Case {
        const char* name;
        ExperimentRecord record;
        double moved;
    };
    const Case cases[] = {
        {"pendulum centred on zero", testing::MakeRecord("单摆运动实验", 101, 0.01, swing), 0.4},
        {"all above zero",
         testing::MakeRecord("自由落体运动实验", 50, 0.01, [](double t) { return 4.9 * t * t; }),
         0.0},
        {"collision below zero",
         testing::MakeRecord(
             "动量守恒定律实验", 50, 0.01, [](double t) { return t - 0.3; },
             [](double t) { return 0.2 - t; }),
         0.0},
        {"no samples", testing::MakeRecord("单摆运动实验", 0, 0.01, swing), 0.0},
    };
    for (const Case& c : cases) {
        ExperimentRecord record = c.record;
        const double moved = MoveOriginToLowestPosition(record);
        EXPECT_NEAR(moved, c.moved, 1e-12) << c.name;
        for (std::size_t i = 0; i < record.disp1.size(); ++i)
            ASSERT_DOUBLE_EQ(record.disp1[i], c.record.disp1[i] + moved) << c.name << " " << i;
        EXPECT_EQ(record.disp2, c.record.disp2) << c.name;
        // The text is empty exactly when nothing moved.
        EXPECT_EQ(OriginMovedText(moved).empty(), c.moved == 0.0) << c.name;
    }
    // The amount is written with six decimals.
    EXPECT_EQ(OriginMovedText(0.1234), "位移原点已移到最低位置：每个位移加上 0.123400 米");
}

// A ball-and-beam track around zero, in centimetres, `lift` higher.
std::string BeamTable(double lift)
{
    std::string table = "t (s),x (cm)\n";
    for (int i = 0; i < 40; ++i) {
        const double t = 0.05 * i;
        // x = lift - 12.5 + 20t - 4t² cm. Its slope, 20 - 8t, is positive up to t = 2.5, beyond
        // the last sample at t = 1.95, so the lowest point is at t = 0: -12.5 cm (0.125 m) for
        // lift 0, and exactly 0 for lift 12.5.
        table +=
            std::to_string(t) + "," + std::to_string(lift - 12.5 + 20.0 * t - 4.0 * t * t) + "\n";
    }
    return table;
}

LoadResult LoadTable(const std::string& table)
{
    ImportOptions options;
    options.kind = ExperimentKind::UniformAcceleration;
    auto loaded = LoadCsvExperiment(table, options);
    EXPECT_TRUE(std::holds_alternative<LoadResult>(loaded));
    // EXPECT_TRUE only records a failure. If the load was refused, std::get then throws.
    return std::get<LoadResult>(std::move(loaded));
}

TEST(LowestOrigin, ATableBelowZeroLoadsFromItsLowestPoint)
{
    const LoadResult moved = LoadTable(BeamTable(0.0));
    ASSERT_EQ(moved.status, LoadStatus::Loaded);
    EXPECT_EQ(moved.notice, OriginMovedText(0.125));
    // The same motion recorded 12.5 cm higher never goes below zero: it
    // loads unmoved, and the moved table must equal it, kinematics included.
    const LoadResult lifted = LoadTable(BeamTable(12.5));
    ASSERT_EQ(lifted.status, LoadStatus::Loaded);
    EXPECT_EQ(lifted.notice, "");
    const ExperimentRecord& a = moved.experiment.record;
    const ExperimentRecord& b = lifted.experiment.record;
    ASSERT_EQ(a.sampleCount, 40);
    ASSERT_EQ(b.sampleCount, 40);
    // After the move, the lowest point sits exactly on zero.
    EXPECT_EQ(*std::min_element(a.disp1.begin(), a.disp1.begin() + 40), 0.0);
    for (int i = 0; i < 40; ++i) {
        // Displacements differ only by six-decimal text rounding. Velocity and acceleration get
        // looser tolerances.
        EXPECT_NEAR(a.disp1[i], b.disp1[i], 2e-6) << i;
        EXPECT_NEAR(a.vel1[i], b.vel1[i], 1e-3) << i;
        EXPECT_NEAR(a.acc1[i], b.acc1[i], 1e-1) << i;
    }
}

} // namespace
} // namespace quendral
