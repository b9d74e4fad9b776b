#include "core/report/TableCells.h"

#include "core/data/DataFile.h"
#include "core/data/PrintfText.h"

#include <algorithm>
#include <cmath>

namespace quendral {
namespace {

constexpr double kDecimalScale = 1e6;
// Below this size value·1e6 stays under 2^53, so the rounded count of
// millionths is an exact integer and dividing it by 1e6 rounds once, as
// parsing the decimal text does.
constexpr double kFastLimit = 1e9;
// Products this close to a half (relative to their size) may have been
// pushed across it by the multiplication's rounding; printf decides those.
constexpr double kTieMargin = 1e-9;

} // namespace

double ListNumber(double value)
{
    if (!std::isfinite(value))
        return value;
    if (std::fabs(value) < kFastLimit) {
        const double scaled = value * kDecimalScale;
        const double fraction = std::fabs(scaled - std::trunc(scaled));
        if (std::fabs(fraction - 0.5) > kTieMargin * std::max(1.0, std::fabs(scaled)))
            return std::nearbyint(scaled) / kDecimalScale;
    }
    return ParseDecimal(PrintfText("%f", value));
}

TableCells TableCells::FromList(const ResultList& list, int rows)
{
    TableCells cells;
    cells.m_rows = std::clamp(rows, 0, list.rowCount());
    cells.m_columns = list.valueColumns();
    cells.m_numbers =
        AllocateLargeDoubles(static_cast<std::size_t>(cells.m_rows) * cells.m_columns);
    double* out = cells.m_numbers.data();
    for (int column = 0; column < cells.m_columns; ++column) {
        for (int row = 0; row < cells.m_rows; ++row)
            *out++ = ListNumber(list.Value(row, column));
    }
    return cells;
}

double TableCells::Number(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return 0.0;
    return m_numbers.data()[static_cast<std::size_t>(column) * m_rows + row];
}

std::string TableCells::Text(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return {};
    return PrintfText("%f", Number(row, column));
}

const double* TableCells::Column(int column) const
{
    if (column < 0 || column >= m_columns)
        return nullptr;
    return m_numbers.data() + static_cast<std::size_t>(column) * m_rows;
}

} // namespace quendral
