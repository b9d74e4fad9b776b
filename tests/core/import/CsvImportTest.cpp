#include "ReadFixture.h"
#include "TableFixtures.h"

#include "core/analysis/Analyses.h"
#include "core/data/DataFile.h"
#include "core/import/CsvImport.h"
#include "core/table/RawDataExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace quendral {
namespace {

namespace fs = std::filesystem;
using testing::Gbk;
using testing::ReadFixture;

ImportOptions Collision()
{
    ImportOptions options;
    options.kind = ExperimentKind::MomentumConservation;
    return options;
}

void ExpectSeries(const std::vector<double>& actual, const std::vector<double>& expected,
                  const char* name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << name << "[" << i << "]";
}

ImportOptions Taking(const char* position)
{
    ImportOptions options;
    options.positionColumn = position;
    return options;
}

// Tables as other tools and spreadsheets write them. What they write around
// their numbers changes no value; rows with a gap in a taken column are left
// out and counted.
TEST(CsvImport, ReadsPlainTables)
{
    struct Case {
        const char* label;
        std::string bytes;
        ImportOptions options;
        std::vector<double> time;
        std::vector<double> disp1;
        std::vector<double> disp2; // empty: one ball, ball 2 all zero
        size_t leftOut = 0;
        size_t disp1Column = 2; // 1-based
    };
    const std::vector<double> t = {0.0, 0.02, 0.04};
    const std::vector<double> x = {0.1, 0.125, -0.5};
    const Case cases[] = {
        {"commas, header without units", "t,x\n0,0.1\n0.02,0.125\n0.04,-0.5\n", {}, t, x, {}},
        {"no header, CR LF, blank and padded lines",
         "\r\n0,0.1,,\r\n\r\n0.02,0.125\r\n,,\r\n0.04,-0.5",
         {},
         t,
         x,
         {}},
        {"semicolons with decimal commas",
         "Zeit (s);Ort (m)\n0;0,1\n0,02;0,125\n0,04;-0,5\n",
         {},
         t,
         x,
         {}},
        {"tabs with decimal commas and lone CRs",
         "t\tx\r0\t0,1\r0,02\t0,125\r0,04\t-0,5\r",
         {},
         t,
         x,
         {}},
        {"quoted header, cm",
         "\"Time (s)\",\"Position (cm)\"\n0,10\n0.02,12.5\n0.04,-50\n",
         {},
         t,
         x,
         {}},
        {"UTF-8 byte-order mark, ms and mm",
         "\xEF\xBB\xBFtime [ms],x [mm]\n0,100\n20,125\n40,-500\n",
         {},
         t,
         x,
         {}},
        {"GBK header with Chinese units",
         Gbk("时间（毫秒）,位移(厘米)").bytes() + "\n0,10\n20,12.5\n40,-50\n",
         {},
         t,
         x,
         {}},
        {"units after a slash", "t/ms,x/cm\n0,10\n20,12.5\n40,-50\n", {}, t, x, {}},
        {"several text lines, the last one is the header",
         "Tracker\nmass A\nt,x/mm\n0,100\n"
         "0.02,125\n0.04,-500\n",
         {},
         t,
         x,
         {}},
        {"serial number column",
         Gbk("序号,时间(秒),位移(米)").bytes() + "\n1,0,0.1\n2,0.02,0.125\n3,0.04,-0.5\n",
         {},
         t,
         x,
         {},
         0,
         3},
        {"columns the header does not name are ignored",
         "t,x,v,a\n0,0.1,9,9\n0.02,0.125,9,9\n0.04,-0.5,9,9\n",
         {},
         t,
         x,
         {}},
        {"collision, second ball in cm",
         "t;x1 (m);x2 (cm)\n0;0,1;1\n0,02;0,125;2\n0,04;-0,5;3\n",
         Collision(),
         t,
         x,
         {0.01, 0.02, 0.03}},
        {"signs and exponents", "+0,1e-1\n2e-2,+1.25E-1\n4E-2,-5e-1\n", {}, t, x, {}},
        {"columns between runs of spaces, the header a comment",
         "# t x\n0 0.1\n  0.02   0.125 \n0.04 -0.5\n",
         {},
         t,
         x,
         {}},
        {"units kept with their names between spaces",
         "Time (s) Position (cm)\n0 10\n0.02 12.5\n0.04 -50\n",
         {},
         t,
         x,
         {}},
        {"names of several words, columns two spaces apart",
         "Elapsed time (ms)  Height (mm)\n0  100\n20  125\n40  -500\n",
         {},
         t,
         x,
         {}},
        {"a bare comment mark above spaced columns",
         "#\n0 0.1\n0.02 0.125\n0.04 -0.5\n",
         {},
         t,
         x,
         {}},
        {"a note of words and numbers between spaces above the header",
         "12 frames per second\nt x\n0 0.1\n0.02 0.125\n0.04 -0.5\n",
         {},
         t,
         x,
         {}},
        {"a header kept as a comment above tabs, in centimetres",
         "# t\tx(cm)\ty(cm)\n0\t10\t7\n0.02\t12.5\t7\n0.04\t-50\t7\n",
         Taking("2"),
         t,
         x,
         {}},
        {"a comment mark in a cell of its own",
         "#\tTime (s)\tPosition (cm)\n0\t10\n0.02\t12.5\n0.04\t-50\n",
         {},
         t,
         x,
         {}},
        {"a header commented as code does",
         "// t (ms),x (mm)\n0,100\n20,125\n40,-500\n",
         {},
         t,
         x,
         {}},
        {"names between single spaces above tabs",
         "time angle x y\n0\t0.3\t0.1\t9\n0.02\t0.2\t0.125\t9\n0.04\t0.1\t-0.5\t9\n",
         Taking("x"),
         t,
         x,
         {},
         0,
         3},
        {"names between single spaces above commas, commented",
         "% x t\n0.1,0\n0.125,0.02\n-0.5,0.04\n",
         {},
         t,
         x,
         {},
         0,
         1},
        {"a title, not names, above two columns",
         "Run 1\n0,0.1\n0.02,0.125\n0.04,-0.5\n",
         {},
         t,
         x,
         {}},
        {"whole lines quoted by a spreadsheet",
         "\"t\tx\ty\"\n\"0.000\t0.123\t0.456\"\n"
         "\"0.040\t0.125\t0.5\"\n",
         Taking("x"),
         {0.0, 0.04},
         {0.123, 0.125},
         {},
         0,
         2},
        {"empty position cells of unmarked frames",
         "mass A\nt,x\n0,0.1\n0.020,,\n0.04,0.3\n",
         {},
         {0.0, 0.04},
         {0.1, 0.3},
         {},
         1,
         2},
        {"NaN cells and a gap in a column not taken",
         "Time (s);Position (m);Velocity (m/s)\n0;1;NaN\n0,1;NaN;2\n0,2;NaN;\n0,3;4;5\n",
         {},
         {0.0, 0.3},
         {1.0, 4.0},
         {},
         2,
         2},
        {"metadata above the header and trailing separators",
         "Logger,v2,,\nDate: 2024-05-10,,\n,time,x,\n0,0,0.1,\n1,0.5,0.2,\n",
         {},
         {0.0, 0.5},
         {0.1, 0.2},
         {},
         0,
         3},
        {"column chosen by number, unit from its header",
         "t (ms),a (cm),b (mm)\n0,1,2\n10,3,4\n",
         Taking("3"),
         {0.0, 0.01},
         {0.002, 0.004},
         {},
         0,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ImportSummary summary;
        const auto result = ImportCsv(c.bytes, c.options, kMaxImportRows, &summary);
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result))
            << RefusalText(std::get<ImportRefusal>(result));
        const ExperimentRecord& record = std::get<ExperimentRecord>(result);
        EXPECT_EQ(summary.rowsLeftOut, c.leftOut);
        EXPECT_EQ(summary.columns.disp1 + 1, c.disp1Column);
        EXPECT_EQ(record.sampleCount, static_cast<std::int32_t>(c.time.size()));
        EXPECT_EQ(record.halfCount, record.sampleCount / 2);
        ExpectSeries(record.time, c.time, "time");
        ExpectSeries(record.disp1, c.disp1, "disp1");
        ExpectSeries(record.disp2,
                     c.disp2.empty() ? std::vector<double>(c.time.size(), 0.0) : c.disp2, "disp2");
        EXPECT_EQ(record.experimentName,
                  KindName(c.options.kind.value_or(ExperimentKind::OtherExperiment)));
    }
}

