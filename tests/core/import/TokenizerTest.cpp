// The pieces an import reads a table with: what the bytes are, lines,
// fields and numbers.
#include "core/import/FieldSplitter.h"
#include "core/import/InputText.h"
#include "core/import/LineReader.h"
#include "core/import/NumberField.h"

#include "core/data/GbkText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quendral {
namespace {

using namespace std::string_literals;

// Each case hands raw bytes to NotTextReason: a null expected reason means the bytes must pass as
// a possible table, otherwise the returned text only has to contain the given fragment, such as
// "ZIP" or "UTF-16", not match it whole.
TEST(InputText, TellsWhatIsNoTextTable)
{
    // Byte strings that hold a \0 carry the s suffix so that the std::string keeps every byte
    // after the first NUL; built from a plain char pointer they would end there.
    const struct {
        const char* label;
        std::string bytes;
        const char* reason; // a part of the reason; null: may be a table
    } cases[] = {
        {"plain ASCII", "t,x\n0,1\n", nullptr},
        {"UTF-8 with BOM", "\xEF\xBB\xBFt,x\n", nullptr},
        {"GBK", GbkText::FromUtf8("时间,位移\n0,1\n").bytes(), nullptr},
        {"empty", "", nullptr},
        {"ZIP archive", "PK\x03\x04\x14\0\0\0\x08\0"s, "ZIP"},
        {"UTF-16LE with BOM",
         "\xFF\xFE"
         "t\0,\0x\0\n\0"s,
         "UTF-16"},
        {"UTF-16BE with BOM", "\xFE\xFF\0t\0,\0x\0\n"s, "UTF-16"},
        {"UTF-16LE without BOM",
         "0\0.\0"
         "1\0,\0"
         "2\0\n\0"s,
         "UTF-16"},
        {"a NUL byte in text", "t,x\n0,1\0\n"s, "二进制"},
        {"control bytes", "\x01\x02\x03\x04\x05\x06\x07\x08", "二进制"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<std::string> reason = NotTextReason(c.bytes);
        if (!c.reason) {
            // The streamed text is built only when the check fails, that is when reason holds a
            // value, so *reason reads a present string.
            EXPECT_FALSE(reason) << *reason;
            continue;
        }
        // ASSERT ends the whole test on a missing reason, so the find below never reads an empty
        // optional.
        ASSERT_TRUE(reason);
        EXPECT_NE(reason->find(c.reason), std::string::npos) << *reason;
    }
}

// Utf8Input drops a UTF-8 BOM, keeps valid UTF-8 and reads any other bytes as GBK; the expected
// texts for invalid sequences come from the same GbkText conversion rather than being written out.
TEST(InputText, ConvertsToUtf8)
{
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"t,x", "t,x"},
        {"\xEF\xBB\xBF时间", "时间"},
        {GbkText::FromUtf8("时间(秒)").bytes(), "时间(秒)"},
        // Overlong, surrogate and truncated sequences are no UTF-8: read as GBK.
        {"\xC0\xAF", ToUtf8(GbkText("\xC0\xAF"))},
        {"\xED\xA0\x80", ToUtf8(GbkText("\xED\xA0\x80"))},
        {"a\xE6\x97", ToUtf8(GbkText("a\xE6\x97"))},
    };
    for (const auto& c : cases) {
        const Utf8Input input(c.bytes);
        EXPECT_EQ(input.text(), c.text);
    }
    // Both sequences have the same four-byte lead pattern, so the rejection in the next check must
    // come from the range of the decoded value, not from the byte shapes alone.
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80")); // beyond U+10FFFF
}

