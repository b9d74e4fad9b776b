/*
 * Exercises the data-file layer from raw bytes to a parsed record: line splitting, header keys and
 * values, separated fields, locale-independent number parsing, ParseDataFile, XOR scrambling on
 * disk, loading with its status codes, and memory use on oversized input. GbkLines and
 * OneBallLines build a file's lines as GBK bytes in the layout the parser reads. Joined turns
 * those lines into DataLines through SplitLines, and Parse hands them to ParseDataFile. The
 * DataFileOnDisk fixture writes raw bytes into a scratch directory and counts its entries, so
 * tests can show that nothing extra is left behind. StoredFile produces the CRLF, scrambled form
 * the program stores.
 */
#include "core/data/DataFile.h"
#include "AllocationMeter.h"
#include "ScratchDir.h"
#include "core/data/ExperimentKind.h"
#include "core/data/ExperimentLoad.h"
#include "core/data/PrintfText.h"
#include "core/files/FilePath.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace quendral {
namespace {

namespace fs = std::filesystem;

// Converts each UTF-8 literal to the GBK bytes a data file holds, so header keys compare byte for
// byte with what the parser looks for.
std::vector<std::string> GbkLines(std::initializer_list<const char*> utf8Lines)
{
    std::vector<std::string> lines;
    for (const char* line : utf8Lines)
        lines.push_back(GbkText::FromUtf8(line).bytes());
    return lines;
}

// A one-ball record laid out as the program writes data files.
std::vector<std::string> OneBallLines(const char* name, const char* count,
                                      std::initializer_list<const char*> samples)
{
    // Fourteen entries, indices 0 to 13: the key line, the header fields, the ball and parameter
    // lines at 8 to 10 and the column titles at 13. The empty entries at 7 and 11 are placeholders
    // filled below, so samples start at index 14.
    std::vector<std::string> lines = GbkLines({
        "数据文件:VelocityData",
        "学校:一中:高一",
        "班级:高一(3)班",
        "指导教师:王老师",
        "实验同学:李明",
        "实验日期:2026-12-01",
        "实验时间:10:30",
        "",
        "实验球:钢球#铝球",
        "实验球参数(直径(丝)/重量(克/100)):2500/6400",
        "实验参数(摆线长(丝)/导轨倾角(弧度/1000000)):100000/523599.00000000",
        "",
        "",
        "序号,时间(秒),位移(米)",
    });
    // Index 7 carries the experiment name, which decides the kind (the pendulum name gives
    // ExperimentKind::Pendulum). Index 11 carries the declared sample count, kept as text so tests
    // can pass negative or huge counts.
    lines[7] = GbkText::FromUtf8(std::string("实验项目:") + name).bytes();
    lines[11] = GbkText::FromUtf8(std::string("采集数据数量:") + count).bytes();
    // Samples are appended unconverted and unchecked; tests may give more or fewer lines than the
    // declared count.
    for (const char* sample : samples)
        lines.emplace_back(sample);
    return lines;
}

// Everything one ParseDataFile call fills: the record plus the velocity and acceleration ranges it
// takes as out-parameters.
struct Loaded {
    ExperimentRecord record;
    SeriesRange velocity;
    SeriesRange acceleration;
};

// The lines as a file holds them, each ended by LF.
DataLines Joined(const std::vector<std::string>& lines)
{
    // Every line gets an LF, the last one included. SplitLines starts no line after a final
    // terminator, so the result has as many lines as the input, except that an empty input still
    // gives one empty line.
    std::string plain;
    for (const std::string& line : lines)
        plain += line + "\n";
    return SplitLines(std::move(plain));
}

// Copies each line into its own std::string, so whole files compare with EXPECT_EQ and print on
// failure.
std::vector<std::string> Copied(const DataLines& lines)
{
    std::vector<std::string> copies;
    for (std::size_t i = 0; i < lines.size(); ++i)
        copies.emplace_back(lines[i]);
    return copies;
}

// Parses into a default Loaded, so fields the file does not set keep their defaults; carry-over
// tests call ParseDataFile on a used record instead.
Loaded Parse(const std::vector<std::string>& lines)
{
    Loaded loaded;
    ParseDataFile(Joined(lines), loaded.record, loaded.velocity, loaded.acceleration);
    return loaded;
}

TEST(FieldOf, FieldsBetweenSeparators)
{
    const struct {
        std::string_view text;
        std::size_t index;
        std::string_view field;
    } cases[] = {
        {"", 0, ""},      {"", 3, ""},
        {"a", 0, "a"},    {"a", 1, ""},
        {"a,b", 1, "b"},  {",a,,", 0, ""},
        {",a,,", 1, "a"}, {",a,,", 3, ""},
        {",a,,", 4, ""},  {"2500/6400/3000/7000", 3, "7000"},
    };
    for (const auto& c : cases) {
        // Each case takes '/' as its separator when its text contains one, else ','. Fields count
        // from 0, so ",a,," has four fields "", "a", "", "", and an index past the last gives an
        // empty field, as any index into "" does.
        const char separator = c.text.find('/') != std::string_view::npos ? '/' : ',';
        EXPECT_EQ(FieldOf(c.text, separator, c.index), c.field) << c.text << " #" << c.index;
    }
}

TEST(HeaderLine, KeyAndValueAtFirstColon)
{
    // Only the first colon splits key from value, so the value keeps its second colon. Without any
    // colon the whole line is the value and the key is empty.
    const std::string line = GbkText::FromUtf8("学校:一中:高一").bytes();
    EXPECT_EQ(HeaderValue(line), GbkText::FromUtf8("一中:高一").bytes());
    EXPECT_EQ(HeaderKey(line), GbkText::FromUtf8("学校").bytes());
    EXPECT_EQ(HeaderValue("no colon here"), "no colon here");
    EXPECT_EQ(HeaderKey("no colon here"), "");
}

TEST(AcceptanceTest, OnlyTheKeyOfLineZeroCounts)
{
    EXPECT_TRUE(IsAcceptedDataFile(Joined(GbkLines({"数据文件:ABC"}))));
    EXPECT_TRUE(IsAcceptedDataFile(Joined(GbkLines({"数据文件:"}))));
    EXPECT_FALSE(IsAcceptedDataFile(Joined(GbkLines({"数据文件"}))));
    EXPECT_FALSE(IsAcceptedDataFile(Joined(GbkLines({" 数据文件:x"}))));
    EXPECT_FALSE(IsAcceptedDataFile(Joined(GbkLines({""}))));
    EXPECT_FALSE(IsAcceptedDataFile(DataLines()));
    EXPECT_FALSE(IsAcceptedDataFile(Joined({"数据文件:utf-8 is not gbk"})));
}

TEST(NumberConversion, FollowsTheCLibrary)
{
    // ParseInteger reads as the C conversions do. It skips leading blanks, takes one sign and
    // stops at the first non-digit, so "3.9" gives 3. No digits give 0, and values past the int
    // range saturate to 2147483647 or -2147483648.
    EXPECT_EQ(ParseInteger("  42abc"), 42);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger("x1"), 0);
    EXPECT_EQ(ParseInteger(""), 0);
    EXPECT_EQ(ParseInteger("3.9"), 3);
    EXPECT_EQ(ParseInteger("99999999999"), 2147483647);
    EXPECT_EQ(ParseInteger("-99999999999"), -2147483648);

