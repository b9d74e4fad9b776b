#pragma once

#include "core/files/LargeBuffer.h"
#include "core/report/ResultList.h"

#include <string>
#include <vector>

namespace quendral {

/// The number a "%f" text of `value` reads back as: the value rounded to six
/// decimals the way printf rounds, as the nearest double. Not-finite values
/// come back as they are. Exactly what parsing the text would give, without
/// formatting it in the common case.
double ListNumber(double value);

/// The result list as the report reads it: the texts of every row without
/// the sample number, `columns` per row, read back as numbers.
///
/// The numbers are kept rather than the texts; a cell's text is the "%f" of
/// its number, which is the list's text again (six decimals read back and
/// printed once more give the same six decimals). Columns are stored one
/// after the other, so a chart can take a column as one array.
class TableCells {
public:
    TableCells() = default;

    /// The first `rows` rows of the list (all of them when `rows` is larger),
    /// as the list's texts read back.
    static TableCells FromList(const ResultList& list, int rows);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    /// The number of a cell; 0 for a cell outside the table, as an empty
    /// text reads.
    double Number(int row, int column) const;
    /// The list's text of a cell; empty outside the table.
    std::string Text(int row, int column) const;
    /// The rows() numbers of one column; nullptr for a column outside.
    const double* Column(int column) const;

private:
    int m_rows = 0;
    int m_columns = 0;
    // Filled whole by FromList (never zeroed first), in large pages where
    // the table is large.
    LargeDoubles m_numbers;
};

} // namespace quendral
