/*
 * Benchmarks the report page's layout and drawing against a surface that draws nothing, together
 * with the two steps every page needs first: reading the result list back into table cells, and
 * preparing the fits and texts. Each benchmark builds its record from testing::ReportRecord before
 * the timed loop, with the sample count given by argument 0, so the loop times only the step it
 * names. Prepared builds its members in dependency order: the output comes from the record, the
 * list from the record and its fits, and the cells from the list.
 */
#include "BenchRecords.h"

#include "core/report/ReportPage.h"
#include "core/report/ResultList.h"
#include "core/report/TableCells.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quendral;

// A surface that draws nothing, so the benchmark measures the page's own
// work: the sampled table, the series and their pixels, the legends.
class NullSurface final : public Surface {
public:
    void FillRect(const Rect&, Colour) override {}
    void ShadeRect(const Rect&, Colour) override {}
    // std::exchange stores the new pen and returns the old one, so a caller that selects the
    // returned pen again gets its previous state back, as it would with a real surface.
    Pen SelectPen(const Pen& pen) override { return std::exchange(m_pen, pen); }
    void MoveTo(Point) override {}
    void LineTo(Point) override {}
    // Only polylines are counted, and the points are passed to DoNotOptimize so that building them
    // cannot be optimised away.
    void Polyline(const Point* points, std::size_t count) override
    {
        benchmark::DoNotOptimize(points);
        m_points += count;
    }
    void Ellipse(const Rect&, bool, Colour) override {}
    void Polygon(const Point*, std::size_t, Colour) override {}
    void SetPixel(Point, Colour) override {}
    FontSpec SelectFont(const FontSpec& font) override { return std::exchange(m_font, font); }
    void SetTextColour(Colour) override {}
    void DrawText(Point, std::string_view) override {}
    Size TextExtent(std::string_view text) override
    {
        // Measures width as half the font height per byte, which gives layout non-zero sizes
        // without loading any fonts; for example, 10 bytes at height 12 give 60 × 12.
        return {static_cast<int>(text.size()) * m_font.height / 2, m_font.height};
    }
    int PixelsPerInch() const override { return m_ppi; }

    // Public so that BM_RenderPage can set the resolution the page asks for, 300 when printing and
    // 96 for the preview.
    int m_ppi = 96;
    // Accumulates over all iterations and is divided by the iteration count only when the counter
    // is reported.
    std::size_t m_points = 0;

private:
    Pen m_pen;
    FontSpec m_font;
};

// The record is declared first, so it is built before output and cells are assigned from it in the
// constructor body.
struct Prepared {
    ExperimentRecord record;
    ResultOutput output;
    TableCells cells;

    explicit Prepared(ExperimentKind kind, int samples)
        : record(testing::ReportRecord(kind, samples))
    {
        FitResults results;
        // A fresh FitResults is used, so no earlier fit reaches the prepared output.
        output = PrepareResultOutput(record, results);
        // The ball summary is set from the record after PrepareResultOutput, replacing whatever
        // text that call left in the field.
        output.texts.ballSummary = ReportBallSummary(BallSummaryText(record));
        const ResultList list(record, output.fits, output.texts.fitMethod);
        // Takes every row of the list, so the cells cover all samples.
        cells = TableCells::FromList(list, list.rowCount());
    }
};

// Laying out and drawing the report page: arg 0 the sample count, arg 1
// whether for the printer (A4 at 300 pixels per inch) or the preview window.
void BM_RenderPage(benchmark::State& state, ExperimentKind kind)
{
    const Prepared prepared(kind, static_cast<int>(state.range(0)));
    const bool printing = state.range(1) != 0;
    // The page rectangle and the surface's pixels per inch are chosen together from argument 1, so
    // layout sees a consistent resolution.
    const Rect page = printing ? Rect{-50, 0, 2430, 3508} : Rect{0, 0, 576, 768};
    NullSurface surface;
    surface.m_ppi = printing ? 300 : 96;
    for (auto _ : state) {
        RenderPage(page, surface, printing,
                   {prepared.output.texts, prepared.cells, prepared.record, prepared.output.fits});
    }
    // Reports the average number of polyline points sent per page.
    state.counters["points"] = static_cast<double>(surface.m_points) / state.iterations();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Only free fall is also measured for the printer; the energy and momentum pages are measured for
// the preview alone.
BENCHMARK_CAPTURE(BM_RenderPage, FreeFall, ExperimentKind::FreeFall)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPage, Energy, ExperimentKind::EnergyConservation)
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPage, Momentum, ExperimentKind::MomentumConservation)
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond);

// What each preview and print builds first: the list's texts read back.
void BM_TableCellsFromList(benchmark::State& state)
{
    const ExperimentRecord record =
        testing::ReportRecord(ExperimentKind::FreeFall, static_cast<int>(state.range(0)));
    FitResults results;
    const ResultOutput output = PrepareResultOutput(record, results);
    const ResultList list(record, output.fits, output.texts.fitMethod);
    for (auto _ : state) {
        const TableCells cells = TableCells::FromList(list, list.rowCount());
        benchmark::DoNotOptimize(cells.Column(0));
    }
    // Counts five items per sample, so 1,000,000 samples give 5,000,000 items per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}
BENCHMARK(BM_TableCellsFromList)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The fits and texts of the result output command, and the energy list's
// one setup pass.
void BM_PrepareResultOutput(benchmark::State& state)
{
    const ExperimentRecord record =
        testing::ReportRecord(ExperimentKind::EnergyConservation, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Made inside the loop so that each iteration fits from scratch.
        FitResults results;
        const ResultOutput output = PrepareResultOutput(record, results);
        const ResultList list(record, output.fits, output.texts.fitMethod);
        // Reading one value keeps the list's construction from being optimised away.
        benchmark::DoNotOptimize(list.Value(0, 3));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrepareResultOutput)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