    // ParseDecimal reads the longest numeric prefix, so " -1.5e-3m" drops its "m". A comma ends
    // the number, so "1,5" gives 1.
    EXPECT_DOUBLE_EQ(ParseDecimal("0.123400"), 0.1234);
    EXPECT_DOUBLE_EQ(ParseDecimal(" -1.5e-3m"), -0.0015);
    EXPECT_DOUBLE_EQ(ParseDecimal("523599.00000000"), 523599.0);
    EXPECT_EQ(ParseDecimal("abc"), 0.0);
    EXPECT_EQ(ParseDecimal(""), 0.0);
    EXPECT_EQ(ParseDecimal("1,5"), 1.0);
}

TEST(NumberConversion, DecimalAgreesWithStrtodOnOddInput)
{
    const char* inputs[] = {
        "0.000000",  "-0.5",      "+2.25",
        "  \t7",     "1e3",       "1E-2x",
        "1e",        "1e+",       ".5",
        "5.",        "-.5e1",     "inf",
        "-Infinity", "nan",       "+-1",
        "--1",       "-+1",       "-",
        "+",         ".",         "0x1p3",
        "-0X10",     "1e400",     "-1e400",
        "1e-400",    "4.9e-324",  "123456789012345678901234567890",
        "1.5,2",     "\v\f\r\n3", "0,5",
    };
    // Each input is compared with strtod in the current locale. NaN never equals itself, so a NaN
    // is matched by kind only. The list covers signs, bare exponents, infinities, hex floats,
    // overflow, underflow, the smallest subnormal and commas.
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        const double expected = std::strtod(input, nullptr);
        const double actual = ParseDecimal(input);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(actual));
        else
            EXPECT_EQ(actual, expected);
    }
}