TEST(CsvImport, RefusesWithLineAndReason)
{
    struct Case {
        const char* label;
        std::string bytes;
        ImportOptions options;
        size_t line;
        const char* reason; // a part of the reason
    };
    ImportOptions heavy;
    heavy.massGrams1 = -1.0;
    ImportOptions steep;
    steep.angleDegrees = 90.0;
    const Case cases[] = {
        {"empty input", "", {}, 0, "没有数值数据行"},
        {"header only", "t,x\n\n", {}, 0, "没有数值数据行"},
        {"one column", "t\n0\n1\n", {}, 2, "少于两列"},
        {"collision with one displacement", "t,x\n0,1\n", Collision(), 2, "三列"},
        {"equal times", "0,1\n0.5,2\n0.5,3\n", {}, 3, "时间没有增加"},
        {"falling times", "0,1\n0.5,2\n0.4,3\n", {}, 3, "时间没有增加"},
        {"times closer than a microsecond", "0,1\n0.0000004,2\n", {}, 2, "时间没有增加"},
        {"infinite time", "0,1\ninf,2\n", {}, 2, "第 1 列的值不是有限数"},
        {"overflowing number", "0,1\n1,1e999\n", {}, 2, "第 2 列的值不是有限数"},
        {"implausibly large value", "0,1\n1,2e9\n", {}, 2, "超出范围"},
        {"text after the samples", "0,1\n1,2\nEnde,3\n", {}, 3, "第 1 列不是数值"},
        {"a cell that is no number", "0;1\n1;x\n", {}, 2, "第 2 列不是数值"},
        {"a word between spaced columns", "t x\n0 1\n1 x\n", {}, 3, "第 2 列不是数值"},
        {"spaced names that do not match the columns",
         "Absolute time (s) Height (m)\n0 1\n1 2\n",
         {},
         1,
         "表头有 3 个列名,数据行有 2 列"},
        {"times equal once written (0.000003 and 0.0000035)",
         "0.000003,1\n0.0000035,2\n",
         {},
         2,
         "时间没有增加"},
        {"ZIP archive named .csv", std::string("PK\x03\x04\x14\0\0\0", 8), {}, 0, "ZIP"},
        {"UTF-16 text", std::string("\xFF\xFEt\0,\0x\0\n\0", 10), {}, 0, "UTF-16"},
        {"a line of too many fields",
         "t,x\n0,1\n1" + std::string(2000, ',') + "1\n",
         {},
         3,
         "列数过多"},
        {"a header of too many fields",
         [] {
             std::string header = "t";
             for (int k = 0; k < 1500; ++k)
                 header += ",x";
             return header + "\n0,1\n";
         }(),
         {},
         1,
         "列数过多"},
        {"every row has a gap", "t,x\n0,\n1,NaN\n", {}, 0, "没有数值数据行"},
        {"more rows than allowed", "0,1\n1,2\n2,3\n3,4\n", {}, 4, "数据超过 3 行"},
        {"negative mass", "0,1\n1,2\n", heavy, 0, "球1质量"},
        {"vertical rail", "0,1\n1,2\n", steep, 0, "导轨倾角"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = ImportCsv(c.bytes, c.options, 3);
        ASSERT_TRUE(std::holds_alternative<ImportRefusal>(result));
        const ImportRefusal& refusal = std::get<ImportRefusal>(result);
        EXPECT_EQ(refusal.line, c.line);
        EXPECT_NE(refusal.reason.find(c.reason), std::string::npos) << refusal.reason;
    }
    EXPECT_EQ(RefusalText({7, "少于两列数据"}), "第 7 行: 少于两列数据");
    EXPECT_EQ(RefusalText(std::get<ImportRefusal>(
                  ImportCsv("t,x\n0,1\n1" + std::string(1000, ',') + "1\n", {}))),
              "第 3 行: 列数过多(一行至多 1000 列)");
    EXPECT_EQ(RefusalText({0, "没有数值数据行"}), "没有数值数据行");
}

TEST(CsvImport, OptionsFillTheParameters)
{
    ImportOptions options = Collision();
    options.massGrams1 = 32.6;
    options.diameterMm1 = 20.0;
    options.massGrams2 = 11.5;
    options.diameterMm2 = 19.99;
    options.lengthMm = 1000.0;
    options.angleDegrees = 30.0;
    const auto result = ImportCsv("0,0.1,0.3\n0.1,0.2,0.3\n", options);
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result));
    const ExperimentRecord& record = std::get<ExperimentRecord>(result);
    EXPECT_EQ(record.experimentName, KindName(ExperimentKind::MomentumConservation));
    EXPECT_EQ(record.ballMass1, 3260);
    EXPECT_EQ(record.ballDiameter1, 2000);
    EXPECT_EQ(record.ballMass2, 1150);
    EXPECT_EQ(record.ballDiameter2, 1999);
    EXPECT_EQ(record.pendulumLength, 100000);
    EXPECT_NEAR(std::sin(record.railAngle), 0.5, 1e-12);
    // Header texts the user did not give stay empty.
    EXPECT_TRUE(record.school.empty());
    EXPECT_TRUE(record.ballText.empty());
}

