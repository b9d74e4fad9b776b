#include "ExperimentKind.h"

namespace quendral {
namespace {

constexpr std::array<std::string_view, kAllExperimentKinds.size()> kNames = {
    "匀速直线运动实验", "匀加速直线运动实验", "匀减速直线运动实验",
    "自由落体运动实验", "单摆运动实验",       "动量守恒定律实验",
    "牛顿第二定律实验", "能量守恒定律实验",   "其他实验",
};

const std::array<GbkText, kNames.size()>& GbkNames()
{
    static const std::array<GbkText, kNames.size()> names = [] {
        std::array<GbkText, kNames.size()> result;
        for (size_t i = 0; i < kNames.size(); ++i)
            result[i] = GbkText::FromUtf8(kNames[i]);
        return result;
    }();
    return names;
}

} // namespace

std::string_view KindNameUtf8(ExperimentKind kind)
{
    return kNames[static_cast<size_t>(kind)];
}

const GbkText& KindName(ExperimentKind kind)
{
    return GbkNames()[static_cast<size_t>(kind)];
}

KindParameters ParametersUsedBy(ExperimentKind kind)
{
    KindParameters used;
    used.secondBall = kind == ExperimentKind::MomentumConservation;
    used.pendulumLength = kind == ExperimentKind::Pendulum;
    used.railAngle = kind == ExperimentKind::NewtonSecondLaw;
    return used;
}

std::optional<ExperimentKind> kindOf(const RecordHeader& record)
{
    for (ExperimentKind kind : kAllExperimentKinds) {
        if (record.experimentName == KindName(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace quendral
