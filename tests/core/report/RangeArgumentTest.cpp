/*
 * Checks ParseRange, which reads a "T1:T2" argument into a variant holding either a FitRange of
 * two times or an error message. The first test feeds accepted spellings and compares both ends
 * exactly. The second feeds rejected ones and compares the whole message, which always starts with
 * "--range " and the untouched argument.
 */
#include "core/report/RangeArgument.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace quendral {
namespace {

TEST(RangeArgument, TakesTwoTimesInOrder)
{
    struct Case {
        const char* text;
        double t1;
        double t2;
    };
    const Case cases[] = {
        {"0.1:0.3", 0.1, 0.3},
        {" 0.1 :\t0.3 ", 0.1, 0.3},
        {"+.5:5.", 0.5, 5.0},
        {"-1e-3:2E1", -0.001, 20.0},
        {"\xC2\xA0"
         "1:2\xE3\x80\x80",
         1.0, 2.0},                       // no-break and ideographic spaces
        {"0e999999:1e-310", 0.0, 1e-310}, // tiny, yet not lost to zero
    };
    // Accepted forms include ASCII, tab, no-break and ideographic spaces around either number; a
    // leading sign; a bare leading or trailing dot; and exponents of either case. "0e999999" is an
    // exact zero, and the subnormal 1e-310 must survive as itself.
    for (const Case& c : cases) {
        const auto parsed = ParseRange(c.text);
        ASSERT_TRUE(std::holds_alternative<FitRange>(parsed)) << c.text;
        EXPECT_EQ(std::get<FitRange>(parsed), (FitRange{c.t1, c.t2})) << c.text;
    }
}

TEST(RangeArgument, SaysWhatIsWrong)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The first three cases fail only on order: −0 and 0 compare equal, and so do 0 and "0e999999"
    // below 1e-310 reversed. The quoted bad part keeps its spaces, as in " x ". Spelled-out
    // infinity or nan count as "not a number", while "+INF" and "NaN" get the separate "not a
    // finite number" message.
    const Case cases[] = {
        {"0.3:0.1", "--range 0.3:0.1: 起点 0.3 秒应早于终点 0.1 秒"},
        {"-0: 0 ", "--range -0: 0 : 起点 -0 秒应早于终点 0 秒"},
        {"1e-310:0e999999", "--range 1e-310:0e999999: 起点 1e-310 秒应早于终点 0e999999 秒"},
        {"0.1", "--range 0.1: 应为 T1:T2,即两个以秒为单位的时刻,以冒号分开"},
        {"1:2:3", "--range 1:2:3: 应为 T1:T2,即两个以秒为单位的时刻,以冒号分开"},
        {"a: 1", "--range a: 1: \"a\" 不是数"},
        {"1: x ", "--range 1: x : \" x \" 不是数"},
        {":1", "--range :1: \"\" 不是数"},
        {"0x10:20", "--range 0x10:20: \"0x10\" 不是数"},
        {"1,5:2", "--range 1,5:2: \"1,5\" 不是数"},
        {"1e:2", "--range 1e:2: \"1e\" 不是数"},
        {".:2", "--range .:2: \".\" 不是数"},
        {"1e400:2", "--range 1e400:2: \"1e400\" 不是数"},    // beyond a double
        {"1e-400:2", "--range 1e-400:2: \"1e-400\" 不是数"}, // lost to zero
        {"infinity:2", "--range infinity:2: \"infinity\" 不是数"},
        {"-nan:2", "--range -nan:2: \"-nan\" 不是数"},
        {"0:+INF", "--range 0:+INF: \"+INF\" 不是有限的数"},
        {"NaN:1", "--range NaN:1: \"NaN\" 不是有限的数"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseRange(c.text);
        // The assertion stops the loop before std::get, which would throw on the wrong
        // alternative.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_EQ(std::get<std::string>(parsed), c.message);
    }
}

} // namespace
} // namespace quendral