// The report's details reach the record as GBK; one that would break its
// header line is refused, naming it.
TEST(CsvImport, DetailsFillTheReportLines)
{
    ImportOptions options;
    options.details = {"第一中学", "高一(3)班", "周老师", "张三 李四", "2026年12月17日"};
    const auto result = ImportCsv("0,0.1\n0.1,0.2\n", options);
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result));
    const ExperimentRecord& record = std::get<ExperimentRecord>(result);
    EXPECT_EQ(record.school, GbkText::FromUtf8("第一中学"));
    EXPECT_EQ(record.className, GbkText::FromUtf8("高一(3)班"));
    EXPECT_EQ(record.teacher, GbkText::FromUtf8("周老师"));
    EXPECT_EQ(record.students, GbkText::FromUtf8("张三 李四"));
    EXPECT_EQ(record.testDate, GbkText::FromUtf8("2026年12月17日"));
    EXPECT_TRUE(record.testTime.empty());

    for (const char* broken : {"张三\n李四", "张三\r", "\t"}) {
        options.details.students = broken;
        const auto refused = ImportCsv("0,0.1\n0.1,0.2\n", options);
        ASSERT_TRUE(std::holds_alternative<ImportRefusal>(refused));
        EXPECT_EQ(RefusalText(std::get<ImportRefusal>(refused)), "实验同学不能含换行或控制字符");
    }
}

