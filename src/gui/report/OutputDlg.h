#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"
#include "core/report/ReportTexts.h"

#include <QDialog>
#include <QTimer>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace quendral {

class Preview;
class ResultListModel;
class Services;
class TableCells;

/// "实验结果输出": the experiment's overview, the list of computed values for
/// every sample, and the report's preview and printing.
///
/// The main window opens it with one call:
///
///     OutputDlg::Run(record, fitResults, services, this);
///
/// which fits the record again (storing the fit in `fitResults`), prepares
/// the formulas and runs the dialog modally. The record must not change
/// while the dialog is open.
///
/// The list is filled 100 ms after the dialog opens, so that the window shows
/// first. Printing is possible once the report has been previewed.
class OutputDlg final : public QDialog {
    Q_OBJECT
public:
    OutputDlg(const ExperimentRecord& record, ResultOutput output, Services& services,
              QWidget* parent = nullptr);
    ~OutputDlg() override;

    /// Prepares the texts for `record` (fitting only the samples of `range`
    /// when one is given) and runs the dialog; returns when it closes.
    static void Run(const ExperimentRecord& record, FitResults& results, Services& services,
                    QWidget* parent, const std::optional<FitRange>& range = std::nullopt);

    /// The one-shot fill: every sample a row of the list, the progress bar at
    /// the count, the ball summary in the overview and in the report texts.
    void FillList();

    /// "预览报告": shows the report page in the preview window until it is
    /// closed, then enables printing.
    void OnPreview();
    /// "打印报告": asks for a printer and prints the page as one job. Nothing
    /// is printed when the print dialog is cancelled.
    void OnPrint();
    /// "导出PDF": asks for a file name and saves the printed page as a PDF
    /// file, replaced whole or not at all; a failure is reported. Nothing is
    /// written when the save dialog is cancelled.
    void OnExportPdf();

    const ReportTexts& texts() const { return m_output.texts; }
    Preview& preview() { return *m_preview; }

protected:
    /// Closing before the fill leaves the list unfilled.
    void done(int result) override;

private:
    /// The list's texts without the sample number, as the report reads them.
    TableCells BuildTableCells() const;
    void BuildControls();

    const ExperimentRecord& m_record;
    ResultOutput m_output;
    Services& m_services;

    ResultListModel* m_model;
    QTableView* m_list;
    QProgressBar* m_progress;
    QLineEdit* m_fitMethod;
    QPlainTextEdit* m_ballSummary;
    QPushButton* m_previewButton;
    QPushButton* m_printButton;
    QPushButton* m_pdfButton;
    Preview* m_preview;
    QTimer m_fillTimer;
};

} // namespace quendral
