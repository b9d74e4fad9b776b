#include "core/open/OpenFile.h"
#include "AllocationMeter.h"
#include "ScratchDir.h"
#include "TestRecords.h"
#include "core/analysis/FitTexts.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/DataFile.h"
#include "core/data/ExperimentKind.h"
#include "core/open/OpenMessage.h"
#include "core/report/ReportContent.h"
#include "core/table/RawDataExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quendral {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFall = "自由落体运动实验";

std::string RawExport(int samples = 12, std::string_view kind = kFall)
{
    return FormatRawDataFile(
        testing::MakeRecord(kind, samples, 0.01, [](double t) { return t * t; }),
        GbkText::FromUtf8("fall.txt"));
}

std::string Stored(std::string_view firstKey = "数据文件")
{
    std::string bytes = RawExport();
    const std::string key = GbkText::FromUtf8("数据文件").bytes();
    bytes.replace(0, key.size(), GbkText::FromUtf8(firstKey).bytes());
    ScrambleBytes(bytes);
    return bytes;
}

const std::string kTable = "时间(s),位移(cm)\n0,10\n0.1,12\n0.2,15\n0.3,19\n";

// What a command line says about a file that did not open: its one line.
std::string CommandLineText(const OpenResult& result)
{
    const std::vector<OpenMessage> messages = OpenMessages(result, MessageForm::CommandLine);
    return messages.empty() ? std::string() : messages.front().lines.front();
}

ImportOptions NewtonAnswer()
{
    ImportOptions answer;
    answer.kind = ExperimentKind::NewtonSecondLaw;
    answer.massGrams1 = 64;
    answer.lengthMm = 500; // a pendulum's length, which Newton's law does not use
    return answer;
}

class OpenExperimentFile_ : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes)
    {
        return m_scratch.Write(name, bytes);
    }

    testing::ScratchDir m_scratch{"quendral-open"};
    const fs::path m_dir = m_scratch.path();
};

// What the bytes hold decides, never the name; a plain table alone is asked
// about, once its start reads as a table; its rows are read after the answer.
TEST_F(OpenExperimentFile_, DecidesFromTheBytesAndAsksOnlyAboutAPlainTable)
{
    fs::create_directory(m_dir / "folder");
    const struct {
        const char* name;
        fs::path path;
        std::optional<ImportOptions> answer;
        OpenStatus status;
        FileKind kind;
        bool asked;
        std::size_t refusedLine;
        int samples;
    } cases[] = {
        {"stored data file",
         Write("VelocityData01.txt", Stored()),
         {},
         OpenStatus::Loaded,
         FileKind::StoredDataFile,
         false,
         0,
         12},
        {"data file named .csv",
         Write("stored.csv", Stored()),
         {},
         OpenStatus::Loaded,
         FileKind::StoredDataFile,
         false,
         0,
         12},
        {"stored data file, first line damaged",
         Write("VelocityData02.txt", Stored("数据档案")),
         {},
         OpenStatus::Damaged,
         FileKind::StoredDataFile,
         false,
         0,
         0},
        {"missing",
         m_dir / "absent.txt",
         {},
         OpenStatus::Missing,
         FileKind::PlainTable,
         false,
         0,
         0},
        {"folder", m_dir / "folder", {}, OpenStatus::NotAFile, FileKind::PlainTable, false, 0, 0},
        {"damaged: neither data file nor table",
         Write("noise.txt", std::string("\x01\x02\xff", 3)),
         {},
         OpenStatus::Refused,
         FileKind::PlainTable,
         false,
         0,
         0},
        {"raw-data export",
         Write("export.csv", RawExport()),
         {},
         OpenStatus::Loaded,
         FileKind::RawDataExport,
         false,
         0,
         12},
        {"plain table answered", Write("table.csv", kTable), NewtonAnswer(), OpenStatus::Loaded,
         FileKind::PlainTable, true, 0, 4},
        {"table named .txt", Write("table.txt", kTable), NewtonAnswer(), OpenStatus::Loaded,
         FileKind::PlainTable, true, 0, 4},
        {"plain table cancelled", Write("cancel.csv", kTable), std::nullopt, OpenStatus::Cancelled,
         FileKind::PlainTable, true, 0, 0},
        {"refused: time goes back", Write("back.csv", "t(s),x(m)\n0,1\n0.2,2\n0.1,3\n"),
         NewtonAnswer(), OpenStatus::Refused, FileKind::PlainTable, true, 4, 0},
        {"refused: no rows", Write("header.csv", "t(s),x(m)\n"), NewtonAnswer(),
         OpenStatus::Refused, FileKind::PlainTable, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        const OpenResult result = OpenExperimentFile(c.path, {}, [&](const PlainTableFile& table) {
            ++asked;
            EXPECT_EQ(table.path, c.path);
            EXPECT_FALSE(table.preview.rows.empty());
            return c.answer;
        });
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.path, c.path);
        EXPECT_EQ(asked, c.asked ? 1 : 0);
        if (c.status == OpenStatus::Refused) {
            EXPECT_EQ(result.refusal.line, c.refusedLine);
            EXPECT_FALSE(result.refusal.reason.empty());
            // A table is no damaged download.
            EXPECT_EQ(CommandLineText(result).rfind(kTableRefusedText, 0), 0u);
        }
        if (c.status == OpenStatus::Damaged) {
            EXPECT_EQ(result.kind, c.kind);
        }
        if (c.status != OpenStatus::Loaded)
            continue;
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.experiment.record.sampleCount, c.samples);
    }
}