// Ball 1 counts for every kind; ball 2, the pendulum length and the rail
// angle only for the kind whose analysis uses them.
TEST(CsvImport, OnlyTheParametersOfTheKindAreKept)
{
    ImportOptions all;
    all.massGrams1 = 1.0;
    all.diameterMm1 = 2.0;
    all.massGrams2 = 3.0;
    all.diameterMm2 = 4.0;
    all.lengthMm = 5.0;
    all.angleDegrees = 6.0;
    const struct {
        std::optional<ExperimentKind> kind;
        bool secondBall;
        bool length;
        bool angle;
    } cases[] = {
        {std::nullopt, false, false, false},
        {ExperimentKind::FreeFall, false, false, false},
        {ExperimentKind::EnergyConservation, false, false, false},
        {ExperimentKind::MomentumConservation, true, false, false},
        {ExperimentKind::Pendulum, false, true, false},
        {ExperimentKind::NewtonSecondLaw, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind ? KindNameUtf8(*c.kind) : "unset");
        all.kind = c.kind;
        const ImportOptions kept = KeepUsedParameters(all);
        EXPECT_EQ(kept.kind, c.kind);
        EXPECT_EQ(kept.massGrams1, 1.0);
        EXPECT_EQ(kept.diameterMm1, 2.0);
        EXPECT_EQ(kept.massGrams2.has_value(), c.secondBall);
        EXPECT_EQ(kept.diameterMm2.has_value(), c.secondBall);
        EXPECT_EQ(kept.lengthMm.has_value(), c.length);
        EXPECT_EQ(kept.angleDegrees.has_value(), c.angle);
    }
}

