#include "ReadFixture.h"
#include "ScratchDir.h"
#include "TableFixtures.h"

#include "core/data/DataFile.h"
#include "core/table/RawDataExport.h"
#include "core/table/RawDataText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quendral {
namespace {

namespace fs = std::filesystem;
using testing::Gbk;
using testing::ReadFixture;

// Copies each line of the DataLines view into an owned string, so a test can index lines and
// compare them with Gbk(...).bytes() or with plain literals.
std::vector<std::string> Lines(const std::string& bytes)
{
    const DataLines split = SplitLines(bytes);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < split.size(); ++i)
        lines.emplace_back(split[i]);
    return lines;
}

// Whole-file comparison: each record, with its GBK path, must format to exactly the fixture's
// bytes, including the path written as given on the first line.
TEST(FormatRawDataFile, MatchesTheExpectedFiles)
{
    const struct {
        const char* fixture;
        ExperimentRecord record;
        const char* path;
    } cases[] = {
        {"one_ball.csv", testing::OneBallRecord(), "/tmp/实验/一球.csv"},
        {"momentum.csv", testing::MomentumRecord(), "D:\\数据\\碰撞.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(FormatRawDataFile(c.record, Gbk(c.path)),
                  ReadFixture(QUENDRAL_TABLE_TEST_DATA, c.fixture));
    }
}

TEST(FormatRawDataFile, HeaderFromTheDialogCopySamplesFromTheRecord)
{
    // The table's copy decides the layout; the record only gives the samples.
    const ExperimentRecord samples = testing::MomentumRecord();
    // The header starts as a copy of the record, but the school changed here is the one written,
    // so the header overrides the record's own header fields.
    RecordHeader header = RecordHeader(samples);
    header.school = Gbk("别的学校");
    std::vector<std::string> lines = Lines(FormatRawDataFile(header, samples, Gbk("x.csv")));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], Gbk("数据文件:x.csv").bytes());
    EXPECT_EQ(lines[1], Gbk("学校:别的学校").bytes());
    EXPECT_EQ(lines[14], "1,0.000000,0.500000,0.000000");

    // Only the name changes, yet the layout drops to three columns while 16 lines remain: the
    // experiment name in the header picks the layout, even though the samples still carry disp2.
    header.experimentName = KindName(ExperimentKind::OtherExperiment);
    lines = Lines(FormatRawDataFile(header, samples, Gbk("x.csv")));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[13], Gbk("序号,时间(秒),位移(米)").bytes());
    EXPECT_EQ(lines[15], "2,0.001000,0.499000");
}

// Printf directives in texts must come out unchanged, and invalid GBK bytes (\xff\x80) must pass
// through raw rather than be replaced.
TEST(FormatRawDataFile, TextsAreWrittenAsTheyAreNeverAsFormats)
{
    ExperimentRecord record = testing::OneBallRecord();
    record.school = Gbk("100%中学%s%n%d");
    record.ballText = Gbk("%x球#%s");
    record.testTime = GbkText(std::string("\xff\x80 raw", 6));
    const std::vector<std::string> lines = Lines(FormatRawDataFile(record, Gbk("%s.csv")));
    EXPECT_EQ(lines[0], Gbk("数据文件:%s.csv").bytes());
    EXPECT_EQ(lines[1], Gbk("学校:100%中学%s%n%d").bytes());
    EXPECT_EQ(lines[6], Gbk("实验时间:").bytes() + std::string("\xff\x80 raw", 6));
    // A one-ball record writes only the part before the first '#', so "%x球#%s" gives "%x球".
    EXPECT_EQ(lines[8], Gbk("实验球:%x球").bytes());
}

