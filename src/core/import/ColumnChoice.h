#pragma once

#include "ImportRefusal.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendral {

/// The columns an import takes, counted from 0, and the factors that turn
/// their values into seconds and metres.
struct ColumnChoice {
    std::size_t time = 0;
    std::size_t disp1 = 1;
    std::size_t disp2 = 2;
    bool twoBalls = false;
    double timeScale = 1.0;
    double disp1Scale = 1.0;
    double disp2Scale = 1.0;

    friend bool operator==(const ColumnChoice&, const ColumnChoice&) = default;
};

/// What the user asked for: each column as its 1-based number or its header
/// text; empty means "as the header says".
struct ColumnRequest {
    std::string time;
    std::string position;
    std::string position2;
    bool twoBalls = false;
};

/// Where the table's header and first sample row are, for messages.
struct TableShape {
    /// The header cells, UTF-8; empty when the table has no header line.
    std::vector<std::string_view> header;
    /// The number of columns (the longer of the header and the first row).
    std::size_t columns = 0;
    /// Line numbers (from 1) of the header (0 when none) and the first row.
    std::size_t headerLine = 0;
    std::size_t firstRowLine = 0;
};

/// Chooses the time and position columns: the ones the request names, else
/// the ones the header names (ReadColumnHeader()), else, when the table has
/// just the columns needed, these in order (a leading index column skipped).
/// Never guesses otherwise: refused, listing the columns, when the header
/// does not decide; when a column's unit is not a time or length (named
/// with the column); when no column holds a length.
std::variant<ColumnChoice, ImportRefusal> ChooseColumns(const TableShape& table,
                                                        const ColumnRequest& request);

} // namespace quendral