// The program's own export comes back whole, also after a spreadsheet has
// re-saved it as UTF-8 with semicolons, decimal commas, padded rows and a
// quoted line.
TEST(CsvImport, RawDataExportRoundTrip)
{
    const struct {
        const char* fixture;
        const char* path;
    } fixtures[] = {{"one_ball.csv", "/tmp/实验/一球.csv"}, {"momentum.csv", "D:\\数据\\碰撞.csv"}};
    for (const auto& fixture : fixtures) {
        SCOPED_TRACE(fixture.fixture);
        const std::string exported = ReadFixture(QUENDRAL_TABLE_TEST_DATA, fixture.fixture);
        ASSERT_EQ(DetectCsvLayout(exported), CsvLayout::RawDataExport);
        const auto result = ImportCsv(exported, {});
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result))
            << RefusalText(std::get<ImportRefusal>(result));
        EXPECT_EQ(FormatRawDataFile(std::get<ExperimentRecord>(result), Gbk(fixture.path)),
                  exported);

        // The same file as a spreadsheet in a decimal-comma locale saves it.
        std::string resaved = "\xEF\xBB\xBF";
        const DataLines lines = SplitLines(exported);
        for (size_t k = 0; k < lines.size(); ++k) {
            std::string utf8 = ToUtf8(GbkText(std::string(lines[k])));
            const bool sample = !utf8.empty() && utf8.front() >= '0' && utf8.front() <= '9';
            if (sample) {
                for (char& c : utf8)
                    c = c == ',' ? ';' : c == '.' ? ',' : c;
            } else if (utf8.find(',') != std::string::npos && utf8.find(':') != std::string::npos) {
                utf8 = "\"" + utf8 + "\""; // a header text holding a separator
            } else if (!utf8.empty()) {
                utf8 += ";;;";
            }
            resaved += utf8 + "\n";
        }
        const auto again = ImportCsv(resaved, {});
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(again))
            << RefusalText(std::get<ImportRefusal>(again));
        EXPECT_EQ(FormatRawDataFile(std::get<ExperimentRecord>(again), Gbk(fixture.path)),
                  exported);
    }
}

TEST(CsvImport, OptionsOverrideAnExportsHeader)
{
    ImportOptions options;
    options.kind = ExperimentKind::FreeFall;
    options.massGrams1 = 10.0;
    const auto result = ImportCsv(ReadFixture(QUENDRAL_TABLE_TEST_DATA, "one_ball.csv"), options);
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result));
    const ExperimentRecord& record = std::get<ExperimentRecord>(result);
    EXPECT_EQ(record.experimentName, KindName(ExperimentKind::FreeFall));
    EXPECT_EQ(record.ballMass1, 1000);
    EXPECT_EQ(record.ballDiameter1, 2500); // from the file
    EXPECT_EQ(record.school, Gbk("第一中学"));
}

