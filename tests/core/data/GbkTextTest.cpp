/*
 * Checks conversion between UTF-8 and GBK: FromUtf8 encodes, ToUtf8 decodes, and bytes() returns
 * the stored bytes unchanged, even when they are not valid GBK.
 */
#include "core/data/GbkText.h"

#include <gtest/gtest.h>

namespace quendral {
namespace {

TEST(GbkText, RoundTripsChineseThroughGbk)
{
    const GbkText text = GbkText::FromUtf8("单摆运动实验");
    // Six characters, two bytes each in GBK; 单 is 0xB5 0xA5.
    ASSERT_EQ(text.bytes().size(), 12u);
    EXPECT_EQ(static_cast<unsigned char>(text.bytes()[0]), 0xB5);
    EXPECT_EQ(static_cast<unsigned char>(text.bytes()[1]), 0xA5);
    EXPECT_EQ(ToUtf8(text), "单摆运动实验");
}

TEST(GbkText, InvalidBytesShowAsReplacementAndStayAsRead)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"lone lead byte at end", std::string("ab\xB5"), "ab\xEF\xBF\xBD"},
        {"0xFF is never GBK",
         std::string("\xFF"
                     "x"),
         "\xEF\xBF\xBD"
         "x"},
        {"invalid in the middle", std::string("\xB5\xA5\xFF\xB5\xA5"), "单\xEF\xBF\xBD单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GbkText text(c.bytes);
        // Each byte that is not GBK shows as U+FFFD, EF BF BD in UTF-8, while bytes() keeps it
        // exactly as read.
        EXPECT_EQ(ToUtf8(text), c.shown);
        EXPECT_EQ(text.bytes(), c.bytes);
    }
}

TEST(GbkText, EmptyIsEmpty)
{
    EXPECT_EQ(ToUtf8(GbkText()), "");
    EXPECT_TRUE(GbkText::FromUtf8("").empty());
}

} // namespace
} // namespace quendral
