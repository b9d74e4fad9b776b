#pragma once

#include "core/data/ExperimentRecord.h"
#include "core/data/RecordHeader.h"

#include <QDialog>
#include <QTimer>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace quendral {

class RawDataModel;
class Services;

/// "原始测量数据显示框": the measured samples of the loaded experiment in a
/// table, the experiment's description beside it, and the export of both as
/// a CSV file in the data-file layout.
///
/// The opener (command 32771 "显示保存数据" of the displacement pane) runs it
/// with one call:
///
///     DisplayDataDlg::Run(record, services, this);
///
/// which copies the header texts and parameters from the record and reads the
/// samples from the record itself while the dialog is open. The record must
/// not change meanwhile (the modal run keeps the main window disabled).
///
/// The table is filled 100 ms after the dialog opens, so that the window shows
/// first; the progress bar then stands at the number of samples.
class DisplayDataDlg final : public QDialog {
    Q_OBJECT
public:
    /// `header` is the opener's copy of the record's header; `samples` is read
    /// when the table is filled and when the file is saved.
    DisplayDataDlg(RecordHeader header, const ExperimentRecord& samples, Services& services,
                   QWidget* parent = nullptr);
    ~DisplayDataDlg() override;

    /// Builds the dialog for `record` and runs it modally.
    static void Run(const ExperimentRecord& record, Services& services, QWidget* parent);

    /// "保存为EXCEL文件": asks for a path and writes the CSV file; reports the
    /// outcome in a message box. The dialog stays open either way.
    ///
    /// The save dialog starts in SaveFolder() with a name made from the
    /// experiment name and test date (RecordFileName() + ".csv"); a name
    /// chosen without an extension gets ".csv". The folder of a file written
    /// is remembered for the next save.
    void Save();

    /// Fills the table at once, as the dialog's one-shot timer does 100 ms
    /// after it opens: every sample a row, the progress bar at the count.
    void FillTable();

    /// Sizes the window so that its outer frame, `frame` wider and taller than
    /// the client area, has the dialog's outer size, centres it and lays out
    /// the controls in the client area that is left. Called once the window
    /// system's frame is known, shortly after the dialog is shown.
    void FitFrame(QSize frame);

protected:
    void showEvent(QShowEvent* event) override;

private:
    RecordHeader m_header;
    const ExperimentRecord& m_samples;
    Services& m_services;
    bool m_twoBalls;

    RawDataModel* m_model;
    QTableView* m_list;
    QProgressBar* m_progress;
    QPlainTextEdit* m_description;
    QPushButton* m_saveButton;
    QPushButton* m_closeButton;
    QTimer m_fillTimer;
    bool m_frameFitted = false;
};

} // namespace quendral