// The answer's kind and the parameters it uses reach the record; those it
// does not use are dropped.
TEST_F(OpenExperimentFile_, AnswerShapesTheTableAndCarriesOverFromBefore)
{
    LoadedExperiment previous;
    previous.record.ballMass2 = 4321;
    const OpenResult result = OpenExperimentFile(
        Write("table.csv", kTable), previous, [](const PlainTableFile&) { return NewtonAnswer(); });
    ASSERT_EQ(result.status, OpenStatus::Loaded);
    const ExperimentRecord& record = result.experiment.record;
    EXPECT_EQ(record.experimentName, KindName(ExperimentKind::NewtonSecondLaw));
    EXPECT_EQ(record.ballMass1, 6400);
    EXPECT_EQ(record.pendulumLength, 0);
    EXPECT_EQ(record.ballMass2, 4321);
    EXPECT_DOUBLE_EQ(record.disp1[3], 0.19);
}

// Records cut short or holding values that are not numbers: what is held
// loads and the shortfall is counted, a file without a sample is refused,
// and a sample no fit can use makes the failed-fit notice, never "nan" on
// the printed page.
TEST_F(OpenExperimentFile_, IncompleteAndNonFiniteRecordsAreSaid)
{
    const std::string whole = RawExport(100); // s = t²
    const std::string headerOnly = whole.substr(0, whole.find("\r\n1,") + 2);
    const auto withSample = [](const std::string& value, std::string bytes) {
        const size_t line = bytes.find("\r\n60,");
        const size_t field = bytes.find(',', bytes.find(',', line + 2) + 1) + 1;
        return bytes.replace(field, bytes.find('\r', field) - field, value);
    };
    const struct {
        const char* name;
        std::string bytes;
        OpenStatus status;
        int held;
        bool fitFails;
    } cases[] = {
        {"whole", whole, OpenStatus::Loaded, 100, false},
        {"half its bytes", whole.substr(0, whole.size() / 2), OpenStatus::Loaded, 44, false},
        {"100 bytes", whole.substr(0, 100), OpenStatus::NoSamples, 0, false},
        {"header only", headerOnly, OpenStatus::NoSamples, 0, false},
        {"nan sample", withSample("nan", whole), OpenStatus::Loaded, 100, true},
        {"1e308 sample", withSample("1e308", whole), OpenStatus::Loaded, 100, true},
        {"1e308 in a line", withSample("1e308", RawExport(100, "匀速直线运动实验")),
         OpenStatus::Loaded, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stored = c.bytes;
        ScrambleBytes(stored);
        const OpenResult result =
            OpenExperimentFile(Write("fall.txt", stored), {}, [](const PlainTableFile&) {
                ADD_FAILURE() << "a data file is not asked about";
                return std::optional<ImportOptions>();
            });
        ASSERT_EQ(result.status, c.status);
        if (c.status != OpenStatus::Loaded) {
            EXPECT_EQ(CommandLineText(result), "数据文件中没有可用的采集数据,无法打开");
            continue;
        }
        const ExperimentRecord& record = result.experiment.record;
        EXPECT_EQ(record.sampleCount, c.held);
        EXPECT_EQ(result.declaredSamples, 100);
        EXPECT_EQ(result.Incomplete(), c.held < 100);
        // The last sample held is a whole one, not what is left of a line.
        const auto last = static_cast<size_t>(c.held - 1);
        EXPECT_NEAR(record.disp1[last], record.time[last] * record.time[last], 1e-6);

        FitResults fits;
        const ReportContent content = PrepareReportContent(record, fits);
        EXPECT_EQ(content.output.quality.fitted, !c.fitFails);
        if (c.fitFails) {
            EXPECT_EQ(content.output.quality.notice, kFitFailedText);
        }
        RecordingSurface surface;
        RenderPrintedReport({0, 0, 4800, 6800}, surface, record, content);
        for (const RecordedOp& op : surface.OpsOf(RecordedOp::Kind::Text)) {
            EXPECT_EQ(op.text.find("nan"), std::string::npos) << op.text;
            EXPECT_EQ(op.text.find("inf"), std::string::npos) << op.text;
        }
    }
}

// A slot's file is a data file by its name: whatever keeps it from being
// read makes it missing, and a table in its place is no data file.
TEST_F(OpenExperimentFile_, ASlotFileLoadsAsADataFile)
{
    fs::create_directory(m_dir / "folder");
    const struct {
        const char* name;
        fs::path path;
        OpenStatus status;
    } cases[] = {
        {"stored data file", Write("VelocityData01.txt", Stored()), OpenStatus::Loaded},
        {"damaged", Write("VelocityData02.txt", Stored("数据档案")), OpenStatus::Damaged},
        {"missing", m_dir / "VelocityData03.txt", OpenStatus::Missing},
        {"folder", m_dir / "folder", OpenStatus::Missing},
        {"table", Write("VelocityData04.txt", kTable), OpenStatus::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenResult result = OpenDataFile(c.path, {});
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.path, c.path);
        EXPECT_EQ(result.kind, FileKind::StoredDataFile);
        EXPECT_EQ(result.experiment.record.sampleCount, c.status == OpenStatus::Loaded ? 12 : 0);
    }
}

// Memory that runs out while a file is read refuses that file alone, with
// what it took freed: the next file opens as if nothing had happened.
TEST_F(OpenExperimentFile_, RunningOutOfMemoryRefusesThatFileAlone)
{
    const AskImportOptions answer = [](const PlainTableFile&) { return NewtonAnswer(); };
    const struct {
        const char* name;
        fs::path path;
    } cases[] = {
        {"stored data file", Write("stored.txt", Stored())},
        {"raw-data export", Write("export.txt", RawExport(200))},
        {"plain table", Write("table.csv", kTable)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened first in full, so that what stays allocated for good (the
        // C library's locale, a constant made once) is there before.
        ASSERT_EQ(OpenExperimentFile(c.path, {}, answer).status, OpenStatus::Loaded);
        const std::size_t held = test::HeldBytes();
        // Memory runs out at each step in turn, until there is enough.
        int refusals = 0;
        for (std::size_t budget = 16;; budget += budget / 2) {
            OpenStatus status = OpenStatus::Loaded;
            test::WithinBudget(budget, [&] {
                const OpenResult starved = OpenExperimentFile(c.path, {}, answer);
                status = starved.status;
                if (status != OpenStatus::Loaded) {
                    EXPECT_EQ(CommandLineText(starved),
                              "内存不足,无法打开此文件(文件过大或内容异常)");
                }
            });
            if (status == OpenStatus::Loaded)
                break;
            ++refusals;
            EXPECT_EQ(status, OpenStatus::OutOfMemory) << budget;
            ASSERT_LE(test::HeldBytes(), held) << budget;
        }
        EXPECT_GT(refusals, 5);
        EXPECT_EQ(OpenExperimentFile(c.path, {}, answer).status, OpenStatus::Loaded);
    }
    const fs::path slotFile = cases[0].path;
    OpenStatus slot = OpenStatus::Loaded;
    test::WithinBudget(64, [&] { slot = OpenDataFile(slotFile, {}).status; });
    EXPECT_EQ(slot, OpenStatus::OutOfMemory);
}

} // namespace
} // namespace quendral
