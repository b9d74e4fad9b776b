#pragma once

#include <vector>

class QAbstractItemModel;
class QTableView;

namespace quendral {

/// Makes `view` a read-only report list of `model`: a grid, whole rows
/// selected, no row numbers, one line per row, columns the user may reorder,
/// captions on the left and column i `columnWidths[i]` pixels wide.
void SetUpReportList(QTableView& view, QAbstractItemModel* model,
                     const std::vector<int>& columnWidths);

} // namespace quendral
