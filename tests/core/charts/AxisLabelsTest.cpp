/*
 * Tests AxisLabels, which formats tick values with a per-value decimal count taken from an
 * AxisDecimals callback. When labels repeat, or a nonzero value would print as zero, AxisLabels
 * adds decimals to every label, up to kMostAddedDecimals. Each case compares the whole label list.
 */
#include "core/charts/AxisLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quendral {
namespace {

int TwoDecimals(double)
{
    return 2;
}

// The report page: three decimals from 10 on, four below.
int PageDecimals(double magnitude)
{
    return magnitude >= 10.0 ? 3 : 4;
}

struct Case {
    const char* what;
    std::vector<double> values;
    AxisDecimals decimals;
    std::vector<std::string> labels;
};

TEST(AxisLabels, NameTheValueOfEachTick)
{
    // At two decimals, 0.003 prints like 0.0, so every label gains a third. In the last case
    // 0.00002 and 0 clash at four decimals, so each value gains one: 10.00002 goes from three
    // decimals to "10.0000".
    const Case cases[] = {
        {"distinct and above zero: as printed before",
         {0.0, 0.45, 0.9, 1.35},
         TwoDecimals,
         {"0.00", "0.45", "0.90", "1.35"}},
        {"below the zero line: with the minus sign",
         {0.0, 0.25, -0.25, -0.5, -0.75},
         TwoDecimals,
         {"0.00", "0.25", "-0.25", "-0.50", "-0.75"}},
        {"two decimals repeat: one more tells them apart",
         {0.0, 0.003, 0.006, 0.009, 0.012, -0.003},
         TwoDecimals,
         {"0.000", "0.003", "0.006", "0.009", "0.012", "-0.003"}},
        {"three decimals still repeat: two more",
         {0.0, 0.0004, 0.0008, -0.0004},
         TwoDecimals,
         {"0.0000", "0.0004", "0.0008", "-0.0004"}},
        {"a zero range: every label 0, none signed",
         {0.0, 0.0, -0.0, -0.0},
         TwoDecimals,
         {"0.00", "0.00", "0.00", "0.00"}},
        {"a value that rounds to zero below the line is told from zero",
         {0.0, 0.5, -0.001},
         TwoDecimals,
         {"0.000", "0.500", "-0.001"}},
        {"the report's rule keeps its decimals per magnitude",
         {0.0, 12.5, 25.0, -12.5, -5.0},
         PageDecimals,
         {"0.0000", "12.500", "25.000", "-12.500", "-5.0000"}},
        {"the report's rule adds to each its own decimals",
         {0.0, 0.00002, -0.00002, 10.00002},
         PageDecimals,
         {"0.00000", "0.00002", "-0.00002", "10.0000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisLabels(c.values, c.decimals), c.labels) << c.what;
}

TEST(AxisLabels, ValuesCloserThanTheMostDecimalsShareTheirLabel)
{
    // Values 1e-15 apart cannot be separated, so both labels stop at the most added decimals and
    // stay equal.
    const std::vector<std::string> labels = AxisLabels({1.0, 1.0 + 1e-15}, TwoDecimals);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], labels[1]);
    // The label's length is "1." plus the callback's two decimals plus the full
    // kMostAddedDecimals.
    EXPECT_EQ(labels[0].size(), std::string("1.").size() + 2 + kMostAddedDecimals);
}

} // namespace
} // namespace quendral
