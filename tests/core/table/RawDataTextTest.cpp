/*
 * Tests the text helpers behind the raw-data display: splitting the ball text at '#', the ball and
 * header descriptions with CRLF breaks, the column captions and widths, single cells, and the
 * clamped sample count. Inputs are GBK records from TableFixtures, while the expected strings are
 * UTF-8 literals, so the description helpers are checked to give UTF-8.
 */
#include "TableFixtures.h"

#include "core/table/RawDataText.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

using testing::Gbk;

// ball1 is the text before the first '#' and ball2 the text after the last '#'. With no '#', the
// whole text is ball2 and ball1 is empty. "甲#乙#丙" gives 甲 and 丙, dropping the middle.
TEST(SplitBallText, FirstAndLastHash)
{
    const struct {
        const char* text;
        const char* ball1;
        const char* ball2;
    } cases[] = {
        {"钢球A#钢球B", "钢球A", "钢球B"},
        {"钢球", "", "钢球"},
        {"甲#乙#丙", "甲", "丙"},
        {"#", "", ""},
        {"甲#", "甲", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BallNames names = SplitBallText(Gbk(c.text));
        EXPECT_EQ(names.ball1, Gbk(c.ball1));
        EXPECT_EQ(names.ball2, Gbk(c.ball2));
    }
}

// Diameter and mass are stored in hundredths: 2500 shows as 25.00mm and 6400 as 64.00g. The value
// line is indented seven spaces for one ball and eight for each of two balls.
TEST(BallDescription, OneOrTwoBalls)
{
    const struct {
        bool momentum;
        const char* ballText;
        const char* expected;
    } cases[] = {
        {false, "钢球#铝球", "实验球:钢球\r\n       25.00mm/64.00g"},
        {false, "钢球", "实验球:\r\n       25.00mm/64.00g"},
        {true, "钢球A#钢球B",
         "实验球1:钢球A\r\n        20.00mm/33.00g\r\n实验球2:钢球B\r\n        25.00mm/64.00g"},
        {true, "钢球",
         "实验球1:\r\n        20.00mm/33.00g\r\n实验球2:钢球\r\n        25.00mm/64.00g"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ballText);
        ExperimentRecord record = c.momentum ? testing::MomentumRecord() : testing::OneBallRecord();
        record.ballText = Gbk(c.ballText);
        EXPECT_EQ(BallDescription(RecordHeader(record)), c.expected);
    }
}

// Hundredths become two decimals with the sign kept: 1 gives 0.01 and -12345 gives -123.45.
TEST(BallDescription, HundredthsToTwoDecimals)
{
    RecordHeader header = RecordHeader(testing::OneBallRecord());
    header.ballDiameter1 = 1;
    header.ballMass1 = -12345;
    EXPECT_EQ(BallDescription(header), "实验球:钢球\r\n       0.01mm/-123.45g");
}

// Header fields are separated by blank lines (\r\n\r\n), the ball part comes last with single
// breaks, and "%s" in a name comes out literally.
TEST(DescriptionText, LabelledHeaderThenBalls)
{
    RecordHeader header = RecordHeader(testing::MomentumRecord());
    header.students = Gbk("陈静%s");
    EXPECT_EQ(DescriptionText(header),
              "学校:第二中学\r\n\r\n班级:高二(1)班\r\n\r\n指导教师:赵老师\r\n\r\n"
              "实验同学:陈静%s\r\n\r\n实验日期:2024-06-01\r\n\r\n实验时间:14:05:00\r\n\r\n"
              "项目:动量守恒定律实验\r\n\r\n"
              "实验球1:钢球A\r\n        20.00mm/33.00g\r\n实验球2:钢球B\r\n        25.00mm/64.00g");
}

// The invalid GBK byte 0xFF becomes U+FFFD. Twelve bytes cover "学校:" (7), the replacement
// character (3) and \r\n (2).
TEST(DescriptionText, InvalidGbkShowsReplacementCharacter)
{
    RecordHeader header = RecordHeader(testing::OneBallRecord());
    header.school = GbkText("\xff");
    EXPECT_EQ(DescriptionText(header).substr(0, 12), "学校:\xEF\xBF\xBD\r\n");
}

// The index column is 70 wide and every other column 100; two balls add a second displacement
// column.
TEST(RawDataColumns, CaptionsAndWidths)
{
    const auto captions = [](bool twoBalls) {
        std::vector<std::pair<std::string, int>> columns;
        for (const RawDataColumn& column : RawDataColumns(twoBalls))
            columns.emplace_back(column.caption, column.width);
        return columns;
    };
    using Columns = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(captions(false), (Columns{{"序号", 70}, {"时间(秒)", 100}, {"位移(米)", 100}}));
    EXPECT_EQ(
        captions(true),
        (Columns{{"序号", 70}, {"时间(秒)", 100}, {"球1位移(米)", 100}, {"球2位移(米)", 100}}));
}

// Rows and columns are zero-based. Column 0 is the one-based sample number, 1 the time, 2 disp1
// and 3 disp2. A row or column outside the data, such as row 2, row -1 or column 4, gives an empty
// string.
TEST(RawDataCell, NumberTimeAndDisplacements)
{
    const ExperimentRecord record = testing::MomentumRecord();
    const struct {
        int row;
        int column;
        const char* text;
    } cases[] = {
        {0, 0, "1"},        {1, 0, "2"}, {1, 1, "0.001000"}, {0, 2, "0.500000"},
        {1, 3, "0.001000"}, {0, 4, ""},  {2, 1, ""},         {-1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(RawDataCell(record, c.row, c.column), c.text);
    }
}

// With two balls the count is also limited by disp2; with one ball disp2 is ignored; a negative
// sampleCount gives 0.
TEST(RawSampleCount, ClampedToTheSeries)
{
    ExperimentRecord record = testing::MomentumRecord();
    EXPECT_EQ(RawSampleCount(record, true), 2);
    record.disp2.pop_back();
    EXPECT_EQ(RawSampleCount(record, true), 1);
    EXPECT_EQ(RawSampleCount(record, false), 2);
    record.sampleCount = -1;
    EXPECT_EQ(RawSampleCount(record, false), 0);
}

} // namespace
} // namespace quendral
