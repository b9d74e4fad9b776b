/*
 * Verifies that AppendFixedSix writes exactly the bytes printf's "%f" gives for any double. Printf
 * formats with snprintf into a buffer of kFixedSixMaxChars plus one for the terminator, and Fixed
 * appends to an empty string. Each case compares the two outputs. A table of hard values, also
 * checked against fixed text where one is given, is followed by a million seeded random values
 * drawn from four families.
 */
#include "core/data/FixedDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace quendral {
namespace {

std::string Printf(double value)
{
    char buffer[kFixedSixMaxChars + 1];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

std::string Fixed(double value)
{
    std::string text;
    AppendFixedSix(text, value);
    return text;
}

TEST(FixedDecimal, HardValuesGiveThePrintfBytes)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.000000"},
        {-0.0, "-0.000000"},
        {-1e-9, "-0.000000"},
        {1e15, "1000000000000000.000000"},
        {-1e15, "-1000000000000000.000000"},
        {1e300, nullptr},
        {std::numeric_limits<double>::max(), nullptr},
        {std::numeric_limits<double>::denorm_min(), "0.000000"},
        {-std::numeric_limits<double>::denorm_min(), "-0.000000"},
        {std::numeric_limits<double>::min(), "0.000000"},
        // Exact halves of a millionth round to the even neighbour.
        {0.0000005, "0.000000"},
        {0.0000015, "0.000002"},
        {2.5 / 64, "0.039062"},
        {3.5 / 64, "0.054688"},
        {1.0 / 128, "0.007812"},
        {3.0 / 128, "0.023438"},
        {-1.0 / 128, "-0.007812"},
        {0.1234565, nullptr},
        {9007199254.740993, nullptr},
        {9223372036854.775, nullptr},
        {9223372036854.777, nullptr},
        {4503599627370496.5, nullptr},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNaN, nullptr},
        {-kNaN, nullptr},
    };
    for (const auto& c : cases) {
        // The trace shows printf's text for the value, so a failure names it.
        SCOPED_TRACE(Printf(c.value));
        EXPECT_EQ(Fixed(c.value), Printf(c.value));
        // nullptr cases are checked against printf alone, its output being the reference.
        if (c.text != nullptr) {
            EXPECT_EQ(Fixed(c.value), c.text);
        }
    }
}

TEST(FixedDecimal, AMillionRandomValuesGiveThePrintfBytes)
{
    // A fixed seed makes every run test the same million values.
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t bits = random();
        double value = 0.0;
        switch (i % 4) {
        case 0: // any bit pattern: every exponent, subnormals, NaNs
            value = std::bit_cast<double>(bits);
            break;
        case 1: // sample-sized values with every fraction bit in use
            // bits >> 11 keeps 53 bits, a full mantissa, which is then scaled by a power of two
            // from 0 down to -71.
            value = std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 72));
            break;
        case 2: // nearest doubles to odd half millionths, and their neighbours
            // k / 2e6 for k below 20,000,000 lands in [0, 10). The bit of value 2 decides whether
            // to step one double away, and the bit of value 1 decides the direction.
            value = static_cast<double>(bits % 20000000) / 2e6;
            if (bits & 2)
                value = std::nextafter(value, (bits & 1) ? 1e9 : -1e9);
            break;
        default: // decimals as the rig records them
            // An integer in [-1,000,000, 1,000,000) divided by a number from 1 to 10,000.
            value = static_cast<double>(static_cast<std::int64_t>(bits % 2000000) - 1000000) /
                    (1 + bits % 10000);
            break;
        }
        const std::string expected = Printf(value);
        const std::string actual = Fixed(value);
        if (actual != expected)
            FAIL() << std::hexfloat << value << ": " << actual << " instead of " << expected;
    }
}

} // namespace
} // namespace quendral
