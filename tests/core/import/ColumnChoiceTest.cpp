// Which columns of a table hold time and position, and in what units.
#include "core/import/ColumnChoice.h"
#include "core/import/ColumnHeader.h"
#include "core/import/FieldSplitter.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quendral {
namespace {

TEST(ColumnHeader, ReadsNamesAndUnits)
{
    using R = ColumnRole;
    using U = UnitKind;
    const struct {
        const char* cell;
        ColumnRole role;
        UnitKind unitKind;
        const char* unit;
        double scale;
    } cases[] = {
        {"t", R::Time, U::None, "", 1.0},
        {"Time (s)", R::Time, U::Time, "s", 1.0},
        {"\"time [ms]\"", R::Time, U::Time, "ms", 1e-3},
        {"时间（毫秒）", R::Time, U::Time, "毫秒", 1e-3},
        {"t/min", R::Time, U::Time, "min", 60.0},
        {"Zeit in s", R::Time, U::Time, "s", 1.0},
        {"tid", R::Time, U::None, "", 1.0},
        {"x", R::Position, U::None, "", 1.0},
        {"x_A", R::Position, U::None, "", 1.0},
        {"x2 (cm)", R::Position, U::Length, "cm", 1e-2},
        {"Distance (km)", R::Position, U::Length, "km", 1e3},
        {"位移(厘米)", R::Position, U::Length, "厘米", 1e-2},
        {"高度/米", R::Position, U::Length, "米", 1.0},
        {"strekning", R::Position, U::None, "", 1.0},
        {"height in mm", R::Position, U::Length, "mm", 1e-3},
        {"Position (m) (raw)", R::Position, U::Length, "m", 1.0},
        {"Latitude (°)", R::Other, U::OtherQuantity, "°", 1.0},
        {"θ (degrees)", R::Angle, U::OtherQuantity, "degrees", 1.0},
        {"angle", R::Angle, U::None, "", 1.0},
        {"theta_rad", R::Angle, U::None, "", 1.0},
        {"摆角", R::Angle, U::None, "", 1.0},
        {"timestamp", R::Time, U::None, "", 1.0},
        {"t_{1}", R::Time, U::None, "", 1.0},
        {"x_{1}", R::Position, U::None, "", 1.0},
        {"Acceleration x (m/s^2)", R::Other, U::OtherQuantity, "m/s^2", 1.0},
        {"Velocity (m/s)", R::Other, U::OtherQuantity, "m/s", 1.0},
        {"x (px)", R::Position, U::Unknown, "px", 1.0},
        {"x (a note too long to be any unit)", R::Position, U::None, "", 1.0},
        {"序号", R::Index, U::None, "", 1.0},
        {"Unnamed: 0", R::Index, U::None, "", 1.0},
        {"Frame", R::Index, U::None, "", 1.0},
        {"", R::Index, U::None, "", 1.0},
        {"hastighet", R::Other, U::None, "", 1.0},
        {"x (", R::Other, U::None, "", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const ColumnHeader header = ReadColumnHeader(c.cell);
        EXPECT_EQ(header.role, c.role);
        EXPECT_EQ(header.unitKind, c.unitKind);
        EXPECT_EQ(header.unit, c.unit);
        EXPECT_DOUBLE_EQ(header.scale, c.scale);
    }
}

struct ChoiceCase {
    const char* header; // comma-separated cells; empty: no header line
    size_t columns;
    ColumnRequest request;
    // Expected 1-based columns, 0 when refused; the refusal holds `reason`.
    size_t time;
    size_t disp1;
    size_t disp2;
    const char* reason;
    // A choice the refusal offers: taking it is not refused in turn.
    std::optional<ColumnRequest> offered = std::nullopt;
};

ColumnRequest Ask(const char* time, const char* position, const char* position2 = "",
                  bool twoBalls = false)
{
    return ColumnRequest{time, position, position2, twoBalls};
}

ColumnRequest Two()
{
    return Ask("", "", "", true);
}

TEST(ColumnChoice, TakesWhatTheHeaderOrTheUserNames)
{
    const ChoiceCase cases[] = {
        {"t,x", 2, {}, 1, 2, 0, nullptr},
        {"", 2, {}, 1, 2, 0, nullptr},
        {"Distance (m),Time (s)", 2, {}, 2, 1, 0, nullptr},
        {"tid,hastighet,strekning", 3, {}, 1, 3, 0, nullptr},
        {"序号,时间(秒),位移(米)", 3, {}, 2, 3, 0, nullptr},
        {",time,x", 3, {}, 2, 3, 0, nullptr},
        {"t,x,v,a", 4, {}, 1, 2, 0, nullptr},
        {"Time (s),Ball (cm)", 2, {}, 1, 2, 0, nullptr},
        {"t,x1 (m),x2 (cm)", 3, Two(), 1, 2, 3, nullptr},
        {"", 3, Two(), 1, 2, 3, nullptr},
        {"t,x,y", 3, Ask("", "y"), 1, 3, 0, nullptr},
        {"t,x,y", 3, Ask("1", "3"), 1, 3, 0, nullptr},
        {"Time (s),Height (m),Distance (km)", 3, Ask("", "Distance (km)"), 1, 3, 0, nullptr},
        {"t,a,b,c", 4, Ask("t", "c", "a", true), 1, 4, 2, nullptr},
        // Without names, a table of two or three columns starts with its time.
        {"", 3, Ask("", "3"), 1, 3, 0, nullptr},
        {"", 2, Ask("", "1"), 2, 1, 0, nullptr},
        // Refused, saying what is missing or which columns are open, and
        // offering only choices that are then taken.
        {"t,x,y",
         3,
         {},
         0,
         0,
         0,
         "表头不能确定位移列。位移列可选: 2 “x”, 3 “y”(命令行: --position 列,"
         "列为序号或表头文字)。表格的列: 1 “t”(时间), 2 “x”(位移), 3 “y”(位移)",
         Ask("", "x")},
        {"Unnamed: 0,time,x,y,theta",
         5,
         {},
         0,
         0,
         0,
         "位移列可选: 3 “x”, 4 “y”(命令行: --position 列",
         Ask("", "4")},
        {"t,a,b", 3, {}, 0, 0, 0, "位移列可选: 2 “a”, 3 “b”", Ask("", "b")},
        {"t,x,y,z", 4, Two(), 0, 0, 0,
         "球1和球2的位移列可选: 2 “x”, 3 “y”, 4 “z”(命令行: --position 列 --position2 列",
         Ask("", "z", "x", true)},
        // A name two columns share is offered by number only.
        {"t,x,x",
         3,
         {},
         0,
         0,
         0,
         "位移列可选: 2 “x”, 3 “x”(命令行: --position 列,列为序号)",
         Ask("", "3")},
        {"t,x,t",
         3,
         {},
         0,
         0,
         0,
         "表头不能确定时间列。时间列可选: 1 “t”, 3 “t”(命令行: --time 列,列为序号)",
         Ask("3", "")},
        {"",
         3,
         {},
         0,
         0,
         0,
         "表格没有表头,不能确定位移列。位移列可选: 2, 3(命令行: --position 列,列为序号)",
         Ask("", "2")},
        {"", 4, {}, 0, 0, 0, "表格没有表头且列数多于所需,请指定时间列和位移列", Ask("1", "4")},
        // No time: a header that names columns names its time, or the user does.
        {"x,y",
         2,
         {},
         0,
         0,
         0,
         "表格中没有时间列。如其中一列是时间,请指定时间列;位移列可选: 1 “x”, 2 “y”"
         "(命令行: --time 列 --position 列,列为序号或表头文字)。表格的列: 1 “x”(位移), 2 “y”(位移)",
         Ask("1", "2")},
        {"x,y", 2, Ask("", "2"), 0, 0, 0, "表格中没有时间列"},
        {"count,Distance (m)",
         2,
         {},
         0,
         0,
         0,
         "表格中没有时间列。如其中一列是时间,请指定时间列(命令行: --time 列,列为序号或表头文字)",
         Ask("count", "")},
        {"x (cm),y (cm)",
         2,
         {},
         0,
         0,
         0,
         "表格中没有时间列。表格的列: 1 “x (cm)”(位移), 2 “y (cm)”(位移)"},
        // An angle is neither a time nor a length, and is never offered.
        {"a,θ", 2, {}, 0, 0, 0, "表格中没有时间列。表格的列: 1 “a”, 2 “θ”(角度)"},
        {"a,θ", 2, Ask("", "2"), 0, 0, 0, "第 2 列“θ”是角度,不能作位移"},
        {"x (px),angle",
         2,
         {},
         0,
         0,
         0,
         "表格中没有时间列,也没有长度(位移)列,无法作为运动记录导入。表格的列: 1 “x "
         "(px)”(单位不明), "
         "2 “angle”(角度)"},
        {"timestamp, angle",
         2,
         {},
         0,
         0,
         0,
         "表格中没有长度(位移)列,无法作为运动记录导入。表格的列: 1 “timestamp”(时间), 2 "
         "“angle”(角度)"},
        {"Time (s),Acceleration x (m/s^2),Acceleration y (m/s^2)",
         3,
         {},
         0,
         0,
         0,
         "没有长度(位移)列,无法作为运动记录导入。表格的列: 1 “Time (s)”(时间), "
         "2 “Acceleration x (m/s^2)”(其他量)"},
        {"Time (s),Latitude (°)", 2, {}, 0, 0, 0, "没有长度"},
        {"t,x,angle", 3, Two(), 0, 0, 0, "表格中没有两个长度(位移)列,无法作为碰撞实验导入"},
        {"序号,t,x", 3, Two(), 0, 0, 0, "三列"},
        // What the user names is checked before anything the header leaves open.
        {"Time (s),Latitude (°),Height (m)", 3, Ask("", "2"), 0, 0, 0,
         "第 2 列“Latitude (°)”的单位“°”不是长度单位"},
        {"t,x (px)", 2, {}, 0, 0, 0, "“px”无法识别"},
        {"t,x,angle", 3, Ask("", "angle"), 0, 0, 0, "第 3 列“angle”是角度"},
        {"t (cm),x", 2, Ask("1", "2"), 0, 0, 0, "不是时间单位"},
        {"t (cm),x,y", 3, Ask("1", ""), 0, 0, 0, "第 1 列“t (cm)”的单位“cm”不是时间单位"},
        {"t,x", 2, Ask("", "z"), 0, 0, 0, "表头中没有列“z”"},
        // A name two columns share is no choice between them.
        {"t,x,x", 3, Ask("", "x"), 0, 0, 0, "表头中第 2 列和第 3 列都名为“x”,请用列序号指定"},
        {"t,x (m),x (m)", 3, Ask("t", " x (m) "), 0, 0, 0, "第 2 列和第 3 列都名为“ x (m) ”"},
        {"t,x", 2, Ask("", "3"), 0, 0, 0, "没有第 3 列"},
        {"t,x", 2, Ask("1", "1"), 0, 0, 0, "不能同时"},
        {"t", 1, {}, 0, 0, 0, "少于两列"},
        {"t,x", 2, Two(), 0, 0, 0, "三列"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.header);
        FieldSplitter splitter;
        TableShape shape;
        if (*c.header != '\0') {
            ASSERT_TRUE(splitter.Split(c.header, ','));
            shape.header = splitter.fields();
            shape.header.resize(c.columns); // an empty leading cell counts
            shape.headerLine = 3;
        }
        shape.columns = c.columns;
        shape.firstRowLine = 4;
        const auto chosen = ChooseColumns(shape, c.request);
        if (c.reason) {
            ASSERT_TRUE(std::holds_alternative<ImportRefusal>(chosen));
            const std::string& reason = std::get<ImportRefusal>(chosen).reason;
            EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
            if (c.offered) {
                const auto taken = ChooseColumns(shape, *c.offered);
                EXPECT_TRUE(std::holds_alternative<ColumnChoice>(taken))
                    << std::get<ImportRefusal>(taken).reason;
            }
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ColumnChoice>(chosen))
            << std::get<ImportRefusal>(chosen).reason;
        const ColumnChoice& choice = std::get<ColumnChoice>(chosen);
        EXPECT_EQ(choice.time + 1, c.time);
        EXPECT_EQ(choice.disp1 + 1, c.disp1);
        if (c.disp2 != 0) {
            EXPECT_EQ(choice.disp2 + 1, c.disp2);
        }
    }
}

TEST(ColumnChoice, ScalesFollowTheUnits)
{
    FieldSplitter splitter;
    ASSERT_TRUE(splitter.Split("t (ms),x1 (mm),x2 (km)", ','));
    TableShape shape{splitter.fields(), 3, 1, 2, {}, {}};
    const auto chosen = ChooseColumns(shape, Two());
    ASSERT_TRUE(std::holds_alternative<ColumnChoice>(chosen));
    const ColumnChoice& choice = std::get<ColumnChoice>(chosen);
    EXPECT_DOUBLE_EQ(choice.timeScale, 1e-3);
    EXPECT_DOUBLE_EQ(choice.disp1Scale, 1e-3);
    EXPECT_DOUBLE_EQ(choice.disp2Scale, 1e3);
}

// Where a header names several positions (a video track's x and y), the
// kind and the motion pick one, and say so; otherwise the choice stays open.
TEST(ColumnChoice, APositionAmongSeveralIsTakenByTheKindOrTheMotion)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* header;
        std::vector<double> spans; // empty: the rows are not at hand
        bool freeFall;
        size_t disp1; // 1-based; 0: left open
        const char* why;
    } cases[] = {
        {"t (s),x (cm),y (cm)",
         {1, 50, 3},
         false,
         2,
         "位移取第 2 列“x (cm)”: 可选的位移列中它的数值变化最大(50,其余至多 3)"},
        {"t (s),x (cm),y (cm)", {1, 50, 3}, true, 3, "位移取第 3 列“y (cm)”: 自由落体取竖直方向"},
        {"time,x,height", {1, 0.2, 0.9}, false, 3, "变化最大"},
        {"time,x,高度", {1, 0.2, 0.9}, true, 3, "自由落体"},
        // Compared in metres: 0.5 m against 40 cm is no clear difference.
        {"t,x (m),y (cm)", {1, 0.5, 40}, false, 0, nullptr},
        {"t,x (m),y (cm)", {1, 0.5, 4}, false, 2, "(0.5,其余至多 0.04)"},
        {"t,x,y", {1, 1.0, 0.9}, false, 0, nullptr},
        {"t,x,y", {}, false, 0, nullptr},
        {"t,x,y", {1, none, 0.1}, false, 0, nullptr},
        // No vertical column: a fall moves most where it falls.
        {"t,x,s", {1, 0.02, 0.8}, true, 3, "变化最大"},
        // Two vertical ones are no answer; the motion still is.
        {"t,y1,y2", {1, 0.02, 0.8}, true, 3, "变化最大"},
        // An angle or a speed is no candidate, whatever it does.
        {"t,x,θ", {1, 0.1, 40}, false, 2, ""},
        {"t,x,v (m/s),y", {1, 0.1, 9, 0.01}, false, 2, "变化最大"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        FieldSplitter splitter;
        ASSERT_TRUE(splitter.Split(c.header, ','));
        TableShape shape{splitter.fields(), splitter.fields().size(), 1, 2, {}, {}};
        if (!c.spans.empty())
            shape.span = [&c](size_t k) { return c.spans.at(k); };
        ColumnRequest request;
        request.freeFall = c.freeFall;
        const auto chosen = ChooseColumns(shape, request);
        const DecidedColumns decided = DecideColumns(shape, request);
        EXPECT_EQ(decided.time, std::optional<size_t>(0));
        if (c.disp1 == 0) {
            ASSERT_TRUE(std::holds_alternative<ImportRefusal>(chosen));
            EXPECT_NE(std::get<ImportRefusal>(chosen).reason.find("位移列可选"), std::string::npos)
                << std::get<ImportRefusal>(chosen).reason;
            EXPECT_TRUE(decided.positions.empty());
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ColumnChoice>(chosen))
            << std::get<ImportRefusal>(chosen).reason;
        const ColumnChoice& choice = std::get<ColumnChoice>(chosen);
        EXPECT_EQ(choice.disp1 + 1, c.disp1);
        EXPECT_NE(choice.why.find(c.why), std::string::npos) << choice.why;
        EXPECT_EQ(choice.why.empty(), *c.why == '\0') << choice.why;
        EXPECT_EQ(decided.positions, std::vector<size_t>{c.disp1 - 1});
        EXPECT_EQ(decided.why, choice.why);
        // What the user asks for stands, with no reason given.
        request.position = c.disp1 == 2 ? "3" : "2";
        const auto asked = ChooseColumns(shape, request);
        if (const auto* taken = std::get_if<ColumnChoice>(&asked)) {
            EXPECT_NE(taken->disp1 + 1, c.disp1);
            EXPECT_TRUE(taken->why.empty());
        }
    }
}

// A dialog presets what the header decides even where the rest stays open.
TEST(ColumnChoice, DecidesEachPartOnItsOwn)
{
    const struct {
        const char* header;
        bool twoBalls;
        std::optional<size_t> time;
        std::vector<size_t> positions;
    } cases[] = {
        {"Time (s),Position (m) Run 1,Position (m) Run 2", false, 0, {}},
        {"a,b,x (m)", false, std::nullopt, {2}},
        {"t,x1,x2", true, 0, {1, 2}},
        {"a,b,c", false, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        FieldSplitter splitter;
        ASSERT_TRUE(splitter.Split(c.header, ','));
        const TableShape shape{splitter.fields(), splitter.fields().size(), 1, 2, {}, {}};
        ColumnRequest request;
        request.twoBalls = c.twoBalls;
        const DecidedColumns decided = DecideColumns(shape, request);
        EXPECT_EQ(decided.time, c.time);
        EXPECT_EQ(decided.positions, c.positions);
    }
}

} // namespace
} // namespace quendral
