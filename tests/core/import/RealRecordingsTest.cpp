// Exports that other tools wrote, kept unchanged in data/real (their
// sources in data/real/SOURCES): each is imported as a teacher expects, or
// refused with a reason that says what to do.
#include "import/CsvImport.h"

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

TEST(RealRecordings, ImportedRightOrRefusedWithTheReason)
{
    ImportOptions firstMarkerY;
    firstMarkerY.timeColumn = "Time";
    firstMarkerY.positionColumn = "4";
    ImportOptions trackZ;
    trackZ.timeColumn = "timestep";
    trackZ.positionColumn = "position_z";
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
        // Accelerations only: no column is a length.
        {"phyphox-acceleration.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        {"arduino-accelerometer-g.csv", {}, "没有长度(位移)列", 0, 0, 0, 0, 0, 0},
        // Five markers, each with X, Y and Z under six lines of metadata:
        // which one is the ball is for the user to say.
        {"optitrack-motive-markers.csv", {}, "2 “Time”, 3 “X”, 4 “Y”", 0, 0, 0, 0, 0, 0},
        {"optitrack-motive-markers.csv", firstMarkerY, nullptr, 2, 4, 1.0, 5, 0, 0.412046},
        // pandas: an unnamed index, then three position_* columns and a
        // time column whose name says nothing of time.
        {"pandas-pendulum-positions.csv", {}, "6 “position_x”", 0, 0, 0, 0, 0, 0},
        {"pandas-pendulum-positions.csv", trackZ, nullptr, 9, 8, 1.0, 6, 0, -0.4507770000000001},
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
