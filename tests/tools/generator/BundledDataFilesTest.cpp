#include "BundledSlot.h"
#include "ScratchDir.h"

#include "BundledDataFiles.h"

#include "core/data/Catalogue.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace quendral {
namespace {

using testing::LoadSlot;

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What each slot holds, in catalogue order.
constexpr std::array<ExperimentKind, kSlotCount> kSlotKinds = {
    ExperimentKind::UniformMotion,
    ExperimentKind::UniformAcceleration,
    ExperimentKind::UniformDeceleration,
    ExperimentKind::OtherExperiment,
    ExperimentKind::Pendulum,
    ExperimentKind::Pendulum,
    ExperimentKind::Pendulum,
    ExperimentKind::Pendulum,
    ExperimentKind::FreeFall,
    ExperimentKind::FreeFall,
    ExperimentKind::FreeFall,
    ExperimentKind::FreeFall,
    ExperimentKind::MomentumConservation,
    ExperimentKind::MomentumConservation,
    ExperimentKind::MomentumConservation,
    ExperimentKind::MomentumConservation,
    ExperimentKind::NewtonSecondLaw,
    ExperimentKind::NewtonSecondLaw,
    ExperimentKind::NewtonSecondLaw,
    ExperimentKind::NewtonSecondLaw,
    ExperimentKind::EnergyConservation,
    ExperimentKind::EnergyConservation,
    ExperimentKind::EnergyConservation,
    ExperimentKind::EnergyConservation,
};

class BundledFile : public ::testing::TestWithParam<int> {};

TEST_P(BundledFile, LoadsAsItsCatalogueGroupWithoutChangingTheFile)
{
    const int slot = GetParam();
    const std::string before = ReadBytes(DataFilePath(slot));
    ASSERT_FALSE(before.empty()) << DataFileName(slot);

    const auto loaded = LoadSlot(slot);
    ASSERT_TRUE(loaded.loaded) << DataFileName(slot);
    EXPECT_EQ(kindOf(loaded.record), kSlotKinds[static_cast<size_t>(slot)]);
    EXPECT_EQ(ReadBytes(DataFilePath(slot)), before);
    // Exactly the stated samples follow the heading, nothing else.
    EXPECT_EQ(loaded.lines.size(), static_cast<size_t>(14 + loaded.record.sampleCount));
}

TEST_P(BundledFile, HasTheRigsShape)
{
    const int slot = GetParam();
    const auto loaded = LoadSlot(slot);
    ASSERT_TRUE(loaded.loaded);
    const ExperimentRecord& record = loaded.record;

    // Hundreds to a few thousand samples at a fixed interval, from t = 0.
    EXPECT_GE(record.sampleCount, 100);
    EXPECT_LE(record.sampleCount, 5000);
    ASSERT_EQ(record.time.size(), static_cast<size_t>(record.sampleCount));
    EXPECT_EQ(record.time.front(), 0.0);
    for (int i = 1; i < record.sampleCount; ++i)
        ASSERT_NEAR(record.time[i] - record.time[i - 1], loaded.model.sampleInterval, 1.5e-6) << i;

    // Every displacement fits the one-ball chart's 1.5 m and is a whole
    // number of 0.1 mm sensor steps.
    for (const auto* series : {&record.disp1, &record.disp2}) {
        for (double s : *series) {
            ASSERT_GE(s, 0.0);
            ASSERT_LE(s, 1.5);
            ASSERT_NEAR(s * 10000, std::round(s * 10000), 1e-6);
        }
    }

    // A ball of realistic size and weight: 1 to 5 cm, 1 to 200 g.
    EXPECT_GE(record.ballDiameter1, 1000);
    EXPECT_LE(record.ballDiameter1, 5000);
    EXPECT_GE(record.ballMass1, 100);
    EXPECT_LE(record.ballMass1, 20000);
    EXPECT_FALSE(record.school.empty());
    EXPECT_FALSE(record.students.empty());
    EXPECT_FALSE(record.testDate.empty());
    // The raw data table takes ball 1 from before the first '#'.
    EXPECT_NE(record.ballText.bytes().find('#'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(AllSlots, BundledFile, ::testing::Range(0, kSlotCount));

TEST(BundledFiles, EveryRunWritesTheSameBytes)
{
    // The build wrote the files in a process of its own; writing them again
    // here must give identical bytes.
    const testing::ScratchDir scratch("quendral-generator");
    const std::filesystem::path& directory = scratch.path();
    std::string failedPath;
    ASSERT_TRUE(generator::WriteBundledDataFiles(directory, failedPath)) << failedPath;
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_EQ(ReadBytes(directory / DataFileName(slot)), ReadBytes(DataFilePath(slot)))
            << DataFileName(slot);
}

TEST(BundledFiles, WritingIntoAMissingDirectoryFails)
{
    std::string failedPath;
    EXPECT_FALSE(generator::WriteBundledDataFiles("/nonexistent/quendral", failedPath));
    EXPECT_NE(failedPath.find("VelocityData00.txt"), std::string::npos);
}

TEST(BundledFiles, OneBallFilesKeepTheWholeBallTextCollisionsBothBalls)
{
    const auto pendulum = LoadSlot(4);
    ASSERT_TRUE(pendulum.loaded);
    EXPECT_EQ(pendulum.lines[8], GbkText::FromUtf8("实验球:钢球#").bytes());
    EXPECT_EQ(pendulum.record.pendulumLength, 50000);

    const auto collision = LoadSlot(13);
    ASSERT_TRUE(collision.loaded);
    EXPECT_EQ(collision.record.ballText, GbkText::FromUtf8("钢球#铝球"));
    EXPECT_GT(collision.record.ballMass1, collision.record.ballMass2);
}

} // namespace
} // namespace quendral
