// Renders the result output dialog, the report preview and the printed page
// of bundled data files, so a person can check the look (fonts, positions,
// curves) without clicking through the program:
//
//     report_snapshot <data dir> <output dir> <slot>...
//
// writes output-NN.png (the dialog after its fill), preview-NN.png (the page
// in a 1024 × 768 screen's preview window) and report-NN.pdf (the printed
// page, A4 at the print resolution) for each slot.
#include "core/data/ExperimentLoad.h"
#include "core/report/PreviewGeometry.h"
#include "core/report/ResultList.h"
#include "core/report/TableCells.h"
#include "gui/report/OutputDlg.h"
#include "gui/report/Preview.h"
#include "platform/Fonts.h"
#include "platform/QtSurface.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <clocale>
#include <cstdio>

using namespace quendral;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();
    if (argc < 4) {
        std::fprintf(stderr, "usage: report_snapshot <data dir> <output dir> <slot>...\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QtServices services;

    for (int arg = 3; arg < argc; ++arg) {
        const int slot = std::atoi(argv[arg]);
        const QString name =
            QStringLiteral("VelocityData%1.txt").arg(slot, 2, 10, QLatin1Char('0'));
        const LoadResult loaded = LoadExperiment(data.filePath(name).toStdString());
        if (loaded.status != LoadStatus::Loaded) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(name));
            return 1;
        }
        const ExperimentRecord& record = loaded.experiment.record;
        FitResults results;
        const QString suffix = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));

        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        dialog.show();
        app.processEvents();
        dialog.grab().save(
            out.filePath(QStringLiteral("output-") + suffix + QStringLiteral(".png")));

        const ResultList list(record, results, dialog.texts().fitMethod);
        const TableCells cells = TableCells::FromList(list, list.rowCount());
        Preview& preview = dialog.preview();
        preview.SetReport(dialog.texts(), &cells);

        const PreviewGeometry screen = PreviewPlacement(1024, 768);
        QImage page(screen.window.width(), screen.window.height(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            QtSurface surface(painter);
            preview.RenderPage({0, 0, page.width(), page.height()}, surface, false);
        }
        page.save(out.filePath(QStringLiteral("preview-") + suffix + QStringLiteral(".png")));

        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(
            out.filePath(QStringLiteral("report-") + suffix + QStringLiteral(".pdf")));
        if (!preview.Print(printer))
            std::fprintf(stderr, "printing slot %d failed\n", slot);
        preview.ReleaseTable();
    }
    return 0;
}
