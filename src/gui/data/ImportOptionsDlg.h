#pragma once

#include "core/import/CsvImport.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quendral {

/// "导入数据表": shows the start of a plain table of measurements and asks
/// what the table itself cannot tell: which columns hold the time and the
/// position(s), the experiment's kind and the parameters the analyses use,
/// and (optionally) the report's details. The columns start as the header
/// presets them (none where it does not decide); "确定" stays disabled, the
/// reason beside it, until the columns chosen are ones the import takes. A
/// parameter the selected kind does not use is disabled. The value ranges
/// are those an import accepts.
class ImportOptionsDlg : public QDialog {
    Q_OBJECT
public:
    /// `fileName` is shown to say which file is asked about, `preview` the
    /// table's start; `initial` fills the kind, parameters and details
    /// (unset: 其他实验, 0 and empty). Its columns are not used: they come
    /// from this table's header.
    ImportOptionsDlg(const QString& fileName, const TablePreview& preview,
                     const ImportOptions& initial, QWidget* parent = nullptr);

    /// Every value shown, set, also those the selected kind does not use
    /// (KeepUsedParameters() drops them for the import); the columns as
    /// their numbers from 1, ball 2's only for a collision.
    ImportOptions Options() const;

    /// Why the columns chosen cannot be imported; empty when they can.
    QString columnProblem() const;

    QTableWidget* previewTable() const { return m_preview; }
    QComboBox* timeBox() const { return m_columns[0]; }
    QComboBox* positionBox() const { return m_columns[1]; }
    QComboBox* position2Box() const { return m_columns[2]; }
    QLabel* problemLabel() const { return m_problem; }
    /// Why the position preset was taken among several; hidden otherwise.
    QLabel* whyLabel() const { return m_why; }
    /// Which run of a table of several to import; null for a table of one.
    QComboBox* runBox() const { return m_run; }
    QPushButton* okButton() const { return m_ok; }
    QComboBox* kindBox() const { return m_kind; }
    QDoubleSpinBox* massBox1() const { return m_mass1; }
    QDoubleSpinBox* diameterBox1() const { return m_diameter1; }
    QDoubleSpinBox* massBox2() const { return m_mass2; }
    QDoubleSpinBox* diameterBox2() const { return m_diameter2; }
    QDoubleSpinBox* lengthBox() const { return m_length; }
    QDoubleSpinBox* angleBox() const { return m_angle; }
    QLineEdit* schoolEdit() const { return m_details[0]; }
    QLineEdit* classEdit() const { return m_details[1]; }
    QLineEdit* teacherEdit() const { return m_details[2]; }
    QLineEdit* studentsEdit() const { return m_details[3]; }
    QLineEdit* dateEdit() const { return m_details[4]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ExperimentKind SelectedKind() const;
    /// The preview scrolled to the position column chosen.
    void ShowChosenPosition();
    bool TwoBalls() const;
    /// The request of the selected kind, without columns.
    ColumnRequest Request() const;
    /// The run chosen, from 1; 0 for a table of one.
    std::size_t Run() const;
    void OnKindChanged();
    void EnableForKind();
    /// The columns the header presets for the selected kind.
    void PresetColumns();
    /// The OK button, the reason beside it and the marks in the preview.
    void CheckColumns();
    /// The column a box has chosen, from 0; -1 for none.
    static int ChosenColumn(const QComboBox* box);

    TablePreview m_table;
    // Set once the user has chosen a column: a change of kind then keeps
    // the choice instead of presetting again.
    bool m_columnsChosen = false;
    bool m_presetting = false;
    QTableWidget* m_preview = nullptr;
    std::array<QComboBox*, 3> m_columns{};
    QLabel* m_problem = nullptr;
    QLabel* m_why = nullptr;
    QComboBox* m_run = nullptr;
    QPushButton* m_ok = nullptr;
    QFormLayout* m_form = nullptr;
    QFormLayout* m_columnForm = nullptr;
    QComboBox* m_kind;
    QDoubleSpinBox* m_mass1;
    QDoubleSpinBox* m_diameter1;
    QDoubleSpinBox* m_mass2;
    QDoubleSpinBox* m_diameter2;
    QDoubleSpinBox* m_length;
    QDoubleSpinBox* m_angle;
    std::array<QLineEdit*, kReportDetailItems.size()> m_details{};
};

} // namespace quendral
