/*
 * Checks the data file names, the group and slot captions, and how kindOf matches a record's GBK
 * experiment name against each kind's name.
 */
#include "core/data/Catalogue.h"
#include "core/data/ExperimentKind.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

TEST(Catalogue, FileNamesHaveTwoDigits)
{
    // Indexes under 10 get a leading zero.
    EXPECT_EQ(DataFileName(0), "VelocityData00.txt");
    EXPECT_EQ(DataFileName(7), "VelocityData07.txt");
    EXPECT_EQ(DataFileName(9), "VelocityData09.txt");
    EXPECT_EQ(DataFileName(10), "VelocityData10.txt");
    EXPECT_EQ(DataFileName(23), "VelocityData23.txt");
}

TEST(Catalogue, GroupsAndButtons)
{
    EXPECT_EQ(GroupCaption(0), "直线运动实验");
    EXPECT_EQ(GroupCaption(5), "能量守恒定律实验");
    EXPECT_EQ(SlotCaption(0), "实验1");
    // Slot 6 gives 实验3 and slot 23 gives 实验4, as four slots to a group would.
    EXPECT_EQ(SlotCaption(6), "实验3");
    EXPECT_EQ(SlotCaption(23), "实验4");
}

TEST(ExperimentKind, ComparesWholeGbkName)
{
    ExperimentRecord record;
    // A record with no name has no kind.
    EXPECT_FALSE(kindOf(record).has_value());

    for (ExperimentKind kind : kAllExperimentKinds) {
        record.experimentName = GbkText::FromUtf8(KindNameUtf8(kind));
        EXPECT_EQ(kindOf(record), kind) << KindNameUtf8(kind);
    }

    // Only the exact name matches: surrounding spaces, a shortened name or a trailing carriage
    // return give no kind.
    const char* notKinds[] = {"单摆运动实验 ", " 单摆运动实验", "单摆运动", "其他实验\r"};
    for (const char* name : notKinds) {
        record.experimentName = GbkText::FromUtf8(name);
        EXPECT_FALSE(kindOf(record).has_value()) << name;
    }
    // The UTF-8 bytes of a name are not the name.
    record.experimentName = GbkText("单摆运动实验");
    EXPECT_FALSE(kindOf(record).has_value());
}

} // namespace
} // namespace quendral
