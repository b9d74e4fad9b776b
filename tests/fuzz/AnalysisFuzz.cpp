// Feeds arbitrary data files through everything a loaded record reaches: the
// three pane paints, all six analyses with their drawings, whatever the
// record's kind (the menus can start any analysis on any record), and the
// result list and report page on screen and on paper. The
// sanitizers catch bad indexing and non-finite numbers turned into pixels;
// libFuzzer's timeout catches drawing loops that never end.
#include "core/charts/AnalysisRun.h"
#include "core/charts/PanePaint.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/DataFile.h"
#include "core/report/ReportPage.h"
#include "core/report/ReportTexts.h"
#include "core/report/ResultList.h"
#include "core/report/TableCells.h"

#include <cstddef>
#include <cstdint>
#include <utility>

using namespace quendral;

namespace {

constexpr Rect kDistanceRect{0, 0, 813, 293};
constexpr Rect kVelocityRect{0, 0, 404, 293};
constexpr PaneColours kColours{Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 255)};

struct Panes {
    RecordingSurface distanceSurface, velocitySurface, accelerSurface;
    PaneGeometry distance, velocity, acceler;

    PaneTarget Distance() { return {distanceSurface, distance, kColours}; }
    PaneTarget Velocity() { return {velocitySurface, velocity, kColours}; }
    PaneTarget Acceler() { return {accelerSurface, acceler, kColours}; }

    void Paint(const ExperimentRecord& record, const SeriesRange& v, const SeriesRange& a)
    {
        distance =
            PaintDistancePane(distanceSurface, kDistanceRect, record, kColours, kOneBallScale);
        velocity = PaintVelocityPane(velocitySurface, kVelocityRect, record, kColours, v);
        acceler = PaintAccelerPane(accelerSurface, kVelocityRect, record, kColours, a);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ScrambleBytes(bytes);
    ExperimentRecord record;
    SeriesRange velocityRange, accelerRange;
    ParseDataFile(SplitLines(std::move(bytes)), record, velocityRange, accelerRange);

    Panes panes;
    FitResults results;
    for (const AnalysisKind kind :
         {AnalysisKind::LineFit, AnalysisKind::ParabolaFit, AnalysisKind::SineFit,
          AnalysisKind::Momentum, AnalysisKind::Newton, AnalysisKind::Energy}) {
        panes.Paint(record, velocityRange, accelerRange);
        RunAnalysis(kind, record, results, {panes.Distance(), panes.Velocity(), panes.Acceler()},
                    kOneBallScale);
    }

    ResultOutput output = PrepareResultOutput(record, results);
    const ResultList list(record, output.fits, output.texts.fitMethod);
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column <= list.valueColumns(); ++column)
            (void)list.Text(row, column);
    const TableCells cells = TableCells::FromList(list, list.rowCount());
    for (const bool printing : {false, true}) {
        RecordingSurface page;
        RenderPage(Rect{0, 0, 576, 768}, page, printing,
                   ReportPageData{output.texts, cells, record, output.fits});
    }
    return 0;
}
