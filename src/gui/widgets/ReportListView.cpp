#include "ReportListView.h"

#include <QHeaderView>
#include <QTableView>

namespace quendral {

void SetUpReportList(QTableView& view, QAbstractItemModel* model,
                     const std::vector<int>& columnWidths)
{
    // Room above and below the text of a row.
    constexpr int kRowPadding = 4;
    view.setModel(model);
    view.setShowGrid(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setWordWrap(false);
    view.verticalHeader()->hide();
    // Fixed row heights keep a million rows cheap: no row is measured.
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + kRowPadding);
    QHeaderView* header = view.horizontalHeader();
    header->setSectionsMovable(true);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t i = 0; i < columnWidths.size(); ++i)
        header->resizeSection(static_cast<int>(i), columnWidths[i]);
}

} // namespace quendral