// Switches the whole C locale to one that writes a decimal comma, for one
// test, as a user's regional settings may; empty when the system has none.
class CommaLocale {
public:
    // The string setlocale returns can be overwritten by later calls, so the current locale's name
    // is copied into m_saved before any candidate is tried.
    CommaLocale() : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252",
                                 "German", "French"}) {
            // A candidate counts only if setlocale accepts it and its decimal point is a comma. A
            // refused name leaves the locale unchanged, so the loop just moves on.
            if (std::setlocale(LC_ALL, name) &&
                std::string_view(std::localeconv()->decimal_point) == ",") {
                m_name = name;
                return;
            }
        }
        // No candidate fits: the saved locale comes back and m_name stays empty, which the test
        // reads as its cue to skip.
        std::setlocale(LC_ALL, m_saved.c_str());
    }
    // Restores the saved locale on every exit, including a skipped or failed test, so later tests
    // run under the locale they started with.
    ~CommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    const std::string& name() const { return m_name; }

private:
    std::string m_saved;
    std::string m_name;
};

TEST(NumberConversion, TheUserLocaleNeverChangesNumbers)
{
    // The locale changes for the whole process while this object lives, so every call below runs
    // under a decimal comma.
    const CommaLocale locale;
    if (locale.name().empty())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    SCOPED_TRACE(locale.name());
    // In a comma locale, strtod would stop at the '.' and return 0, so these checks catch any
    // dependence on the current locale.
    EXPECT_EQ(ParseDecimal("0.651500"), 0.6515);
    EXPECT_EQ(ParseDecimal("-1.5e-3"), -0.0015);
    // Out of range for the fast path: parsed by the C library in the "C" locale.
    EXPECT_EQ(ParseDecimal("1e-400"), 0.0);
    EXPECT_EQ(ParseDecimal("2.5e400"), HUGE_VAL);
    // PrintfText must also write '.' rather than ',' under this locale.
    EXPECT_EQ(PrintfText("%.3f|%g|%.2e", 2.5, 0.125, 1500.0), "2.500|0.125|1.50e+03");
}

