#include "ReportRecord.h"

#include "platform/QtSurface.h"
#include "report/Preview.h"
#include "report/ReportTexts.h"
#include "report/ResultList.h"
#include "report/TableCells.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace quendral;

// One paint of the preview window: the whole page laid out and drawn into a
// 576 × 768 image, every sample of every curve visited.
void BM_PaintPreview(benchmark::State& state)
{
    const ExperimentRecord record =
        bench::ReportRecord(ExperimentKind::FreeFall, static_cast<int>(state.range(0)));
    FitResults results;
    const ResultOutput output = PrepareResultOutput(record, results);
    const ResultList list(record, output.fits, output.texts.fitMethod);
    const TableCells cells = TableCells::FromList(list, list.rowCount());
    Preview preview(record, output.fits);
    preview.SetReport(output.texts, &cells);
    QImage image(576, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtSurface surface(painter);
        preview.RenderPage({0, 0, image.width(), image.height()}, surface, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintPreview)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
