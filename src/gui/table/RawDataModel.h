#pragma once

#include "core/data/ExperimentRecord.h"

#include <QAbstractTableModel>

namespace quendral {

/// The samples of the raw-data table as a model: sample number, time and the
/// displacement of one ball (or of both for a collision), one row a sample.
///
/// Cell texts are made when a view asks for them, so a record of a million
/// samples costs nothing until it is scrolled to. The model holds no rows
/// until Fill(): the table is filled once, after the dialog has been shown.
/// `samples` must outlive the model and not change while it lives.
class RawDataModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    RawDataModel(const ExperimentRecord& samples, bool twoBalls, QObject* parent = nullptr);

    /// Makes all samples rows of the model; returns the number of rows.
    int Fill();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const ExperimentRecord& m_samples;
    bool m_twoBalls;
    QStringList m_captions;
    int m_rowCount = 0;
};

} // namespace quendral
