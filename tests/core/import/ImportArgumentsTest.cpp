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
    const auto taken = TakeImportOptions({"-o", "out.pdf", "--kind=单摆运动实验", "a.csv",
                                          "--summary", "s.csv", "--mass", "12.5", "b.txt"});
    ASSERT_TRUE(std::holds_alternative<ImportArguments>(taken)) << std::get<std::string>(taken);
    const ImportArguments& arguments = std::get<ImportArguments>(taken);
    EXPECT_EQ(arguments.options.kind, ExperimentKind::Pendulum);
    EXPECT_EQ(arguments.options.massGrams1, 12.5);
    EXPECT_FALSE(arguments.options.lengthMm);
    EXPECT_EQ(arguments.rest, (Args{"-o", "out.pdf", "a.csv", "--summary", "s.csv", "b.txt"}));
}

TEST(TakeImportOptions_, WrongValuesAreNamed)
{
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--kind", "单摆"}, "未知的实验项目: 单摆"},
        {{"--angle", "steep"}, "选项 --angle 的取值不是数: steep"},
        {{"--length=inf"}, "选项 --length 的取值不是数: inf"},
        {{"a.csv", "--mass2"}, "选项 --mass2 缺少取值"},
    };
    for (const auto& c : cases) {
        const auto taken = TakeImportOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(taken)) << c.error;
        EXPECT_EQ(std::get<std::string>(taken), c.error);
    }
}

} // namespace
} // namespace quendral
