#include "BenchRecords.h"

#include "gui/table/DisplayDataDlg.h"
#include "platform/Services.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

using namespace quendral;

// Opening the raw-data dialog and filling its list: building the window, one
// model reset for all samples, and painting the rows in view.
void BM_OpenRawDataDialog(benchmark::State& state)
{
    const ExperimentRecord record = testing::LongRecord(static_cast<int>(state.range(0)));
    QtServices services;
    for (auto _ : state) {
        DisplayDataDlg dialog(RecordHeader(record), record, services);
        dialog.show();
        dialog.FillTable();
        auto* list = dialog.findChild<QTableView*>(QStringLiteral("sampleList"));
        list->scrollToBottom();
        benchmark::DoNotOptimize(list->grab().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenRawDataDialog)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