// One-ball records write the part before the first '#' (empty when there is none), and momentum
// records write the whole text; "甲#乙#丙" gives "甲" and "甲#乙#丙" respectively.
TEST(FormatRawDataFile, BallLineAndParameters)
{
    const struct {
        const char* ballText;
        bool momentum;
        const char* ballLine;
    } cases[] = {
        {"钢球#铝球", false, "实验球:钢球"}, {"钢球", false, "实验球:"},
        {"钢球", true, "实验球:钢球"},       {"甲#乙#丙", true, "实验球:甲#乙#丙"},
        {"甲#乙#丙", false, "实验球:甲"},    {"", false, "实验球:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ballText);
        ExperimentRecord record = c.momentum ? testing::MomentumRecord() : testing::OneBallRecord();
        record.ballText = Gbk(c.ballText);
        const std::vector<std::string> lines = Lines(FormatRawDataFile(record, Gbk("a.csv")));
        EXPECT_EQ(lines[8], Gbk(c.ballLine).bytes());
    }
}

// Integers are written as they are, including -5 and INT_MAX. The angle 1.0e-9 appears as
// 0.00100000, scaled by a million with eight decimals. %f writes 1.0e7 as 10000000.000000 and
// rounds -0.0000004 to -0.000000, keeping the sign.
TEST(FormatRawDataFile, NumbersAsTheCLibraryFormatsThem)
{
    ExperimentRecord record = testing::OneBallRecord();
    record.ballDiameter1 = -5;
    record.ballMass1 = 2147483647;
    record.pendulumLength = 123456;
    record.railAngle = 1.0e-9;
    record.sampleCount = 1;
    record.time = {1.0e7};
    record.disp1 = {-0.0000004};
    const std::vector<std::string> lines = Lines(FormatRawDataFile(record, Gbk("a.csv")));
    // 14 header lines plus the single sample.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[9], Gbk("实验球参数(直径(丝)/重量(克/100)):-5/2147483647").bytes());
    EXPECT_EQ(lines[10],
              Gbk("实验参数(摆线长(丝)/导轨倾角(弧度/1000000)):123456/0.00100000").bytes());
    EXPECT_EQ(lines[11], Gbk("采集数据数量:1").bytes());
    EXPECT_EQ(lines[14], "1,10000000.000000,-0.000000");
}

// The count line is sampleCount clamped to the series length and to zero, and the file has 14 +
// count lines. For example, 5 with two samples gives 2 and 16 lines, and -3 gives 0 and 14 lines.
TEST(FormatRawDataFile, CountNeverExceedsTheSeries)
{
    const struct {
        int sampleCount;
        size_t disp2Size;
        const char* countLine;
        size_t lineCount;
    } cases[] = {
        {2, 2, "采集数据数量:2", 16}, {5, 2, "采集数据数量:2", 16},  {2, 1, "采集数据数量:1", 15},
        {0, 2, "采集数据数量:0", 14}, {-3, 2, "采集数据数量:0", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sampleCount);
        ExperimentRecord record = testing::MomentumRecord();
        record.sampleCount = c.sampleCount;
        // Only disp2 is shortened; since the momentum layout needs it, a disp2 of size 1 limits
        // the count to 1.
        record.disp2.resize(c.disp2Size);
        const std::vector<std::string> lines = Lines(FormatRawDataFile(record, Gbk("a.csv")));
        EXPECT_EQ(lines[11], Gbk(c.countLine).bytes());
        EXPECT_EQ(lines.size(), c.lineCount);
    }
}

// A long record goes out in pieces; no line may be lost, doubled or split
// wrongly where one piece ends, and a refused piece stops the writing.
TEST(WriteRawDataFile, PiecesJoinToEveryLineOfALongRecord)
{
    ExperimentRecord record = testing::MomentumRecord();
    // At roughly thirty bytes per sample line, 20000 samples come to several hundred KiB, which is
    // enough for more than three pieces.
    const int count = 20000; // several pieces of 64 KiB
    record.sampleCount = count;
    record.time.clear();
    record.disp1.clear();
    record.disp2.clear();
    for (int i = 0; i < count; ++i) {
        record.time.push_back(i * 0.00125);
        record.disp1.push_back(0.5 - i * 1.0e-5);
        record.disp2.push_back(i * 3.3e-6);
    }
    std::vector<std::string> pieces;
    ASSERT_TRUE(WriteRawDataFile(RecordHeader(record), record, Gbk("a.csv"),
                                 [&pieces](std::string_view piece) {
                                     pieces.emplace_back(piece);
                                     return true;
                                 }));
    // More than three pieces proves the output was split, so piece boundaries fall inside the
    // sample lines being checked.
    ASSERT_GT(pieces.size(), 3u);
    std::string joined;
    for (const std::string& piece : pieces)
        joined += piece;
    const std::vector<std::string> lines = Lines(joined);
    // No line is lost or doubled across pieces: exactly 14 header lines plus one per sample.
    ASSERT_EQ(lines.size(), 14u + count);
    for (int i = 0; i < count; ++i) {
        char expected[96];
        // The expected line comes from the same "%d,%f,%f,%f" through snprintf, so each sample
        // must match C library formatting; 96 bytes holds four such fields.
        std::snprintf(expected, sizeof expected, "%d,%f,%f,%f", i + 1, record.time[i],
                      record.disp1[i], record.disp2[i]);
        ASSERT_EQ(lines[14 + i], expected) << "sample " << i;
    }

    // The sink accepts the first piece and refuses the second; the write must return false and
    // make no third call.
    int calls = 0;
    EXPECT_FALSE(WriteRawDataFile(RecordHeader(record), record, Gbk("a.csv"),
                                  [&calls](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

// Scrambled with the program's key, an export is a data file that loads back
// to the record it was written from.
TEST(FormatRawDataFile, ScrambledExportLoadsBackToTheSameRecord)
{
    const testing::ScratchDir dir("quendral-table-roundtrip");
    for (const ExperimentRecord& original : {testing::OneBallRecord(), testing::MomentumRecord()}) {
        SCOPED_TRACE(ToUtf8(original.experimentName));
        std::string bytes = FormatRawDataFile(original, Gbk("VelocityData00.txt"));
        // The loader reads scrambled files, so the export is scrambled before being written, as a
        // real data file would be.
        ScrambleBytes(bytes);
        const fs::path path = dir / "VelocityData00.txt";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

        DataLines lines;
        ASSERT_EQ(LoadDataFile(path, lines), LoadStatus::Loaded);
        ASSERT_TRUE(IsAcceptedDataFile(lines));
        ExperimentRecord loaded;
        // A one-ball export carries no ball 2, so these start at the original's values and the
        // ball-2 checks below hold for both kinds.
        loaded.ballDiameter2 = original.ballDiameter2;
        loaded.ballMass2 = original.ballMass2;
        SeriesRange velocity, acceleration;
        ParseDataFile(lines, loaded, velocity, acceleration);

        EXPECT_EQ(loaded.school, original.school);
        EXPECT_EQ(loaded.className, original.className);
        EXPECT_EQ(loaded.teacher, original.teacher);
        EXPECT_EQ(loaded.students, original.students);
        EXPECT_EQ(loaded.testDate, original.testDate);
        EXPECT_EQ(loaded.testTime, original.testTime);
        EXPECT_EQ(loaded.experimentName, original.experimentName);
        const bool momentum = IsMomentum(original);
        // A one-ball export keeps only the text before the first '#', so that is what loads back.
        EXPECT_EQ(loaded.ballText,
                  momentum ? original.ballText : SplitBallText(original.ballText).ball1);
        EXPECT_EQ(loaded.ballDiameter1, original.ballDiameter1);
        EXPECT_EQ(loaded.ballMass1, original.ballMass1);
        EXPECT_EQ(loaded.ballDiameter2, original.ballDiameter2);
        EXPECT_EQ(loaded.ballMass2, original.ballMass2);
        EXPECT_EQ(loaded.pendulumLength, original.pendulumLength);
        EXPECT_DOUBLE_EQ(loaded.railAngle, original.railAngle);
        EXPECT_EQ(loaded.sampleCount, original.sampleCount);
        EXPECT_EQ(loaded.time, original.time);
        // The six decimals of "%f" keep these displacements exactly.
        std::vector<double> disp1 = original.disp1;
        // The one-ball fixture's last displacement, -0.0123456789, is written with six decimals as
        // -0.012346, so that rounded value is what loads back; the others have at most six
        // decimals.
        if (!momentum)
            disp1.back() = -0.012346;
        EXPECT_EQ(loaded.disp1, disp1);
        // disp2 is compared only for momentum, because a one-ball export does not write it.
        if (momentum) {
            EXPECT_EQ(loaded.disp2, original.disp2);
        }
    }
}

} // namespace
} // namespace quendral