// \r\n, a lone \r and a lone \n each end one line, a last line without an ending is kept, and a
// final ending adds no empty line: "a\r\r\nb" gives "a", "" and "b", and "a\n\rb" does too, so
// \n\r counts as two endings.
TEST(LineReader, SplitsAtEveryLineEnding)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LineReader reader(c.text);
        std::vector<std::string> lines;
        std::string_view line;
        // Next fills a view into the reader's text, and each line is copied out before the next
        // call.
        while (reader.Next(line)) {
            lines.emplace_back(line);
            // number() counts the lines returned so far, starting at 1 for the first.
            EXPECT_EQ(reader.number(), lines.size());
            EXPECT_LE(reader.position(), c.text.size()); // the rest is a valid view
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// Fields are trimmed and trailing empty fields dropped ("0,1,,," gives two) while inner empty ones
// stay, doubled quotes inside quotes become one, an unclosed quote runs to the line's end, text
// between a closing quote and the separator is dropped, and a line quoted whole is split again
// inside its quotes.
TEST(FieldSplitter, SplitsFields)
{
    const struct {
        std::string line;
        char separator;
        std::vector<std::string> fields;
    } cases[] = {
        {"0,1,2", ',', {"0", "1", "2"}},
        {" 0 , 1 ", ',', {"0", "1"}},
        {"0,1,,,", ',', {"0", "1"}},
        {"0,,2", ',', {"0", "", "2"}},
        {"0\t\t2", '\t', {"0", "", "2"}},
        {"0;1,5", ';', {"0", "1,5"}},
        {"\"a,b\",c", ',', {"a,b", "c"}},
        {"\"say \"\"hi\"\"\",x", ',', {"say \"hi\"", "x"}},
        {"\"open,x", ',', {"open,x"}},
        {"\"a\"junk,b", ',', {"a", "b"}},
        // A line a spreadsheet quoted whole.
        {"\"0.000\t0.123\t0.456\"", '\t', {"0.000", "0.123", "0.456"}},
        {"\"1,2,\"\"x\"\"\"", ',', {"1", "2", "x"}},
        {"\"t (s)\"", ',', {"t (s)"}},
        // Columns aligned with spaces.
        {"  0   1.5 -2  ", ' ', {"0", "1.5", "-2"}},
    };
    // One splitter serves every case, so fields() must show only the latest Split.
    FieldSplitter splitter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(splitter.Split(c.line, c.separator));
        const std::vector<std::string> fields(splitter.fields().begin(), splitter.fields().end());
        EXPECT_EQ(fields, c.fields);
    }
}

// The line built here holds exactly kMaxFieldsPerLine fields: "1" followed by kMaxFieldsPerLine -
// 1 copies of ",1".
TEST(FieldSplitter, RefusesMoreFieldsThanAnyTableHas)
{
    std::string atLimit = "1";
    for (size_t k = 1; k < kMaxFieldsPerLine; ++k)
        atLimit += ",1";
    FieldSplitter splitter;
    ASSERT_TRUE(splitter.Split(atLimit, ','));
    EXPECT_EQ(splitter.fields().size(), kMaxFieldsPerLine);
    // One more non-empty field is refused, yet 5000 trailing commas pass because trailing empty
    // fields are dropped, and a field after them is refused again.
    EXPECT_FALSE(splitter.Split(atLimit + ",1", ','));
    // Empty padding beyond the limit is no content.
    EXPECT_TRUE(splitter.Split(atLimit + std::string(5000, ','), ','));
    EXPECT_EQ(splitter.fields().size(), kMaxFieldsPerLine);
    EXPECT_FALSE(splitter.Split(atLimit + std::string(5000, ',') + "1", ','));
    // A line of 10 million fields stops at the limit.
    std::string huge(20'000'000, ',');
    // Every even index becomes '7', giving "7,7,…": 10 million one-character fields.
    for (size_t k = 0; k < huge.size(); k += 2)
        huge[k] = '7';
    EXPECT_FALSE(splitter.Split(huge, ','));
    // Split gives up at most one field past the limit instead of collecting all 10 million.
    EXPECT_LE(splitter.fields().size(), kMaxFieldsPerLine + 1);
}

