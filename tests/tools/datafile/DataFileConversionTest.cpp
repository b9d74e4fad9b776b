#include "DataFileConversion.h"
#include "ScratchDir.h"

#include "core/data/DataFile.h"
#include "core/data/ExperimentKind.h"
#include "core/data/ExperimentLoad.h"
#include "core/data/GbkText.h"
#include "core/files/FilePath.h"

#include "core/import/LowestOrigin.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

namespace quendral::datafile {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Scrambled(std::string bytes)
{
    ScrambleBytes(bytes);
    return bytes;
}

class DataFileConversionTest : public ::testing::Test {
protected:
    // A short plain data file, GBK with CR LF, its last line unterminated.
    const std::string m_plain = GbkText::FromUtf8("数据文件:VelocityData04.txt\r\n"
                                                  "学校:青石县实验中学\r\n"
                                                  "采集数据数量:1\r\n\r\n"
                                                  "序号,时间(秒),位移(米)\r\n"
                                                  "1,0.000000,0.651500")
                                    .bytes();
    testing::ScratchDir m_scratch{"quendral-datafile"};
    const fs::path m_dir = m_scratch.path();
};

TEST_F(DataFileConversionTest, DecodeAndEncodeAreInverse)
{
    // Byte for byte, so the CR LF line ends stay; a folder with a Chinese name
    // works as any other.
    for (const char* folder : {"", "实验数据"}) {
        SCOPED_TRACE(folder);
        const fs::path dir = m_dir / PathFromUtf8(folder);
        fs::create_directories(dir);
        WriteBytes(dir / "stored.txt", Scrambled(m_plain));
        ASSERT_EQ(ConvertDataFile(Conversion::Decode, dir / "stored.txt", dir / "plain.txt").result,
                  ConversionResult::Done);
        EXPECT_EQ(ReadBytes(dir / "plain.txt"), m_plain);

        ASSERT_EQ(ConvertDataFile(Conversion::Encode, dir / "plain.txt", dir / "again.txt").result,
                  ConversionResult::Done);
        EXPECT_EQ(ReadBytes(dir / "again.txt"), ReadBytes(dir / "stored.txt"));

        // The program loads what encode wrote.
        DataLines lines;
        ASSERT_EQ(LoadDataFile(dir / "again.txt", lines), LoadStatus::Loaded);
        EXPECT_TRUE(IsAcceptedDataFile(lines));
        EXPECT_EQ(std::string(lines[1]), GbkText::FromUtf8("学校:青石县实验中学").bytes());
    }
}

TEST_F(DataFileConversionTest, ConvertsInPlace)
{
    WriteBytes(m_dir / "file.txt", Scrambled(m_plain));
    ASSERT_EQ(ConvertDataFile(Conversion::Decode, m_dir / "file.txt", m_dir / "file.txt").result,
              ConversionResult::Done);
    EXPECT_EQ(ReadBytes(m_dir / "file.txt"), m_plain);
}

TEST_F(DataFileConversionTest, RefusesInputsInTheWrongFormAndWritesNothing)
{
    struct Case {
        const char* name;
        Conversion conversion;
        std::optional<std::string> input; // none: no input file at all
        fs::path output;
        ConversionResult expected;
    };
    const Case cases[] = {
        {"decoding a plain file", Conversion::Decode, m_plain, m_dir / "out.txt",
         ConversionResult::NotStoredFile},
        {"encoding a stored file", Conversion::Encode, Scrambled(m_plain), m_dir / "out.txt",
         ConversionResult::NotPlainFile},
        {"decoding another file", Conversion::Decode, "hello", m_dir / "out.txt",
         ConversionResult::NotStoredFile},
        {"encoding an empty file", Conversion::Encode, "", m_dir / "out.txt",
         ConversionResult::NotPlainFile},
        {"a missing input", Conversion::Encode, std::nullopt, m_dir / "out.txt",
         ConversionResult::Unreadable},
        {"writing into a missing directory", Conversion::Decode, Scrambled(m_plain),
         m_dir / "missing" / "out.txt", ConversionResult::Unwritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m_dir / "in.txt");
        if (c.input)
            WriteBytes(m_dir / "in.txt", *c.input);
        EXPECT_EQ(ConvertDataFile(c.conversion, m_dir / "in.txt", c.output).result, c.expected);
        EXPECT_FALSE(fs::exists(c.output));
        if (c.input) {
            EXPECT_EQ(ReadBytes(m_dir / "in.txt"), *c.input);
        }
    }
}

TEST_F(DataFileConversionTest, ImportWritesAStoredDataFileTheProgramLoads)
{
    WriteBytes(m_dir / "fall.csv", "t (ms);x (cm)\n0;10\n20;10,196\n40;10,784\n");
    ImportOptions options;
    options.kind = ExperimentKind::FreeFall;
    options.massGrams1 = 32.6;
    ASSERT_EQ(ImportCsvFile(m_dir / "fall.csv", options, m_dir / "fall.txt").result,
              ConversionResult::Done);

    const LoadResult loaded = LoadExperiment(m_dir / "fall.txt");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    const ExperimentRecord& record = loaded.experiment.record;
    EXPECT_EQ(record.experimentName, KindName(ExperimentKind::FreeFall));
    EXPECT_EQ(record.ballMass1, 3260);
    ASSERT_EQ(record.sampleCount, 3);
    EXPECT_DOUBLE_EQ(record.time[2], 0.04);
    EXPECT_DOUBLE_EQ(record.disp1[1], 0.10196);

    // Columns chosen by the user, and rows with gaps left out and counted.
    WriteBytes(m_dir / "track.csv", "t,x,y\n0,1,0.5\n0.04,,0.6\n0.08,1,NaN\n0.12,1,0.8\n");
    options.positionColumn = "y";
    const ImportOutcome outcome = ImportCsvFile(m_dir / "track.csv", options, m_dir / "track.txt");
    ASSERT_EQ(outcome.result, ConversionResult::Done);
    EXPECT_EQ(outcome.rowsLeftOut, 1u);
    const LoadResult track = LoadExperiment(m_dir / "track.txt");
    ASSERT_EQ(track.status, LoadStatus::Loaded);
    EXPECT_EQ(track.experiment.record.sampleCount, 3);
    EXPECT_DOUBLE_EQ(track.experiment.record.disp1[1], 0.6);
}

TEST_F(DataFileConversionTest, ImportOfATableBelowZeroMovesTheOriginAndSaysSo)
{
    WriteBytes(m_dir / "swing.csv", "t,x\n0,0.2\n0.5,-0.3\n1,0.1\n");
    ImportOptions options;
    options.kind = ExperimentKind::Pendulum;
    const ImportOutcome outcome = ImportCsvFile(m_dir / "swing.csv", options, m_dir / "swing.txt");
    ASSERT_EQ(outcome.result, ConversionResult::Done);
    EXPECT_EQ(outcome.notice, OriginMovedText(0.3));
    const LoadResult loaded = LoadExperiment(m_dir / "swing.txt");
    ASSERT_EQ(loaded.status, LoadStatus::Loaded);
    EXPECT_NEAR(loaded.experiment.record.disp1[0], 0.5, 1e-9);
    EXPECT_NEAR(loaded.experiment.record.disp1[1], 0.0, 1e-9);
}

TEST_F(DataFileConversionTest, ImportRefusalsWriteNothing)
{
    const struct {
        const char* name;
        std::optional<std::string> input; // none: no input file at all
        ConversionResult expected;
        size_t line;
    } cases[] = {
        {"no numbers", "t,x\n", ConversionResult::Refused, 0},
        {"times going back", "0,1\n2,1\n1,1\n", ConversionResult::Refused, 3},
        {"a missing input", std::nullopt, ConversionResult::Unreadable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m_dir / "in.csv");
        if (c.input)
            WriteBytes(m_dir / "in.csv", *c.input);
        const ImportOutcome outcome = ImportCsvFile(m_dir / "in.csv", {}, m_dir / "out.txt");
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(outcome.refusal.line, c.line);
        EXPECT_FALSE(fs::exists(m_dir / "out.txt"));
    }
}

#ifdef __linux__
// Inputs that are no regular file, or larger than any recording, are refused
// before a byte is read: a folder, a pipe and an endless device never end a
// read, and a huge file would only exhaust memory. Nothing is written.
TEST_F(DataFileConversionTest, InputsThatAreNoFileOrTooLargeAreRefusedUnread)
{
    fs::create_directory(m_dir / "folder");
    ASSERT_EQ(mkfifo((m_dir / "pipe").c_str(), 0600), 0);
    {
        std::ofstream large(m_dir / "large.csv", std::ios::binary);
    }
    fs::resize_file(m_dir / "large.csv", (std::uintmax_t{1} << 30) + 1); // sparse
    const struct {
        const char* name;
        fs::path input;
        FileReadStatus read;
    } cases[] = {
        {"folder", m_dir / "folder", FileReadStatus::NotAFile},
        {"pipe", m_dir / "pipe", FileReadStatus::NotAFile},
        {"endless device", "/dev/zero", FileReadStatus::NotAFile},
        {"over 1 GiB", m_dir / "large.csv", FileReadStatus::TooLarge},
        {"missing", m_dir / "absent.csv", FileReadStatus::Missing},
    };
    const fs::path output = m_dir / "out.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Conversion conversion : {Conversion::Decode, Conversion::Encode}) {
            const ConversionOutcome outcome = ConvertDataFile(conversion, c.input, output);
            EXPECT_EQ(outcome.result, ConversionResult::Unreadable);
            EXPECT_EQ(outcome.read, c.read);
        }
        const ImportOutcome imported = ImportCsvFile(c.input, {}, output);
        EXPECT_EQ(imported.result, ConversionResult::Unreadable);
        EXPECT_EQ(imported.read, c.read);
        EXPECT_FALSE(fs::exists(output));
    }
}
#endif