// A free fall measured in milliseconds and centimetres, imported, written as
// a data file, loaded as the program loads one and fitted: the parabola
// recovers the motion the table was made from.
TEST(CsvImport, ImportLoadAndFitRecoverTheMotion)
{
    constexpr double c0 = 0.05; // m
    constexpr double c1 = 0.4;  // m/s
    constexpr double c2 = 4.9;  // m/s²
    std::string table = "Time (ms)\tPosition (cm)\n";
    for (int i = 0; i < 50; ++i) {
        const double t = 0.02 * i;
        char row[64];
        std::snprintf(row, sizeof row, "%.1f\t%.4f\n", t * 1000.0,
                      (c0 + c1 * t + c2 * t * t) * 100.0);
        table += row;
    }
    ImportOptions options;
    options.kind = ExperimentKind::FreeFall;
    options.massGrams1 = 32.6;
    const auto result = ImportCsv(table, options);
    ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result))
        << RefusalText(std::get<ImportRefusal>(result));

    const DataLines lines =
        SplitLines(FormatRawDataFile(std::get<ExperimentRecord>(result), Gbk("fall.txt")));
    ASSERT_TRUE(IsAcceptedDataFile(lines));
    ExperimentRecord loaded;
    SeriesRange velocity;
    SeriesRange acceleration;
    ParseDataFile(lines, loaded, velocity, acceleration);
    EXPECT_EQ(loaded.sampleCount, 50);
    EXPECT_EQ(loaded.ballMass1, 3260);

    FitResults fits;
    const std::optional<ParabolaAnalysis> analysis = AnalyseParabola(loaded, fits);
    ASSERT_TRUE(analysis);
    EXPECT_NEAR(analysis->fit.c0, c0, 1e-5);
    EXPECT_NEAR(analysis->fit.c1, c1, 1e-5);
    EXPECT_NEAR(analysis->fit.c2, c2, 1e-5);
}

// Header cells are scanned once: a 4 MB header of unclosed and nested
// brackets reads as fast as a short one (the test program's time limit
// catches a scan that restarts at every bracket).
TEST(CsvImport, LongHeaderLinesAreReadInOnePass)
{
    std::string mixed = "t";
    while (mixed.size() < 4'000'000)
        mixed += "[（(/ in ";
    const struct {
        std::string header;
        const char* reason; // a part of the refusal; null: imported
    } cases[] = {
        {std::string(4'000'000, '(') + ",x", "表格中没有时间列"},
        {"t," + std::string(4'000'000, '[') + "m]", nullptr},
        {"t,x " + std::string(2'000'000, '(') + std::string(2'000'000, ')'), "的单位“(((("},
        {mixed + ",x", "表格中没有时间列"},
    };
    for (const auto& c : cases) {
        const auto result = ImportCsv(c.header + "\n0,1\n1,2\n", {});
        if (c.reason) {
            ASSERT_TRUE(std::holds_alternative<ImportRefusal>(result));
            EXPECT_NE(std::get<ImportRefusal>(result).reason.find(c.reason), std::string::npos);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result))
            << RefusalText(std::get<ImportRefusal>(result));
        EXPECT_EQ(std::get<ExperimentRecord>(result).sampleCount, 2);
    }
}