TEST(ParseDataFile, FillsHeaderParametersAndSamples)
{
    // Seven samples are declared against eight sample lines, with serial numbers out of order. The
    // sample with time 0.25 is the fifth line, index 18, so it lands in slot 4.
    const Loaded loaded =
        Parse(OneBallLines("单摆运动实验", "7",
                           {"1,0.000000,0.100000", "2,0.100000,0.110000", "9,0.200000,0.130000",
                            "4,0.300000,0.160000", "5,0.250000,0.123400", "6,0.500000,0.200000",
                            "7,0.600000,0.210000", "8,0.700000,0.999000"}));
    const ExperimentRecord& r = loaded.record;
    EXPECT_EQ(r.school, GbkText::FromUtf8("一中:高一"));
    EXPECT_EQ(r.testTime, GbkText::FromUtf8("10:30"));
    EXPECT_EQ(kindOf(r), ExperimentKind::Pendulum);
    EXPECT_EQ(r.ballText, GbkText::FromUtf8("钢球#铝球"));
    EXPECT_EQ(r.ballDiameter1, 2500);
    EXPECT_EQ(r.ballMass1, 6400);
    EXPECT_EQ(r.pendulumLength, 100000);
    // The tilt field is in millionths of a radian: 523599.00000000 read as a decimal and divided
    // by 1,000,000 gives 0.523599.
    EXPECT_DOUBLE_EQ(r.railAngle, 0.523599);
    EXPECT_EQ(r.sampleCount, 7);
    // halfCount is sampleCount / 2 in integer division, so 7 gives 3.
    EXPECT_EQ(r.halfCount, 3);
    ASSERT_EQ(r.time.size(), 7u);
    // Sample i is line 14 + i whatever its serial number says; extra lines are ignored.
    EXPECT_DOUBLE_EQ(r.time[4], 0.25);
    EXPECT_DOUBLE_EQ(r.disp1[4], 0.1234);
    EXPECT_DOUBLE_EQ(r.disp1[6], 0.21);
    // A pendulum file fills only the first ball's series. The second ball's series still get one
    // zero per sample, so every series has sampleCount entries.
    for (const auto* series : {&r.disp2, &r.vel2, &r.acc2}) {
        ASSERT_EQ(series->size(), 7u);
        for (double v : *series)
            EXPECT_EQ(v, 0.0);
    }
}

TEST(ParseDataFile, MomentumReadsSecondBallAndOthersKeepIt)
{
    // Momentum samples carry a fourth field, the second ball's displacement. Index 9 holds four
    // '/'-separated numbers: the diameter and mass of ball 1, then those of ball 2.
    std::vector<std::string> lines =
        OneBallLines("动量守恒定律实验", "2", {"1,0.0,0.20,0.80", "2,0.1,0.50,0.35"});
    lines[9] = GbkText::FromUtf8("实验球参数:2500/6400/3000/7000").bytes();
    Loaded loaded = Parse(lines);
    ExperimentRecord& r = loaded.record;
    EXPECT_EQ(r.ballDiameter2, 3000);
    EXPECT_EQ(r.ballMass2, 7000);
    // Both balls shift by the smallest displacement of either, 0.20. So 0.20 and 0.50 become 0 and
    // 0.30, 0.80 and 0.35 become 0.60 and 0.15, and dispSpan is 0.80 − 0.20 = 0.60.
    EXPECT_DOUBLE_EQ(r.disp1[0], 0.0);
    EXPECT_DOUBLE_EQ(r.disp1[1], 0.30);
    EXPECT_DOUBLE_EQ(r.disp2[0], 0.60);
    EXPECT_DOUBLE_EQ(r.disp2[1], 0.15);
    EXPECT_DOUBLE_EQ(r.dispSpan, 0.60);

    // Reparsing the same record from a pendulum file keeps the second ball's parameters and
    // dispSpan. It ignores the sample's fourth field and resizes disp2 to the new count of one
    // zero.
    ParseDataFile(Joined(OneBallLines("单摆运动实验", "1", {"1,0,0.5,0.9"})), r, loaded.velocity,
                  loaded.acceleration);
    EXPECT_EQ(r.ballDiameter2, 3000);
    EXPECT_EQ(r.ballMass2, 7000);
    EXPECT_DOUBLE_EQ(r.dispSpan, 0.60);
    EXPECT_EQ(r.disp2, std::vector<double>{0.0});
}

TEST(ParseDataFile, EmptySampleFieldsReadAsZeroInTheirPlace)
{
    const Loaded loaded =
        Parse(OneBallLines("动量守恒定律实验", "3", {"1,,0.5,0.7", "2,0.1,,0.8", "3,0.2,0.6"}));
    const ExperimentRecord& r = loaded.record;
    // Before the shift to a common zero (the smallest displacement, 0).
    EXPECT_EQ(r.time, (std::vector<double>{0.0, 0.1, 0.2}));
    EXPECT_EQ(r.disp1, (std::vector<double>{0.5, 0.0, 0.6}));
    EXPECT_EQ(r.disp2, (std::vector<double>{0.7, 0.8, 0.0}));
}

