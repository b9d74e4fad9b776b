#include "RawDataModel.h"

#include "core/table/RawDataText.h"

namespace quendral {

RawDataModel::RawDataModel(const ExperimentRecord& samples, bool twoBalls, QObject* parent)
    : QAbstractTableModel(parent), m_samples(samples), m_twoBalls(twoBalls)
{
    for (const RawDataColumn& column : RawDataColumns(twoBalls))
        m_captions.append(QString::fromStdString(column.caption));
}

int RawDataModel::Fill()
{
    beginResetModel();
    m_rowCount = RawSampleCount(m_samples, m_twoBalls);
    endResetModel();
    return m_rowCount;
}

int RawDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int RawDataModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_captions.size());
}

QVariant RawDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(RawDataCell(m_samples, index.row(), index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant RawDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_captions.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_captions.at(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

} // namespace quendral
