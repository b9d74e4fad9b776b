/*
 * Checks ListNumber, which gives the number a value shows as in the result list. Also checks
 * TableCells, which copies a ResultList into text and number cells without the sample-number
 * column. ThroughText is the reference: a value printed with six decimals and parsed back.
 * SameNumber compares the two results.
 */
#include "core/report/TableCells.h"

#include "SameNumber.h"
#include "TestRecords.h"
#include "core/data/DataFile.h"
#include "core/data/PrintfText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace quendral {
namespace {

using testing::SameNumber;

// Prints with %f, which gives six decimals, and parses the text back, yielding the number the
// list's text shows.
double ThroughText(double value)
{
    return ParseDecimal(PrintfText("%f", value));
}

TEST(ListNumber, EqualsTheListTextReadBack)
{
    // Covers zeros of both signs, ties at half a millionth, values below the last decimal, large
    // magnitudes and the smallest subnormal.
    const double cases[] = {
        0.0,         -0.0,      1.0,    0.1234565, 0.0000005,      0.0000015,         -0.0000005,
        -0.00000049, 1.0000005, 2.5e-7, -1e-7,     123456.1234565, 999999999.9999995, 1e9 + 0.5e-6,
        -3.75e12,    1e300,     5e-324, 0.3,       -2.675};
    for (const double value : cases)
        EXPECT_TRUE(SameNumber(ListNumber(value), ThroughText(value)))
            << PrintfText("%.17g", value);

    // Infinity passes through unchanged, and NaN stays NaN.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ListNumber(inf), inf);
    EXPECT_TRUE(std::isnan(ListNumber(std::nan(""))));
}

TEST(ListNumber, AgreesWithTheTextOverManyMagnitudes)
{
    // A fixed seed keeps the 200000 values the same on every run; they span magnitudes from 10^−9
    // to 10^12.
    std::mt19937_64 random(20240510);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-9, 12);
    for (int i = 0; i < 200000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 4 == 0) // exact halves of a millionth, the rounding ties
            value = (std::floor(value * 1e6) + 0.5) / 1e6;
        ASSERT_TRUE(SameNumber(ListNumber(value), ThroughText(value)))
            << PrintfText("%.17g", value);
    }
}

TEST(TableCells, HoldTheListTextsWithoutTheSampleNumber)
{
    const ExperimentRecord record =
        testing::MakeRecord("匀速直线运动实验", 6, 0.1, [](double t) { return 0.1234567 + t; });
    FitResults fits;
    fits.line = LineFit{0.1, -0.25, false};
    const ResultList list(record, fits, "直线拟合");

    // Cells skip the list's sample number, so cell column c holds list text column c + 1 and list
    // value column c, read back through the text. For example, 0.1234567 + 0.2 becomes 0.323457.
    const TableCells cells = TableCells::FromList(list, list.rowCount());
    ASSERT_EQ(cells.rows(), 6);
    ASSERT_EQ(cells.columns(), 5);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(cells.Text(row, column), list.Text(row, column + 1));
            EXPECT_EQ(cells.Number(row, column), ThroughText(list.Value(row, column)));
        }
    }
    // Column(c) points at column c's numbers, indexed by row.
    EXPECT_EQ(cells.Column(1)[3], cells.Number(3, 1));
    EXPECT_EQ(cells.Number(2, 1), 0.323457);
}

// A table of megabytes lies in memory of its own (large pages where the
// system has them); every cell of it still reads back as the list's text.
TEST(TableCells, LongTableHoldsEveryRow)
{
    // 150000 rows × 5 columns × 8 bytes make the 6 MB. Every 997th row is checked, plus the last
    // cell of the last column.
    const int rows = 150000; // 6 MB of numbers
    const ExperimentRecord record = testing::MakeRecord(
        "自由落体运动实验", rows, 0.001, [](double t) { return 0.05 + 4.9 * t * t; });
    FitResults fits;
    fits.parabola = ParabolaFit{0.05, 0.0, 4.9, false};
    const ResultList list(record, fits, "抛物线拟合");

    const TableCells cells = TableCells::FromList(list, list.rowCount());
    ASSERT_EQ(cells.rows(), rows);
    for (int row = 0; row < rows; row += 997) {
        for (int column = 0; column < cells.columns(); ++column)
            ASSERT_EQ(cells.Number(row, column), ThroughText(list.Value(row, column)))
                << row << "," << column;
    }
    EXPECT_EQ(cells.Column(4)[rows - 1], ThroughText(list.Value(rows - 1, 4)));
}

TEST(TableCells, OnlyTheRowsFilledAndEmptyOutside)
{
    const ExperimentRecord record =
        testing::MakeRecord("动量守恒定律实验", 6, 0.1, [](double t) { return t; });
    const FitResults fits;
    const ResultList list(record, fits, "抛物线拟合");

    // Only two of the six rows are copied. Reads past the filled rows or columns give 0.0, empty
    // text or a null column.
    const TableCells partial = TableCells::FromList(list, 2);
    EXPECT_EQ(partial.rows(), 2);
    EXPECT_EQ(partial.columns(), 4);
    EXPECT_EQ(partial.Number(3, 0), 0.0);
    EXPECT_EQ(partial.Text(3, 0), "");
    EXPECT_EQ(partial.Text(0, 4), "");
    EXPECT_EQ(partial.Column(4), nullptr);

    // The row count is clamped to the list's rows, a negative count gives none, and a
    // default-constructed table reads as empty.
    EXPECT_EQ(TableCells::FromList(list, 99).rows(), 6);
    EXPECT_EQ(TableCells::FromList(list, -1).rows(), 0);
    const TableCells none;
    EXPECT_EQ(none.Number(0, 0), 0.0);
    EXPECT_EQ(none.Column(0), nullptr);
}

} // namespace
} // namespace quendral
