#include "core/data/DecimalText.h"

#include <gtest/gtest.h>

#include <limits>

namespace quendral {
namespace {

// The sign goes only where the value rounds to zero at the shown decimals,
// with printf's rounding deciding which values do.
TEST(DecimalText, DropsTheSignOfAValueShownAsZero)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {-0.0, 4, "0.0000"},
        {-0.00004, 4, "0.0000"},
        {-0.00005, 4, "-0.0001"}, // the double lies just above the half
        {-0.000049999, 4, "0.0000"},
        {-0.004, 2, "0.00"},
        {-0.4, 0, "0"},
        {-0.6, 0, "-1"},
        {-2.0, 4, "-2.0000"},
        {-1e-300, 5, "0.00000"},
        {0.19700001, 4, "0.1970"},
        {12345.678, 2, "12345.68"},
        {-10.0, 2, "-10.00"},
        {-kInf, 2, "-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

} // namespace
} // namespace quendral
