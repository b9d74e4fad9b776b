/*
 * Tests the file-name helpers. SafeFileName turns free text into a single name that a file system
 * can hold. RecordFileName and ReportFileName join record fields through it with "_" and fall back
 * to a fixed name when nothing is left. WithDefaultExtension adds an extension to a path whose
 * last part has none.
 */
#include "core/files/FileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace quendral {
namespace {

struct NameCase {
    const char* name;
    std::string text;
    std::string expected;
};

class SafeFileName_ : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileName_, ReplacesWhatAFileNameCannotHold)
{
    EXPECT_EQ(SafeFileName(GetParam().text), GetParam().expected);
}

// The expected outputs put one "_" for each rejected byte: the five bytes around the "-" in
// OverlongAndSurrogate become five underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFileName_,
    ::testing::Values(
        NameCase{"Plain", "动量守恒定律实验_2024-06-01", "动量守恒定律实验_2024-06-01"},
        NameCase{"EveryForbiddenCharacter", "a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        NameCase{"WildcardName", "*.csv", "_.csv"},
        NameCase{"ControlCharacters",
                 std::string("a\tb\r\nc\x7f"
                             "d\0e",
                             10),
                 "a_b__c_d_e"},
        NameCase{"InvalidUtf8", "a\xff\xc3(b\xe5\x8a", "a__(b__"},
        NameCase{"OverlongAndSurrogate", "\xc0\xaf-\xed\xa0\x80", "__-___"},
        NameCase{"LeadingSpacesTrailingSpacesAndDots", "  名称 . . ", "名称"},
        NameCase{"InnerDotsAndSpacesStay", "v1.2 final", "v1.2 final"},
        NameCase{"OnlyDots", "..", ""}, NameCase{"Empty", "", ""},
        NameCase{"DeviceName", "con", "_con"},
        NameCase{"DeviceNameBeforeADot", "Lpt1.2024", "_Lpt1.2024"},
        NameCase{"DeviceNameWithSpaceBeforeDot", "AUX .x", "_AUX .x"},
        NameCase{"NotADeviceName", "CONSOLE", "CONSOLE"},
        NameCase{"PathTraversal", "../../etc/passwd", ".._.._etc_passwd"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(SafeFileNameLength, CutsLongNamesAtACharacterBoundary)
{
    // 3-byte characters: 66 fit in 200 bytes, the 67th would not.
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "实";
    const std::string cut = SafeFileName(text);
    // 100 three-byte characters make 300 bytes. 66 whole characters fit under the 200-byte limit,
    // so 198 bytes remain, and cutting the result again changes nothing.
    EXPECT_EQ(cut.size(), 198u);
    EXPECT_EQ(SafeFileName(cut), cut);

    // A device name that only grows past the limit by its "_" loses a whole character.
    const std::string device = "NUL." + std::string(193, 'x') + "实";
    ASSERT_EQ(device.size(), kSafeFileNameMaxBytes);
    // The input is 4 + 193 + 3 = 200 bytes. The added "_" makes 201, so the last three-byte
    // character is dropped, leaving 198 bytes.
    EXPECT_EQ(SafeFileName(device), "_NUL." + std::string(193, 'x'));
}

TEST(RecordFileName, JoinsNameAndDateOrFallsBack)
{
    EXPECT_EQ(RecordFileName("自由落体实验", "2024/05/10"), "自由落体实验_2024_05_10");
    EXPECT_EQ(RecordFileName("自由落体实验", ""), "自由落体实验");
    // The name trims to nothing, so only the date is left, with no "_" in front of it.
    EXPECT_EQ(RecordFileName(" . ", "2024-05-10"), "2024-05-10");
    EXPECT_EQ(RecordFileName("", ""), "实验数据");
    EXPECT_EQ(RecordFileName("?", ":"), "___");
}

TEST(ReportFileName, JoinsTheRecordsPartsThatAreLeft)
{
    EXPECT_EQ(ReportFileName("临江市第一中学", "高一(3)班", "自由落体运动实验", "2024/05/10"),
              "临江市第一中学_高一(3)班_自由落体运动实验_2024_05_10");
    // Empty and blank parts are skipped along with their separators, while "<", ">" and ":" become
    // "_".
    EXPECT_EQ(ReportFileName("", "高一<3>班", " ", "5:10"), "高一_3_班_5_10");
    EXPECT_EQ(ReportFileName("", "", "", ""), "实验报告");
}

TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithoutOne)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/home/u/数据", "/home/u/数据.csv"},
        {"/home/u/数据.csv", "/home/u/数据.csv"},
        {"/home/u/数据.txt", "/home/u/数据.txt"},
        {"/home/u.v/数据", "/home/u.v/数据.csv"},
        {"C:\\u.v\\数据", "C:\\u.v\\数据.csv"},
        {"数据", "数据.csv"},
        {"/home/u/", "/home/u/"},
    };
    // Only the last component counts. A dot in a folder name, under either separator, does not
    // count as an extension, and a path that ends in a separator comes back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, "csv"), c.expected) << c.path;
}

} // namespace
} // namespace quendral
