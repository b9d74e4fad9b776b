// Tables that hold several runs side by side, as data loggers export them.
#include "core/import/TableRuns.h"
#include "core/import/CsvImport.h"
#include "core/import/FieldSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quendral {
namespace {

TEST(TableRuns, AHeaderCellNamesItsRunBeforeOrAfterItsName)
{
    const struct {
        const char* cell;
        const char* name;
        const char* run;
    } cases[] = {
        {"Time (s) Run #1", "Time (s)", "Run #1"},
        {"\"Position (m) Run #12\"", "Position (m)", "Run #12"},
        {"Run 1: Time (s)", "Time (s)", "Run 1"},
        {"Latest: Position (m)", "Position (m)", "Latest"},
        {"x trial 3", "x", "trial 3"},
        {"Time (s)", "Time (s)", ""},
        // Words that only look like a run: no number, or a remark.
        {"Run time (s)", "Run time (s)", ""},
        {"Runway: x (m)", "Runway: x (m)", ""},
        {"Note: runs were cut short", "Note: runs were cut short", ""},
        {"Run 1:", "Run 1:", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        std::string_view run;
        EXPECT_EQ(WithoutRun(c.cell, &run), c.name);
        EXPECT_EQ(run, c.run);
    }
}

TEST(TableRuns, ColumnsGoToTheirRunAndSharedOnesToEvery)
{
    FieldSplitter splitter;
    ASSERT_TRUE(splitter.Split("t (s),x (m) Run 1,v (m/s) Run 1,x (m) Run 2,v (m/s) Run 2", ','));
    const std::vector<TableRun> runs = FindRuns(splitter.fields());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].name, "Run 1");
    EXPECT_EQ(runs[0].columns, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(runs[1].columns, (std::vector<std::size_t>{0, 3, 4}));
    EXPECT_EQ(RunList(runs), "1 “Run 1”, 2 “Run 2”");
    // One run named is no table of several.
    ASSERT_TRUE(splitter.Split("Run 1: Time (s),Run 1: Position (m)", ','));
    EXPECT_TRUE(FindRuns(splitter.fields()).empty());
}

// A run imports alone: its own time and position, rows where it has ended
// left out, other runs' columns never taken.
TEST(TableRuns, EachRunImportsAsItsOwnRecording)
{
    const std::string table =
        "Run 1: Time (s),Run 1: Position (cm),Run 2: Time (s),Run 2: Position (cm)\n"
        "0.0,10,0.0,50\n"
        "0.1,12,0.1,48\n"
        "0.2,15,,\n";
    const struct {
        std::size_t run;
        int rows;
        double last; // metres
    } cases[] = {{1, 3, 0.15}, {2, 2, 0.48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        ImportOptions options;
        options.run = c.run;
        ImportSummary summary;
        const auto imported = ImportCsv(table, options, kMaxImportRows, &summary);
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(imported))
            << std::get<ImportRefusal>(imported).reason;
        const ExperimentRecord& record = std::get<ExperimentRecord>(imported);
        EXPECT_EQ(record.sampleCount, c.rows);
        EXPECT_DOUBLE_EQ(record.disp1.back(), c.last);
        EXPECT_EQ(summary.run, "Run " + std::to_string(c.run));
    }
    // Without a run, the refusal lists them; a column the user names
    // decides without one.
    const auto refused = ImportCsv(table, {});
    ASSERT_TRUE(std::holds_alternative<ImportRefusal>(refused));
    EXPECT_NE(std::get<ImportRefusal>(refused).reason.find("2 次运行: 1 “Run 1”, 2 “Run 2”"),
              std::string::npos);
    ImportOptions columns;
    columns.timeColumn = "3";
    columns.positionColumn = "4";
    EXPECT_TRUE(std::holds_alternative<ExperimentRecord>(ImportCsv(table, columns)));
    // A table of one recording has no second run.
    ImportOptions second;
    second.run = 2;
    const auto single = ImportCsv("t,x\n0,1\n1,2\n", second);
    ASSERT_TRUE(std::holds_alternative<ImportRefusal>(single));
    EXPECT_NE(std::get<ImportRefusal>(single).reason.find("只有一次记录"), std::string::npos);
}

} // namespace
} // namespace quendral