TEST(ImportArguments, OptionsAndPaths)
{
    const auto parsed = ParseImportArguments(
        {"--kind", "单摆运动实验", "--mass=32.6", "--diameter", "20", "--mass2", "11.5",
         "--diameter2", "19.99", "--length", "1000", "--angle=-2.5", "--time", "Time (s)",
         "--position=3", "--position2", "x2", "in.csv", "out.txt"});
    ASSERT_TRUE(std::holds_alternative<ImportCommand>(parsed)) << std::get<std::string>(parsed);
    const ImportCommand& command = std::get<ImportCommand>(parsed);
    EXPECT_EQ(command.options.kind, ExperimentKind::Pendulum);
    EXPECT_EQ(command.options.massGrams1, 32.6);
    EXPECT_EQ(command.options.diameterMm1, 20.0);
    EXPECT_EQ(command.options.massGrams2, 11.5);
    EXPECT_EQ(command.options.diameterMm2, 19.99);
    EXPECT_EQ(command.options.lengthMm, 1000.0);
    EXPECT_EQ(command.options.angleDegrees, -2.5);
    EXPECT_EQ(command.options.timeColumn, "Time (s)");
    EXPECT_EQ(command.options.positionColumn, "3");
    EXPECT_EQ(command.options.position2Column, "x2");
    EXPECT_EQ(command.input, fs::path("in.csv"));
    EXPECT_EQ(command.output, fs::path("out.txt"));

    const struct {
        std::vector<std::string> args;
        const char* error;
    } wrong[] = {
        {{"in.csv"}, "两个路径"},
        {{"a", "b", "c"}, "两个路径"},
        {{"--kind", "单摆x", "in.csv", "out.txt"}, "未知的实验项目"},
        {{"--mass", "viel", "in.csv", "out.txt"}, "不是数"},
        {{"--mass=nan", "in.csv", "out.txt"}, "不是数"},
        {{"--weight", "3", "in.csv", "out.txt"}, "未知的选项"},
        {{"in.csv", "out.txt", "--angle"}, "缺少取值"},
        {{"--position=", "in.csv", "out.txt"}, "缺少取值"},
    };
    for (const auto& c : wrong) {
        const auto result = ParseImportArguments(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.error;
        EXPECT_NE(std::get<std::string>(result).find(c.error), std::string::npos)
            << std::get<std::string>(result);
    }
}

} // namespace
} // namespace quendral::datafile
