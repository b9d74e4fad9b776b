#pragma once

#include "core/charts/ChartTypes.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

class QIODevice;

namespace quendral {

class Surface;

/// The resolution a report page is printed at, dots per inch: the printer
/// proportions of the page are meant for it.
inline constexpr int kReportPrintResolution = 300;

/// The rectangle a printed report page is laid out in: the whole paper,
/// measured so that (0, 0) is the top-left of the printable area, where a
/// painter on the page starts. Its left edge is thus minus the left margin.
Rect PrintedPageRect(const QPageLayout& layout, int resolution);

/// A vector PDF of report pages, A4 portrait at kReportPrintResolution with
/// the margins a PDF printer has, written to `device` as pages are added.
/// Each page is laid out as a printed page (PrintedPageRect()); its fonts are
/// embedded and its text can be extracted.
class ReportPdfWriter {
public:
    using PageDrawing = std::function<void(const Rect& pageRect, Surface& surface)>;

    /// `device` must be open for writing and outlive the writer.
    ReportPdfWriter(QIODevice& device, const QString& title);
    ~ReportPdfWriter();
    ReportPdfWriter(const ReportPdfWriter&) = delete;
    ReportPdfWriter& operator=(const ReportPdfWriter&) = delete;

    /// Draws one more page. False when the document could not be started.
    bool AddPage(const PageDrawing& draw);

    /// Ends the document. False when it could not be written or has no page.
    bool Finish();

    int pageCount() const { return m_pages; }

private:
    QPdfWriter m_writer;
    QPainter m_painter;
    int m_pages = 0;
};

} // namespace quendral