// What the import dialog shows: the header, the first rows and the columns
// the header presets (none where it does not decide, with the reason).
TEST(CsvImport, PreviewShowsTheTableAndPresetsTheColumns)
{
    using Rows = std::vector<std::vector<std::string>>;
    const auto ambiguous = PreviewTable("mass A\nt,x,y\n0,1,2\n\n0.1,,3\n0.2,5,6\n", 2);
    ASSERT_TRUE(std::holds_alternative<TablePreview>(ambiguous));
    const TablePreview& shown = std::get<TablePreview>(ambiguous);
    EXPECT_EQ(shown.header, (std::vector<std::string>{"t", "x", "y"}));
    EXPECT_EQ(shown.rows, (Rows{{"0", "1", "2"}, {"0.1", "", "3"}}));
    EXPECT_EQ(shown.columns, 3u);
    EXPECT_EQ(shown.headerLine, 2u);
    EXPECT_EQ(shown.firstRowLine, 3u);
    const auto undecided = ChooseColumns(shown, ColumnRequest{});
    ASSERT_TRUE(std::holds_alternative<ImportRefusal>(undecided));
    EXPECT_EQ(std::get<ImportRefusal>(undecided).line, 2u);
    // The user's choice is checked as the import will check it.
    const auto chosen = ChooseColumns(shown, ColumnRequest{"1", "3", "", false});
    ASSERT_TRUE(std::holds_alternative<ColumnChoice>(chosen));
    EXPECT_EQ(std::get<ColumnChoice>(chosen).disp1, 2u);

    const auto named = PreviewTable("Height (m);Time (s);x2 (cm);a (m/s^2)\n1;0;5;9\n", 10);
    ASSERT_TRUE(std::holds_alternative<TablePreview>(named));
    EXPECT_EQ(std::get<TablePreview>(named).rows, (Rows{{"1", "0", "5", "9"}}));
    const auto preset =
        ChooseColumns(std::get<TablePreview>(named), ColumnRequest{"", "", "", true});
    ASSERT_TRUE(std::holds_alternative<ColumnChoice>(preset));
    EXPECT_EQ(std::get<ColumnChoice>(preset).time, 1u);
    EXPECT_EQ(std::get<ColumnChoice>(preset).disp1, 0u);
    EXPECT_EQ(std::get<ColumnChoice>(preset).disp2, 2u);
    EXPECT_DOUBLE_EQ(std::get<ColumnChoice>(preset).disp2Scale, 0.01);
    const auto acceleration =
        ChooseColumns(std::get<TablePreview>(named), ColumnRequest{"2", "4", "", false});
    ASSERT_TRUE(std::holds_alternative<ImportRefusal>(acceleration));
    EXPECT_NE(std::get<ImportRefusal>(acceleration).reason.find("第 4 列“a (m/s^2)”"),
              std::string::npos);

    // The header of a table set apart by spaces, written as a comment.
    const auto spaced = PreviewTable("# t  x\n0  0.5\n0.1  0.75\n", 10);
    ASSERT_TRUE(std::holds_alternative<TablePreview>(spaced));
    EXPECT_EQ(std::get<TablePreview>(spaced).header, (std::vector<std::string>{"t", "x"}));
    EXPECT_EQ(std::get<TablePreview>(spaced).rows, (Rows{{"0", "0.5"}, {"0.1", "0.75"}}));
    const auto spacedPreset = ChooseColumns(std::get<TablePreview>(spaced), ColumnRequest{});
    ASSERT_TRUE(std::holds_alternative<ColumnChoice>(spacedPreset));
    EXPECT_EQ(std::get<ColumnChoice>(spacedPreset).time, 0u);
    EXPECT_EQ(std::get<ColumnChoice>(spacedPreset).disp1, 1u);

    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"zip", std::string("PK\x03\x04\0\0", 6)},
        {"header alone", "t,x\n"},
        {"raw-data export", ReadFixture(QUENDRAL_TABLE_TEST_DATA, "one_ball.csv")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto preview = PreviewTable(c.bytes, 5);
        ASSERT_TRUE(std::holds_alternative<ImportRefusal>(preview));
        EXPECT_FALSE(std::get<ImportRefusal>(preview).reason.empty());
    }
}

} // namespace
} // namespace quendral
