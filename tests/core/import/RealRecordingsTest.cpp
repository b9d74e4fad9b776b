// Exports that other tools wrote, kept unchanged in data/real (their
// sources in data/real/SOURCES): each is imported as a teacher expects, or
// refused with a reason that says what to do.
#include "core/import/CsvImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quendral {
namespace {

std::string ReadReal(const char* name)
{
    std::ifstream in(std::filesystem::path(QUENDRAL_IMPORT_TEST_DATA) / "real" / name,
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The columns a user names for a file whose header does not decide.
ImportOptions Columns(const char* time, const char* position)
{
    ImportOptions options;
    options.timeColumn = time;
    options.positionColumn = position;
    return options;
}

// The experiment a user names, or the run of a table of several.
ImportOptions Kind(ExperimentKind kind)
{
    ImportOptions options;
    options.kind = kind;
    return options;
}

ImportOptions TheRun(std::size_t run)
{
    ImportOptions options;
    options.run = run;
    return options;
}

TEST(RealRecordings, ImportedRightOrRefusedWithTheReason)
{
    const struct {
        const char* file;
        ImportOptions options;
        const char* refusal; // a part of the reason; null: imported
        size_t timeColumn;   // 1-based
        size_t positionColumn;
        double positionScale;
        int rows;
        size_t leftOut;
        double firstPosition; // metres
    } cases[] = {
        // The travelled distance in km, not latitude in degrees; the last
        // row has no distance.
        {"phyphox-gps-distance.csv", {}, nullptr, 1, 8, 1e3, 6, 1, 9.977472686},
        {"phyphox-gps-height.csv", {}, nullptr, 1, 4, 1.0, 6, 0, 14.63160271},
        // Accelerations only, quoted with commas, quoted between tabs, or
        // re-saved plain: no column is a length.
        {"phyphox-acceleration.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        {"phyphox-acceleration-tabs.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        {"phyphox-linear-acceleration-plain.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        {"arduino-accelerometer-g.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        // Pendulum angles, named in the header with or without a unit, are
        // no displacement, also where the table has just two columns or its
        // columns are set apart by spaces.
        {"python-logger-pendulum-angle.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        {"python-logger-pendulum-angle.csv", Columns("", "2"), "第 2 列“angle”是角度", 0, 0, 0, 0,
         0, 0},
        {"numpy-pendulum-angle.txt", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        {"google-sheets-pendulum-angle.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        {"google-sheets-pendulum-angle.csv", Columns("1", "2"),
         "第 2 列“theta (rad)”的单位“rad”不是长度单位", 0, 0, 0, 0, 0, 0},
        // Five markers, each with X, Y and Z under six lines of metadata:
        // which one is the ball is for the user to say.
        {"optitrack-motive-markers.csv",
         {},
         "位移列可选: 3 “X”, 4 “Y”, 5 “Z”, 6 “X”",
         0,
         0,
         0,
         0,
         0,
         0},
        {"optitrack-motive-markers.csv", Columns("Time", "4"), nullptr, 2, 4, 1.0, 5, 0, 0.412046},
        // pandas: an unnamed index, then three position_* columns and a
        // time column whose name says nothing of time: no time column.
        {"pandas-pendulum-positions.csv", {}, "表格中没有时间列", 0, 0, 0, 0, 0, 0},
        {"pandas-pendulum-positions.csv", Columns("timestep", "position_z"), nullptr, 9, 8, 1.0, 6,
         0, -0.4507770000000001},
        // Video tracks with x and y of the same ball: a free fall takes y,
        // any other kind the one that moves most, unless the user says.
        {"tracker-pendulum-subscripts.txt", {}, nullptr, 1, 2, 1.0, 12, 0, 0.37021601294521933},
        {"tracker-pendulum-subscripts.txt", Columns("", "y_{1}"), nullptr, 1, 3, 1.0, 12, 0,
         -1.2387028797090684},
        {"opencv-pendulum-xy-theta.csv", {}, nullptr, 1, 3, 1.0, 12, 0, 0.0031472081218274113},
        {"opencv-pendulum-xy-theta.csv", Columns("", "x"), nullptr, 1, 2, 1.0, 12, 0,
         -0.25791130289661196},
        // Tracker's own export: the track's name, then "t x y" in metres.
        {"tracker-pendulum-mass-a-txy.txt", {}, nullptr, 1, 2, 1.0, 60, 0, -0.5794662415},
        {"tracker-pendulum-mass-a-txy.txt", Kind(ExperimentKind::FreeFall), nullptr, 1, 3, 1.0, 60,
         0, 0.3168954455},
        {"tracker-incline-decimal-comma.txt", {}, nullptr, 1, 2, 1.0, 40, 0, 0.1449898939},
        // A Chinese Tracker's export: the name over the x column, a trailing
        // tab, and a frame the user did not mark (its time alone).
        {"tracker-magnet-pendulum-localized-name-gaps.txt", {}, nullptr, 1, 2, 1.0, 36, 1, 0.01714},
        // "X" and "Y" of a graphing sheet are time and the measured value:
        // no column is named a time, and the user's choice is taken.
        {"spreadsheet-pendulum-xy-errors.csv",
         {},
         "表格中没有时间列。如其中一列是时间",
         0,
         0,
         0,
         0,
         0,
         0},
        {"spreadsheet-pendulum-xy-errors.csv", Columns("X", "Y"), nullptr, 1, 2, 1.0, 12, 0,
         1.367663236},
        // Five runs side by side; a run's cells are empty before the sensor
        // starts and after the run ends, and those rows are left out. Each
        // run imports alone; which one is the user's to say.
        {"pasco-capstone-motion-runs.csv",
         {},
         "表格中并排有 5 次运行: 1 “Run #1”, 2 “Run #2”",
         0,
         0,
         0,
         0,
         0,
         0},
        {"pasco-capstone-motion-runs.csv", TheRun(1), nullptr, 1, 2, 1.0, 54, 3, 0.401},
        {"pasco-capstone-motion-runs.csv", TheRun(5), nullptr, 17, 18, 1.0, 51, 6, 0.322},
        {"pasco-capstone-motion-runs.csv", TheRun(6), "没有第 6 次运行", 0, 0, 0, 0, 0, 0},
        // A data logger's runs ("Run 1: Time (min)"): a titration, no motion.
        {"loggerpro-titration-three-runs-sparse-volume.csv",
         {},
         "3 次运行: 1 “Run 1”, 2 “Run 2”",
         0,
         0,
         0,
         0,
         0,
         0},
        {"loggerpro-titration-three-runs-sparse-volume.csv", TheRun(2),
         "表格的列: 5 “Time (min)”(时间), 6 “pH”, 7 “Temperature (°C)”(其他量)", 0, 0, 0, 0, 0, 0},
        {"pasco-capstone-motion-runs.csv", Columns("Time (s) Run #1", "Position (m) Run #1"),
         nullptr, 1, 2, 1.0, 54, 3, 0.401},
        {"pasco-capstone-motion-runs.csv", Columns("Time (s) Run #5", "Position (m) Run #5"),
         nullptr, 17, 18, 1.0, 51, 6, 0.322},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ImportSummary summary;
        const auto result = ImportCsv(ReadReal(c.file), c.options, kMaxImportRows, &summary);
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<ImportRefusal>(result));
            const std::string& reason = std::get<ImportRefusal>(result).reason;
            EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ExperimentRecord>(result))
            << RefusalText(std::get<ImportRefusal>(result));
        const ExperimentRecord& record = std::get<ExperimentRecord>(result);
        EXPECT_EQ(summary.columns.time + 1, c.timeColumn);
        EXPECT_EQ(summary.columns.disp1 + 1, c.positionColumn);
        EXPECT_DOUBLE_EQ(summary.columns.disp1Scale, c.positionScale);
        EXPECT_EQ(record.sampleCount, c.rows);
        EXPECT_EQ(summary.rowsLeftOut, c.leftOut);
        ASSERT_FALSE(record.disp1.empty());
        EXPECT_NEAR(record.disp1.front(), c.firstPosition, 1e-9);
    }
}

} // namespace
} // namespace quendral