// Tab wins over semicolon and semicolon over comma; a space separates only between fields of the
// trimmed text (" 0 1 " gives ' ', " 0 " gives ','), a comma present wins over spaces, and comma
// is the default.
TEST(FieldSplitter, SeparatorAndEmptyLines)
{
    EXPECT_EQ(SeparatorOf("0,1;2\t3"), '\t');
    EXPECT_EQ(SeparatorOf("0,1;2"), ';');
    EXPECT_EQ(SeparatorOf("0,1"), ',');
    EXPECT_EQ(SeparatorOf("0"), ',');
    EXPECT_EQ(SeparatorOf(" 0 1 "), ' ');
    EXPECT_EQ(SeparatorOf(" 0 "), ',');
    EXPECT_EQ(SeparatorOf("0 ,1"), ',');
    EXPECT_TRUE(IsEmptyLine(" ,;\t"));
    EXPECT_TRUE(IsEmptyLine(""));
    EXPECT_FALSE(IsEmptyLine(",0"));
}

// Surrounding blanks are allowed, a comma is a decimal point only with decimalComma set, "1e-400"
// underflows to an Ok 0, NaN counts as Missing like an empty field, infinities and overflow are
// NotFinite, and "2e9" is finite but TooLarge.
TEST(NumberField, ReadsNumbers)
{
    const struct {
        const char* field;
        bool decimalComma;
        NumberStatus status;
        double value;
    } cases[] = {
        {"0.125", false, NumberStatus::Ok, 0.125},
        {" +1e-3 ", false, NumberStatus::Ok, 0.001},
        {"-2.5E2", false, NumberStatus::Ok, -250.0},
        {"0,5", true, NumberStatus::Ok, 0.5},
        {"0,5", false, NumberStatus::NotNumber, 0},
        {"1e-400", false, NumberStatus::Ok, 0.0},
        {"", false, NumberStatus::Missing, 0},
        {"  ", false, NumberStatus::Missing, 0},
        {"NaN", false, NumberStatus::Missing, 0},
        {"nan", false, NumberStatus::Missing, 0},
        {"inf", false, NumberStatus::NotFinite, 0},
        {"-Infinity", false, NumberStatus::NotFinite, 0},
        {"1e999", false, NumberStatus::NotFinite, 0},
        {"2e9", false, NumberStatus::TooLarge, 0},
        {"1.5s", false, NumberStatus::NotNumber, 0},
        {"+", false, NumberStatus::NotNumber, 0},
        {"0x10", false, NumberStatus::NotNumber, 0},
        {"1 2", false, NumberStatus::NotNumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Starting from -7 shows that every status other than Ok leaves the output untouched.
        double value = -7.0;
        EXPECT_EQ(ParseNumberField(c.field, c.decimalComma, value), c.status);
        EXPECT_EQ(value, c.status == NumberStatus::Ok ? c.value : -7.0);
    }
}

// The time check must see what the data file will hold: the writer prints
// "%f", which rounds the exact binary value, not the rounded product.
TEST(NumberField, MicrosecondsAsTheWriterPrintsThem)
{
    // "%f" prints six decimals, that is whole microseconds; here it prints 0.000003, so the result
    // is 3 where the product 3.5 rounded half up would give 4.
    EXPECT_EQ(WrittenMicroseconds(0.0000035), 3.0);
    EXPECT_EQ(WrittenMicroseconds(0.000003), 3.0);
    // A negative half microsecond gives 0, and the comparison holds whether or not a minus sign is
    // kept.
    EXPECT_EQ(WrittenMicroseconds(-0.0000005), 0.0);
    // Every value sits on an exact half microsecond, where rounding the product and rounding the
    // printed text can differ; 40000 values of k times three scales give 120000 checks against
    // "%f" parsed back and rounded.
    for (int k = -20000; k < 20000; ++k)
        for (const double scale : {1.0, 997.0, 1000003.0}) {
            const double seconds = (k * scale + 0.5) * 1e-6;
            char text[64];
            std::snprintf(text, sizeof text, "%f", seconds);
            // ASSERT stops at the first mismatch and prints the text that "%f" wrote.
            ASSERT_EQ(WrittenMicroseconds(seconds),
                      std::nearbyint(std::strtod(text, nullptr) * 1e6))
                << text;
        }
}

} // namespace
} // namespace quendral
