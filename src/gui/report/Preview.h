#pragma once

#include "core/analysis/FitResults.h"
#include "core/data/ExperimentRecord.h"
#include "core/report/ReportTexts.h"
#include "core/report/TableCells.h"

#include <QDialog>

#include <optional>

class QPrinter;
class QPushButton;

namespace quendral {

class Surface;
struct Rect;

/// "打印预览": the report page drawn into a portrait window as high as the
/// screen, laid out afresh for the window on every paint. The same page,
/// laid out for a printer page, is what Print() prints.
///
/// It reads the record and the fits it was made with (both must outlive it
/// and not change meanwhile) and the texts and table the result output
/// dialog hands it before each run.
class Preview final : public QDialog {
    Q_OBJECT
public:
    Preview(const ExperimentRecord& record, const FitResults& fits, QWidget* parent = nullptr);

    /// Texts and table for the next preview or print. The table is only read;
    /// it must stay alive until ReleaseTable() or the next SetReport().
    void SetReport(const ReportTexts& texts, const TableCells* cells);
    /// Forgets the table; the texts stay.
    void ReleaseTable();
    const ReportTexts& texts() const { return m_texts; }
    /// The time range the fit took, marked on the page; none by default.
    void SetFitRange(const std::optional<FitRange>& range) { m_range = range; }

    /// Draws the page into `pageRect` of `surface`.
    void RenderPage(const Rect& pageRect, Surface& surface, bool printing) const;

    /// Prints the page as one job "printinformation" of one page on
    /// `printer`, the page rectangle being the whole paper measured from the
    /// printable area's top-left. False when the job could not be started.
    bool Print(QPrinter& printer) const;

    /// Sizes and places the window for the current screen (run each time it
    /// opens); once shown, the window is fitted again to its own frame.
    void PlaceWindow();

    /// Sizes the window so that with `frame` (what the window manager adds
    /// around the client area) its outer size and place are the placement's
    /// for the screen, and places the close button.
    void FitFrame(QSize frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const ExperimentRecord& m_record;
    const FitResults& m_fits;
    ReportTexts m_texts;
    std::optional<FitRange> m_range;
    const TableCells* m_cells = nullptr;
    QPushButton* m_closeButton;
};

} // namespace quendral
