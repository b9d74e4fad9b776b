/*
 * Checks SummaryText, which turns an ExperimentRecord into the one-line header. The line holds the
 * experiment name, then either the pendulum length or one or two balls, with lengths and masses
 * stored in hundredths and shown to two decimals.
 */
#include "core/app/SummaryLine.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

struct SummaryCase {
    const char* what;
    const char* experimentName;
    const char* ballText;
    int pendulumLength;
    int diameter1, mass1, diameter2, mass2;
    const char* expected;
};

// sampleCount 100 makes the record count as loaded, so the formatted line is built rather than the
// nothing-loaded prompt.
ExperimentRecord Record(const SummaryCase& c)
{
    ExperimentRecord record;
    record.sampleCount = 100;
    record.experimentName = GbkText::FromUtf8(c.experimentName);
    record.ballText = GbkText::FromUtf8(c.ballText);
    record.pendulumLength = c.pendulumLength;
    record.ballDiameter1 = c.diameter1;
    record.ballMass1 = c.mass1;
    record.ballDiameter2 = c.diameter2;
    record.ballMass2 = c.mass2;
    return record;
}

TEST(SummaryLine, Forms)
{
    // Worked numbers: length 100000 shows as 1000.00mm, diameter 2000 as 20.00mm and mass 3260 as
    // 32.60g. The ball text splits at #, and ball 2 takes the part after it, or nothing if there
    // is none.
    const SummaryCase cases[] = {
        {"pendulum", "单摆运动实验", "钢球", 100000, 2000, 3260, 0, 0,
         "项目:单摆运动实验,摆线长:1000.00mm,实验球:钢球20.00mm/32.60g"},
        {"collision", "动量守恒定律实验", "钢球#铝球", 0, 2000, 3260, 1999, 1150,
         "项目:动量守恒定律实验,球1:钢球20.00mm/32.60g,球2:铝球19.99mm/11.50g"},
        {"collision without a second description", "动量守恒定律实验", "钢球", 0, 2000, 3260, 1999,
         1150, "项目:动量守恒定律实验,球1:钢球20.00mm/32.60g,球2:19.99mm/11.50g"},
        {"free fall shows only the first ball", "自由落体运动实验", "钢球#备用", 0, 2500, 6350, 0,
         0, "项目:自由落体运动实验,实验球:钢球25.00mm/63.50g"},
        {"unknown kind gets the one-ball form", "斜面实验", "木块", 55500, 1, 2, 0, 0,
         "项目:斜面实验,实验球:木块0.01mm/0.02g"},
        {"empty ball text", "匀速直线运动实验", "", 0, 0, 0, 0, 0,
         "项目:匀速直线运动实验,实验球:0.00mm/0.00g"},
        {"negative numbers", "其他实验", "球", 0, -150, -5, 0, 0,
         "项目:其他实验,实验球:球-1.50mm/-0.05g"},
    };
    for (const SummaryCase& c : cases)
        EXPECT_EQ(SummaryText(Record(c)), c.expected) << c.what;
}

TEST(SummaryLine, NothingLoaded)
{
    ExperimentRecord record;
    EXPECT_EQ(SummaryText(record), "请点击打开按钮打开文件...");

    // A header without samples is still "nothing loaded".
    record.experimentName = GbkText::FromUtf8("单摆运动实验");
    // A name alone is not enough: zero samples give the same prompt as an empty record.
    record.sampleCount = 0;
    EXPECT_EQ(SummaryText(record), kNothingLoadedSummary);
}

TEST(SummaryLine, InvalidGbkInTheFileShowsAsReplacement)
{
    ExperimentRecord record;
    record.sampleCount = 1;
    record.experimentName = GbkText::FromUtf8("其他实验");
    // The invalid byte must become U+FFFD while the rest of the line still formats.
    record.ballText = GbkText(std::string("\xB8\xD6\xFF", 3)); // 钢 then a lone lead byte
    EXPECT_EQ(SummaryText(record), "项目:其他实验,实验球:钢\uFFFD0.00mm/0.00g");
}

} // namespace
} // namespace quendral
