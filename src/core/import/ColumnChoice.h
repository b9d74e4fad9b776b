#pragma once

#include "ImportRefusal.h"

#include <cstddef>
#include <functional>
#include <optional>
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
    /// Why the position is the one taken where the header names several
    /// (ChooseColumns()); empty where the header or the request decides.
    std::string why;

    friend bool operator==(const ColumnChoice&, const ColumnChoice&) = default;
};

/// What the user asked for: each column as its 1-based number or its header
/// text; empty means "as the header says".
struct ColumnRequest {
    std::string time;
    std::string position;
    std::string position2;
    bool twoBalls = false;
    /// A free fall: among several positions the vertical one is taken.
    bool freeFall = false;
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
    /// How far a column's values range over the sample rows (largest less
    /// smallest, in the column's own unit), NaN where it holds no number;
    /// unset where the rows are not at hand. Asked only for the positions
    /// among which it decides.
    std::function<double(std::size_t column)> span;
    /// The columns a choice may take from (one run of a table of several,
    /// TableRun); empty for all. Those of the header then name the column
    /// without its run.
    std::vector<std::size_t> only;
};

/// What the header and the request decide on their own, each part whether
/// or not the others are: the time column and the positions found.
struct DecidedColumns {
    std::optional<std::size_t> time;
    std::vector<std::size_t> positions;
    /// ColumnChoice::why for a position picked among several.
    std::string why;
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
///
/// Where one ball's position is open among several named ones (a video
/// track's x and y), a free fall takes the one named vertical (y, h,
/// height, 高度); otherwise, or without one, the one whose values range
/// farthest in metres (TableShape::span), when it ranges at least half as
/// far again as any other. ColumnChoice::why then says which and why.
std::variant<ColumnChoice, ImportRefusal> ChooseColumns(const TableShape& table,
                                                        const ColumnRequest& request);

/// The columns ChooseColumns() would decide for `request` so far as it
/// can, for a dialog to preselect: a time the header names is given even
/// where the positions stay open, and the other way round.
DecidedColumns DecideColumns(const TableShape& table, const ColumnRequest& request);

} // namespace quendral
