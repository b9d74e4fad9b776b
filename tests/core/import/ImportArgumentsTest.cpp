/*
 * Tests TakeImportOptions, which pulls import options out of a command-line list and returns
 * either ImportArguments (the options plus the remaining arguments) or an error string. One test
 * mixes both option forms among other arguments; the other checks the exact message for each kind
 * of bad value.
 */
#include "core/import/ImportArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace quendral {
namespace {

using Args = std::vector<std::string>;

// The import options come out wherever they stand; everything else, other
// options with their values too, stays in order for the command.
TEST(TakeImportOptions_, TakesImportOptionsAndLeavesTheRestInOrder)
{
    // Both the "--opt value" and "--opt=value" forms appear. "-o out.pdf" and "--summary s.csv"
    // are not import options, so they and their values must stay in the rest.
    const auto taken = TakeImportOptions({"-o", "out.pdf", "--kind=单摆实验", "a.csv", "--summary",
                                          "s.csv", "--mass", "12.5", "--run=3", "b.txt"});
    ASSERT_TRUE(std::holds_alternative<ImportArguments>(taken)) << std::get<std::string>(taken);
    const ImportArguments& arguments = std::get<ImportArguments>(taken);
    EXPECT_EQ(arguments.options.kind, ExperimentKind::Pendulum);
    EXPECT_EQ(arguments.options.massGrams1, 12.5);
    // No --length was given, so lengthMm stays unset.
    EXPECT_FALSE(arguments.options.lengthMm);
    EXPECT_EQ(arguments.options.run, 3u);
    EXPECT_EQ(arguments.rest, (Args{"-o", "out.pdf", "a.csv", "--summary", "s.csv", "b.txt"}));
}

// Covers an unknown and an ambiguous kind, a non-number (including "inf"), a missing value at the
// end, and run numbers that are zero, negative or too large.
TEST(TakeImportOptions_, WrongValuesAreNamed)
{
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--kind", "单摆x"},
         "未知的实验项目: 单摆x\n可选的实验项目: 匀速直线运动实验、匀加速直线运动实验、"
         "匀减速直线运动实验、自由落体运动实验、单摆运动实验、动量守恒定律实验、"
         "牛顿第二定律实验、能量守恒定律实验、其他实验"},
        {{"--kind=守恒"}, "实验项目 守恒 不明确,可能是: 动量守恒定律实验、能量守恒定律实验"},
        {{"--angle", "steep"}, "选项 --angle 的取值不是数: steep"},
        {{"--length=inf"}, "选项 --length 的取值不是数: inf"},
        {{"a.csv", "--mass2"}, "选项 --mass2 缺少取值"},
        {{"--run", "0"}, "选项 --run 的取值应是从 1 起的序号: 0"},
        {{"--run=-1"}, "选项 --run 的取值应是从 1 起的序号: -1"},
        {{"--run", "9999999999"}, "选项 --run 的取值应是从 1 起的序号: 9999999999"},
    };
    for (const auto& c : cases) {
        const auto taken = TakeImportOptions(c.args);
        // The expected message is streamed so that a failure shows which case was wrongly
        // accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(taken)) << c.error;
        EXPECT_EQ(std::get<std::string>(taken), c.error);
    }
}

} // namespace
} // namespace quendral
