#pragma once

#include "import/CsvImport.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;

namespace quendral {

/// "导入数据表": asks what experiment a plain table of measurements holds,
/// which the table itself cannot tell: the kind and the parameters the
/// analyses and the report use. A parameter the selected kind does not use
/// is disabled. The value ranges are those an import accepts.
class ImportOptionsDlg : public QDialog {
    Q_OBJECT
public:
    /// `fileName` is shown to say which file is asked about; `initial` fills
    /// the fields (unset: 其他实验 and 0).
    ImportOptionsDlg(const QString& fileName, const ImportOptions& initial,
                     QWidget* parent = nullptr);

    /// Every value shown, set, also those the selected kind does not use
    /// (KeepUsedParameters() drops them for the import).
    ImportOptions Options() const;

    QComboBox* kindBox() const { return m_kind; }
    QDoubleSpinBox* massBox1() const { return m_mass1; }
    QDoubleSpinBox* diameterBox1() const { return m_diameter1; }
    QDoubleSpinBox* massBox2() const { return m_mass2; }
    QDoubleSpinBox* diameterBox2() const { return m_diameter2; }
    QDoubleSpinBox* lengthBox() const { return m_length; }
    QDoubleSpinBox* angleBox() const { return m_angle; }

private:
    ExperimentKind SelectedKind() const;
    void EnableForKind();

    QFormLayout* m_form = nullptr;
    QComboBox* m_kind;
    QDoubleSpinBox* m_mass1;
    QDoubleSpinBox* m_diameter1;
    QDoubleSpinBox* m_mass2;
    QDoubleSpinBox* m_diameter2;
    QDoubleSpinBox* m_length;
    QDoubleSpinBox* m_angle;
};

} // namespace quendral