TEST(ParseDataFile, NeverReadsPastWhatIsPresent)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int samples;
    };
    // Index 9 keeps its key and colon but has no value, index 10 loses its colon, and the samples
    // hold only one and two fields. Parsing must still yield two samples.
    std::vector<std::string> shortFields = OneBallLines("其他实验", "2", {"1", "2,0.1"});
    shortFields[9] = GbkText::FromUtf8("实验球参数:").bytes();
    shortFields[10] = GbkText::FromUtf8("实验参数").bytes();
    const Case cases[] = {
        {"count larger than the lines present",
         OneBallLines("其他实验", "1000", {"1,0,0", "2,1,1"}), 2},
        {"negative count", OneBallLines("其他实验", "-5", {"1,0,0"}), 0},
        {"huge count", OneBallLines("其他实验", "2147483647", {"1,0,0"}), 1},
        {"only line zero", GbkLines({"数据文件:"}), 0},
        {"missing fields", shortFields, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Parse(c.lines);
        EXPECT_EQ(loaded.record.sampleCount, c.samples);
        EXPECT_EQ(loaded.record.halfCount, c.samples / 2);
        // acc2 represents every series, each of which is sized to the clamped count.
        EXPECT_EQ(loaded.record.acc2.size(), static_cast<size_t>(c.samples));
    }
}

