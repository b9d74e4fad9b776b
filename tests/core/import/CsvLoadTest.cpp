/*
 * Checks that an imported record, or a CSV table loaded through LoadCsvExperiment, gives exactly
 * the experiment that the same record would give if written as a raw data file and read back.
 * ThroughDataFileText builds that reference: it moves the origin, formats the record as data-file
 * text, splits the text into lines and loads them against a previous experiment.
 * ExpectSameExperiment then compares the status, the declared sample count, every header field,
 * each series element by element, and the velocity and acceleration ranges. The first test runs
 * four made-up records through both paths. The second starts from table bytes and also checks the
 * notice about the moved origin.
 */
#include "core/import/CsvLoad.h"

#include "TestRecords.h"
#include "core/data/DataFile.h"
#include "core/import/LowestOrigin.h"
#include "core/table/RawDataExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quendral {
namespace {

// The experiment a record gives when stored as a data file and loaded.
LoadResult ThroughDataFileText(ExperimentRecord record, const LoadedExperiment& previous)
{
    // The record is taken by value, so moving its origin here changes only this copy. The
    // reference therefore holds the same shifted displacements that the direct load is expected to
    // report.
    MoveOriginToLowestPosition(record);
    // Loading against `previous` lets the reference pick up what the data-file text does not
    // carry, such as ball 2 and the ranges, from the earlier experiment, just as the direct path
    // may.
    return LoadExperimentLines(SplitLines(FormatRawDataFile(record, GbkText("t.txt"))), previous);
}

void ExpectSameSeries(const std::vector<double>& direct, const std::vector<double>& stored,
                      const char* name)
{
    // ASSERT ends only this helper on a size mismatch, so the loop below never indexes past the
    // shorter series.
    ASSERT_EQ(direct.size(), stored.size()) << name;
    // ASSERT_EQ on doubles demands bit-for-bit equality, not nearness. The first differing element
    // stops the comparison, and the message names its series and index.
    for (std::size_t i = 0; i < direct.size(); ++i)
        ASSERT_EQ(direct[i], stored[i]) << name << "[" << i << "]";
}

void ExpectSameExperiment(const LoadResult& direct, const LoadResult& stored)
{
    EXPECT_EQ(direct.status, stored.status);
    EXPECT_EQ(direct.declaredSamples, stored.declaredSamples);
    const ExperimentRecord& a = direct.experiment.record;
    const ExperimentRecord& b = stored.experiment.record;
    EXPECT_EQ(a.school, b.school);
    EXPECT_EQ(a.className, b.className);
    EXPECT_EQ(a.teacher, b.teacher);
    EXPECT_EQ(a.students, b.students);
    EXPECT_EQ(a.testDate, b.testDate);
    EXPECT_EQ(a.testTime, b.testTime);
    EXPECT_EQ(a.experimentName, b.experimentName);
    EXPECT_EQ(a.ballText, b.ballText);
    EXPECT_EQ(a.ballDiameter1, b.ballDiameter1);
    EXPECT_EQ(a.ballDiameter2, b.ballDiameter2);
    EXPECT_EQ(a.ballMass1, b.ballMass1);
    EXPECT_EQ(a.ballMass2, b.ballMass2);
    EXPECT_EQ(a.pendulumLength, b.pendulumLength);
    EXPECT_EQ(a.railAngle, b.railAngle);
    EXPECT_EQ(a.sampleCount, b.sampleCount);
    EXPECT_EQ(a.halfCount, b.halfCount);
    EXPECT_EQ(a.dispSpan, b.dispSpan);
    // Whole vectors are compared, not just the first sampleCount entries, so any extra trailing
    // values must match too.
    ExpectSameSeries(a.time, b.time, "time");
    ExpectSameSeries(a.disp1, b.disp1, "disp1");
    ExpectSameSeries(a.disp2, b.disp2, "disp2");
    ExpectSameSeries(a.vel1, b.vel1, "vel1");
    ExpectSameSeries(a.vel2, b.vel2, "vel2");
    ExpectSameSeries(a.acc1, b.acc1, "acc1");
    ExpectSameSeries(a.acc2, b.acc2, "acc2");
    EXPECT_EQ(direct.experiment.velocityRange.seriesMax, stored.experiment.velocityRange.seriesMax);
    EXPECT_EQ(direct.experiment.velocityRange.seriesMin, stored.experiment.velocityRange.seriesMin);
    EXPECT_EQ(direct.experiment.accelerRange.seriesMax, stored.experiment.accelerRange.seriesMax);
    EXPECT_EQ(direct.experiment.accelerRange.seriesMin, stored.experiment.accelerRange.seriesMin);
}

// An imported record becomes the experiment its data file would load as,
// to the last bit: values rounded as "%f" writes them (halves of a
// microsecond included), a one-ball text cut at '#', ball 2 and the ranges
// carried over from before, a moved origin.
TEST(LoadImportedRecord, GivesWhatItsDataFileLoadsAs)
{
    LoadedExperiment previous;
    // These values differ from the 999 and 888 that every case sets, so ball-2 values carried over
    // from `previous` can be told apart from the record's own.
    previous.record.ballDiameter2 = 1234;
    previous.record.ballMass2 = 5678;
    previous.record.dispSpan = 0.75;
    previous.velocityRange = {3.5, -2.25};
    previous.accelerRange = {9.5, -9.5};

    // Wherever the sine is zero, the 0.0000005 offset puts the value exactly on a half of the
    // sixth decimal that "%f" writes. This checks that the direct path rounds halves the same way
    // the file text does.
    const auto wavy = [](double t) { return 1.234567891 * std::sin(7.3 * t) + 0.0000005; };
    const auto other = [](double t) { return 0.3 - 0.1234565 * t; };
    struct Case {
        const char* name;
        ExperimentRecord record;
    };
    // The names say whether the one-ball series goes below zero, which decides whether the origin
    // moves. "collision" has two balls, and "one sample" is the smallest record.
    std::vector<Case> cases = {
        {"one ball below zero", testing::MakeRecord("自由落体运动实验", 40, 0.0333333, wavy)},
        {"one ball above zero",
         testing::MakeRecord("单摆运动实验", 12, 0.0000015, other, {}, 0.0000025)},
        {"collision", testing::MakeRecord("动量守恒定律实验", 30, 0.02, wavy, other)},
        {"one sample", testing::MakeRecord("其他实验", 1, 0.01, other)},
    };
    for (Case& c : cases) {
        // Every case shares header text with a space, a colon and a '#'. The data-file text must
        // carry these characters through, or, for one-ball text, cut at the '#'.
        c.record.school = GbkText::FromUtf8("第一中学");
        c.record.students = GbkText::FromUtf8("张三 李四: 王五");
        c.record.ballText = GbkText::FromUtf8("钢球#木球");
        c.record.ballDiameter1 = 1950;
        c.record.ballMass1 = 3250;
        // Ball-2 values are set even on one-ball records, so the comparison shows whether they
        // survive or are replaced from `previous`.
        c.record.ballDiameter2 = 999;
        c.record.ballMass2 = 888;
        c.record.pendulumLength = 81234;
        c.record.railAngle = 0.21816615649929116; // 12.5°
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameExperiment(LoadImportedRecord(c.record, previous),
                             ThroughDataFileText(c.record, previous));
    }
}

// A table read from its bytes, through the whole load, with the notice of
// its moved origin.
TEST(LoadCsvExperiment, TableLoadsAsItsDataFileWould)
{
    // Times are in ms and positions in cm. The lowest position is -1.5 cm, which is -0.015 m, so
    // the origin moves by 0.015. The last position, 2.00000049 cm, becomes 0.0200000049 + 0.015 =
    // 0.0350000049 m.
    const std::string table = "t (ms),x (cm)\n0,-1.5\n16.6667,-1.25\n33.3333,0.5\n50,2.00000049\n";
    ImportOptions options;
    options.kind = ExperimentKind::FreeFall;
    auto loaded = LoadCsvExperiment(table, options);
    ASSERT_TRUE(std::holds_alternative<LoadResult>(loaded));
    const auto imported = ImportCsv(table, options);
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(imported));
    // ImportCsv gives the record before any origin move. The reference loads it with an empty
    // previous experiment, as the direct load has none.
    const LoadResult expected = ThroughDataFileText(std::get<ExperimentRecord>(imported), {});
    ExpectSameExperiment(std::get<LoadResult>(loaded), expected);
    EXPECT_EQ(std::get<LoadResult>(loaded).notice, OriginMovedText(0.015));
    // 0.0350000049 m written with six decimals is 0.035000, so the loaded value is exactly 0.035.
    EXPECT_EQ(std::get<LoadResult>(loaded).experiment.record.disp1[3], 0.035);
}

} // namespace
} // namespace quendral
