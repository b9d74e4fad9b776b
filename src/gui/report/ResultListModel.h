#pragma once

#include "core/report/ResultList.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>

namespace quendral {

/// The result list as a model: the captions of the record's kind from the
/// start, rows only once Fill() has been given the computed list. Cell texts
/// are made when a view asks for them, so a long record costs nothing per
/// row until it is shown.
class ResultListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    ResultListModel(std::vector<ResultColumn> columns, QObject* parent = nullptr);
    ~ResultListModel() override;

    /// Makes every row of `list` a row of the model; returns the row count.
    int Fill(std::unique_ptr<ResultList> list);
    /// The list behind the rows; nullptr before Fill().
    const ResultList* list() const { return m_list.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ResultColumn> m_columns;
    std::unique_ptr<ResultList> m_list;
    int m_rowCount = 0;
};

} // namespace quendral