// Writes and reads raw bytes inside a scratch directory and counts its entries, so a test can show
// an operation left no temporary or extra file.
class DataFileOnDisk : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, std::string bytes)
    {
        const fs::path path = m_dir / name;
        // The temporary stream is destroyed at the end of the statement, flushing and closing the
        // file before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    size_t EntryCount() const
    {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    // m_scratch is declared before m_dir and members initialize in declaration order, so the
    // directory exists before its path is read.
    testing::ScratchDir m_scratch{"quendral-datafile"};
    const fs::path m_dir = m_scratch.path();
};

TEST_F(DataFileOnDisk, ScrambleTwiceRestoresEveryByte)
{
    // Sizes cover an empty file, a single byte and both sides of 128 bytes.
    for (size_t size : {0u, 1u, 127u, 128u, 129u, 1000u}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // Because 37 is odd, i * 37 + 11 taken modulo 256 hits every byte value once in each run
        // of 256 bytes.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 37 + 11);
        const fs::path path = Write("file.bin", bytes);
        ASSERT_TRUE(ScrambleFile(path));
        const std::string scrambled = Read(path);
        ASSERT_EQ(scrambled.size(), size);
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(static_cast<std::uint8_t>(scrambled[i] ^ bytes[i]), kScrambleKey);
        ASSERT_TRUE(ScrambleFile(path));
        EXPECT_EQ(Read(path), bytes);
        // Scrambling in place leaves only the one file, with no temporary beside it.
        EXPECT_EQ(EntryCount(), 1u);
    }
}

TEST_F(DataFileOnDisk, ScrambleOfMissingFileFailsAndLeavesNothing)
{
    // A missing file gives false and is not created.
    EXPECT_FALSE(ScrambleFile(m_dir / "absent.txt"));
    EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(DataFileOnDisk, LoadReadsStoredFormAndNeverWrites)
{
    // CRLF endings, an empty line, and a last line without a terminator.
    std::string plain = GbkText::FromUtf8("数据文件:x\r\n学校:一中\r\n\r\nlast").bytes();
    std::string stored = plain;
    ScrambleBytes(stored);
    const fs::path path = Write("VelocityData05.txt", stored);
    const auto stamp = fs::last_write_time(path);
    // Both the file and the directory lose write permission. Together with the unchanged bytes,
    // time stamp and entry count checked below, this shows loading only reads.
    fs::permissions(path, fs::perms::owner_read);
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);

    // What a previous load left is replaced.
    DataLines lines = SplitLines("old\nlines\nhere\nand\nmore\nstill");
    // LoadDataFile unscrambles the stored bytes, drops each CR before an LF, and replaces all six
    // old lines.
    ASSERT_EQ(LoadDataFile(path, lines), LoadStatus::Loaded);
    EXPECT_EQ(Copied(lines),
              (std::vector<std::string>{GbkText::FromUtf8("数据文件:x").bytes(),
                                        GbkText::FromUtf8("学校:一中").bytes(), "", "last"}));
    EXPECT_TRUE(IsAcceptedDataFile(lines));

    EXPECT_EQ(Read(path), stored);
    EXPECT_EQ(fs::last_write_time(path), stamp);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(DataFileOnDisk, LoadKeepsEveryLineOfAFileOfMegabytes)
{
    // Big texts take another allocation path than small ones.
    constexpr int kLines = 200000;
    std::string plain;
    for (int i = 0; i < kLines; ++i) {
        plain +=
            i == 11 ? "count:" + std::to_string(kLines) : std::to_string(i) + ",0.123456,7.654321";
        plain += "\r\n";
    }
    plain += "tail";
    // Each line takes 21 to 26 bytes with CRLF, about 5 MB in all, which is above the 4 MiB (4 <<
    // 20) asserted here.
    ASSERT_GT(plain.size(), size_t{4} << 20);
    std::string stored = plain;
    ScrambleBytes(stored);

    DataLines lines;
    ASSERT_EQ(LoadDataFile(Write("big.txt", stored), lines), LoadStatus::Loaded);
    // The final "tail" has no terminator yet is kept as index kLines, giving kLines + 1 lines.
    ASSERT_EQ(lines.size(), static_cast<size_t>(kLines) + 1);
    for (const int i : {0, 1, kLines / 2, kLines - 1})
        EXPECT_EQ(lines[static_cast<size_t>(i)], std::to_string(i) + ",0.123456,7.654321");
    EXPECT_EQ(lines[kLines], "tail");
}

// What a damaged or hostile file costs beyond its own bytes stays small,
// whatever its header holds.
TEST(ParseMemory, HeaderLinesOfAMillionSeparatorsCostLittle)
{
    constexpr std::size_t kSeparators = 1'000'000;
    std::vector<std::string> file =
        OneBallLines("单摆运动实验", "2", {"1,0.000000,0.100000", "2,0.100000,0.110000"});
    file[8] += std::string(kSeparators, '#');
    file[9] += std::string(kSeparators, '/');
    file[10] += std::string(kSeparators, '/');
    const DataLines lines = Joined(file);

    Loaded loaded;
    const std::size_t peak = test::PeakGrowthOf(
        [&] { ParseDataFile(lines, loaded.record, loaded.velocity, loaded.acceleration); });
    // The record keeps its own copy of each header text; nothing else of
    // that size is needed.
    EXPECT_LT(peak, 2 * kSeparators + (1u << 20));
    EXPECT_EQ(loaded.record.ballMass1, 6400);
    EXPECT_EQ(loaded.record.pendulumLength, 100000);
    EXPECT_DOUBLE_EQ(loaded.record.railAngle, 0.523599);
    EXPECT_EQ(loaded.record.sampleCount, 2);
}

TEST(ParseMemory, LinesPastTheDeclaredSamplesAreNotIndexed)
{
    constexpr std::size_t kEmptyLines = 1'000'000;
    std::string plain;
    for (const std::string& line :
         OneBallLines("单摆运动实验", "2", {"1,0.000000,0.100000", "2,0.100000,0.110000"}))
        plain += line + "\n";
    plain += std::string(kEmptyLines, '\n');

    std::size_t lineCount = 0;
    const std::size_t peak = test::PeakGrowthOf([&] { lineCount = SplitLines(plain).size(); });
    // 16 is the 14 header lines plus the 2 declared samples; the million empty lines after them
    // are not counted.
    EXPECT_EQ(lineCount, 16u);
    // The copy of the text, and no index of eight bytes for each empty line.
    EXPECT_LT(peak, plain.size() + (1u << 16));
}

TEST_F(DataFileOnDisk, PlainOrEmptyFilesFailTheAcceptanceTest)
{
    // An empty file splits into one empty line. A plain file goes through the same XOR on loading
    // as a stored one, so its first line no longer carries the key. Both cases load as Loaded and
    // are then refused.
    const struct {
        const char* name;
        std::string bytes;
        size_t lineCount;
    } cases[] = {
        {"empty", "", 1},
        {"stored without scrambling", GbkText::FromUtf8("数据文件:x\r\n").bytes(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataLines lines;
        ASSERT_EQ(LoadDataFile(Write("f.txt", c.bytes), lines), LoadStatus::Loaded);
        EXPECT_EQ(lines.size(), c.lineCount);
        EXPECT_FALSE(IsAcceptedDataFile(lines));
    }
}

// A file the user names is told apart by its first bytes, not its name: only
// the scrambled key and its ':' make a stored data file.
TEST_F(DataFileOnDisk, StoredDataFilesAreKnownByTheirFirstBytes)
{
    // Bytes as the program stores them: GBK text, then scrambled.
    const auto stored = [](const char* utf8) {
        std::string bytes = GbkText::FromUtf8(utf8).bytes();
        ScrambleBytes(bytes);
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        bool storedDataFile;
    } cases[] = {
        {"stored data file", stored("数据文件:mine.txt\r\n学校:一中\r\n"), true},
        {"stored key and colon alone", stored("数据文件:"), true},
        {"stored key without colon", stored("数据文件"), false},
        {"stored other first key", stored("数据:mine.txt\r\n"), false},
        {"plain data file", GbkText::FromUtf8("数据文件:mine.txt\r\n").bytes(), false},
        {"raw-data export", GbkText::FromUtf8("数据文件:C:\\a.txt\r\n序号,时间").bytes(), false},
        {"tab-separated table", "t/s\tx/m\n0\t0.1\n", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // StartsAsStoredDataFile looks at still-scrambled bytes. So the plain key, a raw-data
        // export and other tables are refused, as is a stored file whose key lacks its colon or
        // differs.
        EXPECT_EQ(StartsAsStoredDataFile(c.bytes), c.storedDataFile);
    }
}

TEST_F(DataFileOnDisk, MissingFileIsReported)
{
    DataLines lines = SplitLines("left from before");
    // A missing file gives Missing and clears what the lines held before.
    EXPECT_EQ(LoadDataFile(m_dir / "VelocityData99.txt", lines), LoadStatus::Missing);
    EXPECT_TRUE(lines.empty());
}

TEST(SplitLines, TerminatorsAreNotPartOfLines)
{
    using Lines = std::vector<std::string>;
    const struct {
        const char* plain;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        // A CR is dropped only before an LF.
        {"a\rb\r", {"a\rb\r"}},
        {"a\r\r\n", {"a\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        // An LF ends a line, taking a CR directly before it along. A final terminator starts no
        // new line, so "\r\n" and "" both give one empty line while "\n\n" gives two.
        EXPECT_EQ(Copied(SplitLines(c.plain)), c.lines);
    }
}

TEST(SplitLines, LinesStayValidWhenTheirHolderMoves)
{
    // Both a move-constructed and a move-assigned holder must still read back their lines intact
    // once the source is gone.
    DataLines lines = SplitLines("k:v\r\nx");
    const DataLines moved = std::move(lines);
    DataLines assigned;
    assigned = SplitLines("y");
    EXPECT_EQ(Copied(moved), (std::vector<std::string>{"k:v", "x"}));
    EXPECT_EQ(Copied(assigned), (std::vector<std::string>{"y"}));
}

TEST(ProgramDir, EndsWithSeparatorAndHoldsThisExecutable)
{
    const std::string dir = GetProgramDir();
    ASSERT_FALSE(dir.empty());
    // The directory string ends in the platform's preferred separator, so a file name can be
    // appended directly.
    EXPECT_EQ(dir.back(), static_cast<char>(fs::path::preferred_separator));
    EXPECT_TRUE(fs::exists(PathFromUtf8(dir) / QUENDRAL_TEST_EXECUTABLE));
    // Slot numbers take two digits: 3 gives VelocityData03.txt in the program directory.
    EXPECT_EQ(DataFilePath(3), PathFromUtf8(dir) / "VelocityData03.txt");
}

// --- The load operation -------------------------------------------------------

std::string StoredFile(const std::vector<std::string>& lines)
{
    // Ends every line with CRLF and scrambles the whole, giving the bytes a stored data file
    // holds.
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    ScrambleBytes(bytes);
    return bytes;
}

TEST_F(DataFileOnDisk, LoadOperationReportsMissingAndDamagedFiles)
{
    std::vector<std::string> otherKey = OneBallLines("单摆运动实验", "1", {"1,0,0.5"});
    otherKey[0] = GbkText::FromUtf8("数据:VelocityData").bytes();
    const struct {
        const char* name;
        std::optional<std::string> bytes; // nothing: no file at all
        LoadStatus status;
    } cases[] = {
        {"no file", std::nullopt, LoadStatus::Missing},
        {"empty file", "", LoadStatus::NotAccepted},
        {"other first key", StoredFile(otherKey), LoadStatus::NotAccepted},
        {"stored without scrambling", GbkText::FromUtf8("数据文件:x\r\n").bytes(),
         LoadStatus::NotAccepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts without f.txt; fs::remove returns false, not an error, when the file
        // is already absent.
        fs::remove(m_dir / "f.txt");
        if (c.bytes)
            Write("f.txt", *c.bytes);
        // Missing is kept apart from NotAccepted: an empty, wrongly keyed or unscrambled file
        // exists but is refused.
        EXPECT_EQ(LoadExperiment(m_dir / "f.txt").status, c.status);
    }
}

TEST_F(DataFileOnDisk, LoadOperationGivesTheNewExperimentAndCarriesOverWhatTheFileLeaves)
{
    // previous plays the experiment shown before; whatever the new file does not set must come
    // from it.
    LoadedExperiment previous;
    previous.record.ballDiameter2 = 1999;
    previous.record.ballMass2 = 1150;
    previous.record.dispSpan = 0.75;
    // Ranges list the maximum first, as the seriesMax and seriesMin checks below read them.
    previous.velocityRange = {2.5, -0.5};
    previous.accelerRange = {4.0, -4.0};

    // Three samples: too few to change the pane ranges.
    const LoadResult small = LoadExperiment(
        Write("small.txt",
              StoredFile(OneBallLines("单摆运动实验", "3", {"1,0,0.5", "2,0.1,0.6", "3,0.2,0.8"}))),
        previous);
    ASSERT_EQ(small.status, LoadStatus::Loaded);
    const ExperimentRecord& r = small.experiment.record;
    EXPECT_EQ(ToUtf8(r.experimentName), "单摆运动实验");
    EXPECT_EQ(r.sampleCount, 3);
    EXPECT_EQ(r.ballMass1, 6400);
    EXPECT_EQ(r.vel1.size(), 3u);
    // vel1[0] is the forward difference (0.6 − 0.5) / (0.1 − 0) = 1.0.
    EXPECT_DOUBLE_EQ(r.vel1[0], 1.0);
    // A pendulum file sets no second ball and no span, so 1999, 1150 and 0.75 come from previous.
    EXPECT_EQ(r.ballDiameter2, 1999);
    EXPECT_EQ(r.ballMass2, 1150);
    EXPECT_EQ(r.dispSpan, 0.75);
    // With only three samples, the ranges remain those of previous.
    EXPECT_EQ(small.experiment.velocityRange.seriesMax, 2.5);
    EXPECT_EQ(small.experiment.accelerRange.seriesMin, -4.0);

    // Eleven samples at a steady 1 m/s set the velocity range.
    std::vector<std::string> samples;
    for (int i = 0; i < 11; ++i)
        samples.push_back(std::to_string(i + 1) + "," + std::to_string(0.1 * i) + "," +
                          std::to_string(0.1 * i));
    std::vector<std::string> lines = OneBallLines("匀速直线运动实验", "11", {});
    lines.insert(lines.end(), samples.begin(), samples.end());
    const LoadResult steady = LoadExperiment(Write("steady.txt", StoredFile(lines)), previous);
    ASSERT_EQ(steady.status, LoadStatus::Loaded);
    EXPECT_NEAR(steady.experiment.velocityRange.seriesMax, 1.0, 1e-9);
}

} // namespace
} // namespace quendral
