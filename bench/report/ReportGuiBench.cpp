/*
 * Measures the report through Qt's real painting: one preview paint into an image, one page
 * printed to PDF as the result dialog prints it, and the batch report command run as a child
 * process over 24 bundled data files. The record, fits, cells and Preview are built before each
 * timed loop, so only painting, printing or the child run is timed. main prepares Qt before any
 * benchmark runs: it chooses the offscreen platform unless one is already set, puts back the C
 * numeric locale, and installs the font substitutes.
 */
#include "BenchRecords.h"

#include "core/data/DataFile.h"
#include "core/report/ReportTexts.h"
#include "core/report/ResultList.h"
#include "core/report/TableCells.h"
#include "gui/report/Preview.h"
#include "platform/Fonts.h"
#include "platform/QtSurface.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

#include <benchmark/benchmark.h>

namespace {

using namespace quendral;

// One paint of the preview window: the whole page laid out and drawn into a
// 576 × 768 image, every sample of every curve visited.
void BM_PaintPreview(benchmark::State& state)
{
    const ExperimentRecord record =
        testing::ReportRecord(ExperimentKind::FreeFall, static_cast<int>(state.range(0)));
    FitResults results;
    const ResultOutput output = PrepareResultOutput(record, results);
    const ResultList list(record, output.fits, output.texts.fitMethod);
    const TableCells cells = TableCells::FromList(list, list.rowCount());
    Preview preview(record, output.fits);
    preview.SetReport(output.texts, &cells);
    QImage image(576, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        // Cleared on every iteration, so each paint starts from a blank page.
        image.fill(Qt::white);
        // The painter and surface live for one iteration; the painter's destruction, which ends
        // painting on the image, falls inside the timed region.
        QPainter painter(&image);
        QtSurface surface(painter);
        preview.RenderPage({0, 0, image.width(), image.height()}, surface, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintPreview)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

QString BundledFile(int slot)
{
    // Pads the slot to two digits under the compile-time data directory, so slot 8 names
    // VelocityData08.txt.
    return QDir(QStringLiteral(QUENDRAL_DATA_DIR))
        .filePath(QStringLiteral("VelocityData%1.txt").arg(slot, 2, 10, QLatin1Char('0')));
}

// One page printed through the result dialog's path: the report of a bundled
// free fall laid out for an A4 printer page at the print resolution and
// written as a PDF file by the print-to-file printer.
void BM_PrintOnePageDialogPath(benchmark::State& state)
{
    DataLines lines;
    // Without the bundled file there is nothing to print, so the benchmark is skipped rather than
    // timed.
    if (LoadDataFile(BundledFile(8).toStdString(), lines) != LoadStatus::Loaded) {
        state.SkipWithError("bundled data file missing");
        return;
    }
    ExperimentRecord record;
    SeriesRange velocity, acceleration;
    // The velocity and acceleration ranges are filled by the parse but not used here.
    ParseDataFile(lines, record, velocity, acceleration);
    FitResults results;
    ResultOutput output = PrepareResultOutput(record, results);
    const ResultList list(record, output.fits, output.texts.fitMethod);
    const TableCells cells = TableCells::FromList(list, list.rowCount());
    // Set after the cells are built, in the same way the page benchmark sets it.
    output.texts.ballSummary = ReportBallSummary(BallSummaryText(record));
    Preview preview(record, output.fits);
    preview.SetReport(output.texts, &cells);
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new printer on each iteration writes a complete PDF, each time to the same file name
        // in the temporary directory.
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        preview.Print(printer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintOnePageDialogPath)->Unit(benchmark::kMillisecond);

// The batch command as a teacher runs it, over the 24 bundled files: the
// time per page, start-up of the command included (items = pages).
void BM_BatchCommandPerPage(benchmark::State& state)
{
    QStringList arguments;
    QTemporaryDir dir;
    arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("class.pdf"))
              << QStringLiteral("--summary") << dir.filePath(QStringLiteral("class.csv"));
    constexpr int kPages = 24;
    // Adds slots 0 to 23 as arguments, one page each.
    for (int slot = 0; slot < kPages; ++slot)
        arguments << BundledFile(slot);
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(QUENDRAL_REPORT_COMMAND), arguments);
        // Waits at most 120,000 ms; a timeout or a non-zero exit stops the benchmark with an
        // error.
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("quendral-report failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kPages);
    // kIsIterationInvariantRate turns 24 pages per iteration into pages per second, and kInvert
    // turns that into seconds per page; 6 s per run gives 0.25.
    state.counters["seconds_per_page"] = benchmark::Counter(
        kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Real time is needed because the work runs in a child process, whose CPU time this process does
// not measure.
BENCHMARK(BM_BatchCommandPerPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Uses offscreen only when no platform has been chosen, so one can still be forced from the
    // environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication sets the process locale from the environment, so afterwards the numeric
    // category is put back to C, which keeps the decimal point as "." in formatted numbers.
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    // Any argument the benchmark library does not recognise ends the run with exit code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
