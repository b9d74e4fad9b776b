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

/// Chooses the time and position columns: the ones the request names (each
/// checked at once: a time's unit must be one of time, a position's one of
/// length and no angle), else the ones the header names (ReadColumnHeader()).
/// A column is time only where its header or unit says so, or where the
/// table has no header and two or three columns (then the first column not
/// asked for). Never guesses otherwise. A refusal says what is missing (no
/// time column, no length column) or which columns are open, offers only
/// choices that would then be taken, and lists the columns with what each
/// header says it is.
std::variant<ColumnChoice, ImportRefusal> ChooseColumns(const TableShape& table,
                                                        const ColumnRequest& request);

} // namespace quendral
