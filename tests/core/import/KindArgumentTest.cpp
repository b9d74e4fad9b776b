#include "core/import/KindArgument.h"
#include "core/import/ImportArguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace quendral {
namespace {

constexpr const char* kAllNames = "匀速直线运动实验、匀加速直线运动实验、匀减速直线运动实验、"
                                  "自由落体运动实验、单摆运动实验、动量守恒定律实验、"
                                  "牛顿第二定律实验、能量守恒定律实验、其他实验";

// Every full name and the shortenings teachers type name their one kind; a
// shortening that fits several kinds, or none, is refused with the names a
// teacher can choose from.
TEST(KindFromArgument, NamesAndShortenings)
{
    using Kind = ExperimentKind;
    const struct {
        const char* typed;
        std::optional<Kind> kind;
        std::string refusal;
    } cases[] = {
        {"匀速直线运动实验", Kind::UniformMotion, ""},
        {"匀加速直线运动实验", Kind::UniformAcceleration, ""},
        {"匀减速直线运动实验", Kind::UniformDeceleration, ""},
        {"自由落体运动实验", Kind::FreeFall, ""},
        {"单摆运动实验", Kind::Pendulum, ""},
        {"动量守恒定律实验", Kind::MomentumConservation, ""},
        {"牛顿第二定律实验", Kind::NewtonSecondLaw, ""},
        {"能量守恒定律实验", Kind::EnergyConservation, ""},
        {"其他实验", Kind::OtherExperiment, ""},
        {"动量守恒实验", Kind::MomentumConservation, ""},
        {"能量守恒实验", Kind::EnergyConservation, ""},
        {"单摆实验", Kind::Pendulum, ""},
        {"单摆", Kind::Pendulum, ""},
        {"自由落体实验", Kind::FreeFall, ""},
        {"匀速运动", Kind::UniformMotion, ""},
        {"匀加速", Kind::UniformAcceleration, ""},
        {"减速直线运动", Kind::UniformDeceleration, ""},
        {"牛顿第二定律", Kind::NewtonSecondLaw, ""},
        {"守恒定律实验", std::nullopt,
         "实验项目 守恒定律实验 不明确,可能是: 动量守恒定律实验、能量守恒定律实验"},
        {"匀", std::nullopt,
         "实验项目 匀 不明确,可能是: 匀速直线运动实验、匀加速直线运动实验、匀减速直线运动实验"},
        {"动量守衡实验", std::nullopt,
         std::string("未知的实验项目: 动量守衡实验\n可选的实验项目: ") + kAllNames},
        {"匀变速直线运动实验", std::nullopt,
         std::string("未知的实验项目: 匀变速直线运动实验\n可选的实验项目: ") + kAllNames},
        // Nothing is left of the filler words to tell a kind by.
        {"直线运动实验", std::nullopt,
         std::string("未知的实验项目: 直线运动实验\n可选的实验项目: ") + kAllNames},
        {"", std::nullopt, std::string("未知的实验项目: \n可选的实验项目: ") + kAllNames},
        // The words must stand whole in the name: a half of one is no filler.
        {"单摆运", std::nullopt,
         std::string("未知的实验项目: 单摆运\n可选的实验项目: ") + kAllNames},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto found = KindFromArgument(c.typed);
        if (c.kind) {
            ASSERT_TRUE(std::holds_alternative<ExperimentKind>(found))
                << std::get<std::string>(found);
            EXPECT_EQ(std::get<ExperimentKind>(found), *c.kind);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(found));
            EXPECT_EQ(std::get<std::string>(found), c.refusal);
        }
    }
}

// The usage text lists every kind by its full name, so a teacher can copy one.
TEST(KindFromArgument, UsageListsEveryKind)
{
    const std::string usage = ImportOptionsUsage();
    for (ExperimentKind kind : kAllExperimentKinds)
        EXPECT_NE(usage.find(KindNameUtf8(kind)), std::string::npos) << KindNameUtf8(kind);
    EXPECT_EQ(KindNamesText("、"), kAllNames);
    EXPECT_EQ(KindNamesText(" ", 4, "  "), "匀速直线运动实验 匀加速直线运动实验 匀减速直线运动实验 "
                                           "自由落体运动实验 \n  单摆运动实验 动量守恒定律实验 "
                                           "牛顿第二定律实验 能量守恒定律实验 \n  其他实验");
}

} // namespace
} // namespace quendral
