#include "Preview.h"

#include "core/report/PreviewGeometry.h"
#include "core/report/ReportPage.h"
#include "platform/QtConversions.h"
#include "platform/QtSurface.h"
#include "platform/ReportPdfWriter.h"
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace quendral {
namespace {

const QString kDocumentName = QStringLiteral("printinformation");
const TableCells kNoTable;

} // namespace

Preview::Preview(const ExperimentRecord& record, const FitResults& fits, QWidget* parent)
    : QDialog(parent), m_record(record), m_fits(fits),
      m_closeButton(new QPushButton(QStringLiteral("确定"), this))
{
    setWindowTitle(QStringLiteral("打印预览"));
    setFont(QFont(QStringLiteral("宋体"), 9));
    // The page and the button stand on white.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    m_closeButton->setObjectName(QStringLiteral("previewClose"));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void Preview::SetReport(const ReportTexts& texts, const TableCells* cells)
{
    m_texts = texts;
    m_cells = cells;
}

void Preview::ReleaseTable()
{
    m_cells = nullptr;
}

void Preview::RenderPage(const Rect& pageRect, Surface& surface, bool printing) const
{
    quendral::RenderPage(
        pageRect, surface, printing,
        {m_texts, m_cells ? *m_cells : kNoTable, m_record, m_fits, kOneBallScale, m_range});
}

bool Preview::Print(QPrinter& printer) const
{
    printer.setDocName(kDocumentName);
    printer.setFullPage(false);
    // One page: the whole paper, with x = 0 at the printable area's left.
    const Rect page = PrintedPageRect(printer.pageLayout(), printer.resolution());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QtSurface surface(painter);
    RenderPage(page, surface, true);
    return painter.end();
}

void Preview::PlaceWindow()
{
    // A frame seen on an earlier window is the best guess until this one's
    // is known: the window then fits the screen from the start.
    FitFrame(LastKnownFrame());
}

void Preview::FitFrame(QSize frame)
{
    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const PreviewGeometry geometry = PreviewPlacement(area.width(), area.height());
    resize(geometry.window.width() - frame.width(), geometry.window.height() - frame.height());
    move(area.left() + geometry.window.left, area.top() + geometry.window.top);
    m_closeButton->setGeometry(ToQRect(geometry.button));
}

void Preview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The placement gives the outer size; once the frame is known the page
    // takes what is left inside it.
    WhenFramed(this, [this](QSize frame) { FitFrame(frame); });
    raise();
}

void Preview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QtSurface surface(painter);
    RenderPage({0, 0, width(), height()}, surface, false);
}

} // namespace quendral
