#include "core/report/ReportCharts.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/analysis/LeastSquares.h"
#include "core/report/NewtonDiagram.h"
#include "core/report/ReportPrimitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quendral {

// The column runs of the last samples and columns asked for.
struct ColumnRunsCache {
    const double* times = nullptr;
    int count = 0;
    int left = 0;
    int width = 0;
    std::optional<std::vector<ColumnRun>> runs;

    const std::vector<ColumnRun>* Find(const SeriesPlacement& placement, const double* sampleTimes,
                                       int sampleCount)
    {
        if (times != sampleTimes || count != sampleCount || left != placement.origin.x ||
            width != placement.chart.width()) {
            times = sampleTimes;
            count = sampleCount;
            left = placement.origin.x;
            width = placement.chart.width();
            runs = ChartColumnRuns(placement, sampleTimes, sampleCount);
        }
        return runs ? &*runs : nullptr;
    }
};

namespace {

// The value axis reaches half as far again as the values span.
constexpr double kRangeHeadroom = 1.5;

constexpr std::string_view kDisplacementCaption = "位移--时间函数";
constexpr std::string_view kVelocityCaption = "速度--时间函数";
constexpr std::string_view kAccelerCaption = "加速度--时间函数";
constexpr std::string_view kEnergyCaption = "能量--时间函数";
constexpr std::string_view kMomentumCaption = "动量--时间函数";
constexpr std::string_view kFormulaLabel = "拟合公式: ";
constexpr std::string_view kFittedLegend = "----拟合数据";

// Pixels between the dots of a fit range's end mark.
constexpr int kRangeMarkSpacing = 3;

// Caption offsets from a chart's left edge, in gaps.
constexpr int kWideCaptionAt = 13;
constexpr int kNarrowCaptionAt = 17;

// The sample times every curve of a chart is drawn over.
struct Samples {
    const double* times = nullptr;
    int count = 0;
};

// One of the table's columns over the first `count` samples; rows the table
// does not hold read as 0.
const double* ColumnOf(const TableCells& cells, int column, int count, std::vector<double>& storage)
{
    const double* held = cells.Column(column);
    if (held != nullptr && cells.rows() >= count)
        return held;
    storage.assign(static_cast<std::size_t>(count), 0.0);
    for (int i = 0; i < std::min(count, cells.rows()); ++i)
        storage[i] = held[i];
    return storage.data();
}

// A curve's values as a function of the sample index: stored ones, a fit's
// values computed at each sample time, or the sum of two fits' values.
struct StoredValues {
    const double* values = nullptr;
    double operator()(int i) const { return values[i]; }
};

// factor · the fitted displacement or velocity at each sample time, the fit
// switching from `before` to `after` once t passes switchTime. The two fits'
// coefficients are held by value, so that a curve's loop picks them in
// registers.
struct FittedValues {
    bool velocity = false;
    ParabolaFit before;
    ParabolaFit after;
    double switchTime = 0.0;
    double factor = 1.0;
    const double* times = nullptr;
    // The times never fall (see TimesNeverFall).
    bool timesRise = false;

    double operator()(int i) const
    {
        const double t = times[i];
        const bool early = t <= switchTime;
        ParabolaFit fit;
        fit.c0 = early ? before.c0 : after.c0;
        fit.c1 = early ? before.c1 : after.c1;
        fit.c2 = early ? before.c2 : after.c2;
        return factor * (velocity ? FittedVelocity(fit, t) : FittedDisplacement(fit, t));
    }

    // A velocity is a line in t within each fit, and each of its rounded
    // steps keeps order, so over times that never fall it never turns within
    // one fit: not over a run that crosses the switch, nor where it is not
    // finite.
    bool MonotoneOver(const ColumnRun& run) const
    {
        if (!velocity || !run.rising)
            return false;
        const bool early = times[run.begin] <= switchTime;
        if (early != (times[run.end - 1] <= switchTime))
            return false;
        return std::isfinite((*this)(run.begin)) && std::isfinite((*this)(run.end - 1));
    }

    // The first sample of the fit after the switch, times never falling.
    int SwitchIndex(int count) const
    {
        const double* const end = std::partition_point(
            times, times + count, [this](double t) { return t <= switchTime; });
        return static_cast<int>(end - times);
    }

    // Whether the line of a fit rises (1), falls (−1) or stays (0); NaN
    // slopes give 2, which matches nothing.
    int Direction(bool early) const
    {
        const double slope = factor * (early ? before.c2 : after.c2);
        return std::isnan(slope) ? 2 : (slope > 0) - (slope < 0);
    }
};

// The times of a chart's samples never fall and are finite.
bool TimesNeverFall(const double* times, int count)
{
    if (count < 1 || !std::isfinite(times[0]) || !std::isfinite(times[count - 1]))
        return false;
    for (int i = 1; i < count; ++i) {
        if (!(times[i] >= times[i - 1]))
            return false;
    }
    return true;
}

FittedValues FittedOf(bool velocity, const ParabolaFit& fit, const double* times)
{
    return {velocity, fit, fit, std::numeric_limits<double>::infinity(), 1.0, times, false};
}

struct SumOfValues {
    FittedValues a;
    FittedValues b;
    double operator()(int i) const { return a(i) + b(i); }
};

template <typename ValueAt>
struct Curve {
    Colour colour = 0;
    ValueAt values;
};

template <typename ValueAt>
Curve(Colour, ValueAt) -> Curve<ValueAt>;

Curve<StoredValues> Stored(Colour colour, const double* values)
{
    return {colour, StoredValues{values}};
}

// The ends of a chart's values as RangeOfSeries reads stored series: from
// the first value, a value replacing an end only when strictly beyond it.
struct Extent {
    double maximum;
    double minimum;

    void Take(double value)
    {
        maximum = value > maximum ? value : maximum;
        minimum = value < minimum ? value : minimum;
    }

    // Widened to contain 0, with the zero line's ratio.
    RangeWithRatio ZeroInclusive() const
    {
        const double top = maximum < 0 ? 0 : maximum;
        const double bottom = minimum > 0 ? 0 : minimum;
        return {top, bottom, ZeroLineRatio(top, bottom)};
    }
};

template <typename ValueAt>
void Widen(const ValueAt& values, int count, Extent& extent)
{
    // A local copy, so that the loop keeps both ends in registers.
    Extent local = extent;
    for (int i = 0; i < count; ++i)
        local.Take(values(i));
    extent = local;
}

// A velocity over times that never fall has its extremes at the ends of each
// fit's samples: only those are computed.
void Widen(const FittedValues& values, int count, Extent& extent)
{
    if (!values.velocity || !values.timesRise) {
        Widen<FittedValues>(values, count, extent);
        return;
    }
    const int switchIndex = values.SwitchIndex(count);
    for (const int i : {0, switchIndex - 1, switchIndex, count - 1}) {
        if (0 <= i && i < count)
            extent.Take(values(i));
    }
}

// The range of a chart's series, 0 included. count ≥ 1.
template <typename... ValueAt>
RangeWithRatio ZeroInclusiveRangeOf(int count, const ValueAt&... series)
{
    const double first = std::get<0>(std::tie(series...))(0);
    Extent extent{first, first};
    (Widen(series, count, extent), ...);
    return extent.ZeroInclusive();
}

double ValueTop(const RangeWithRatio& range)
{
    return (range.maximum - range.minimum) * kRangeHeadroom;
}

int Gap(const ChartCanvas& canvas)
{
    return canvas.layout.metrics.gap;
}

Point Label(const ChartCanvas& canvas, Point at, std::string_view text, Colour colour)
{
    return PutText(canvas.pageRect, canvas.surface, at, text,
                   {canvas.layout.metrics.smallSize, kReportFace, colour});
}

// A chart's own caption, underlined, over its top edge.
Point Caption(const ChartCanvas& canvas, const Rect& chart, int atGaps, std::string_view caption)
{
    return PutText(
        canvas.pageRect, canvas.surface, {chart.left + atGaps * Gap(canvas), chart.top}, caption,
        TextStyle{
            .size = canvas.layout.metrics.smallSize, .colour = kPageBlack, .underlined = true});
}

std::string Formula(std::string_view formula)
{
    return std::string(kFormulaLabel) + std::string(formula);
}

// The chart's grid, axes and captions with its zero line at `ratio` of its
// height (a range with no finite extent puts it in the middle); returns the
// origin.
Point PaintChartFrame(const ChartCanvas& canvas, const Rect& chart, double ratio,
                      std::string_view caption)
{
    if (!std::isfinite(ratio))
        ratio = 0.5;
    const Point origin{chart.left, chart.top + static_cast<int>(chart.height() * ratio)};
    DrawChartFrame(canvas.pageRect, canvas.surface, origin, chart, kPageBlack, caption,
                   canvas.layout.metrics.smallSize, canvas.printing);
    return origin;
}

// The curves of one chart in order; the first also writes the axis numbers.
template <typename... ValueAt>
void PlotCurves(const ChartCanvas& canvas, const SeriesPlacement& placement, const Samples& samples,
                const Curve<ValueAt>&... curves)
{
    const std::vector<ColumnRun>* runs =
        canvas.columnRuns ? canvas.columnRuns->Find(placement, samples.times, samples.count)
                          : nullptr;
    bool first = true;
    const auto plot = [&](const auto& curve) {
        PlotSeriesOf(canvas.pageRect, canvas.surface, placement, curve.colour, curve.values,
                     samples.times, samples.count,
                     {first, kPageBlack, canvas.layout.metrics.smallSize, canvas.layout.numbersX},
                     runs);
        first = false;
    };
    (plot(curves), ...);
}

Point BottomLeft(const Rect& chart)
{
    return {chart.left, chart.bottom};
}

// The fit range's two ends as dotted lines across the chart, on the time
// scale of its curves.
void MarkFitRange(const ChartCanvas& canvas, const Rect& chart, const Samples& samples,
                  const FitRange& range)
{
    if (samples.count <= 0)
        return;
    const double xScale = chart.width() / samples.times[samples.count - 1];
    for (const double t : {range.t1, range.t2}) {
        const std::optional<int> dx = ScaledPixel(t, xScale);
        if (!dx || *dx < 0 || *dx > chart.width())
            continue;
        const int x = chart.left + *dx;
        DrawDottedLine(canvas.surface, x, chart.top, x, chart.bottom,
                       std::max(2, chart.height() / kRangeMarkSpacing), kPageBlack);
    }
}

template <typename FittedAt>
void PaintDisplacementChart(const ChartCanvas& canvas, const ReportPageData& data,
                            const Samples& samples, const double* measured, const FittedAt& fitted)
{
    const Rect& chart = canvas.layout.charts[0];
    const int gap = Gap(canvas);
    PlotCurves(canvas, {BottomLeft(chart), chart, data.oneBallScale}, samples,
               Stored(kPageBlue, measured), Curve{kPageRed, fitted});
    Point end = Caption(canvas, chart, kWideCaptionAt, kDisplacementCaption);
    end = Label(canvas, {end.x + gap, chart.top}, "----测量数据", kPageBlue);
    end = Label(canvas, {end.x + gap, chart.top}, kFittedLegend, kPageRed);
    end =
        Label(canvas, {chart.left + 2 * gap, end.y + gap}, Formula(data.texts.formulaS), kPageRed);
    if (!data.texts.extraText.empty())
        end = Label(canvas, {chart.left + 2 * gap, end.y + gap}, data.texts.extraText, kPageRed);
    if (!data.texts.fitNotice.empty())
        end = Label(canvas, {chart.left + 2 * gap, end.y + gap}, data.texts.fitNotice, kPageRed);
    if (data.range) {
        MarkFitRange(canvas, chart, samples, *data.range);
        Label(canvas, {chart.left + 2 * gap, end.y + gap}, data.texts.rangeText, kPageBlack);
    }
}

// The velocity or acceleration chart of one ball: the fitted series and its
// formula.
template <typename ValueAt>
void PaintFittedQuantityChart(const ChartCanvas& canvas, const Rect& chart, const Samples& samples,
                              const ValueAt& values, std::string_view caption,
                              std::string_view formula)
{
    const int gap = Gap(canvas);
    const RangeWithRatio range = ZeroInclusiveRangeOf(samples.count, values);
    const Point origin = PaintChartFrame(canvas, chart, range.ratio, caption);
    PlotCurves(canvas, {origin, chart, ValueTop(range)}, samples, Curve{kPageRed, values});
    Point end = Caption(canvas, chart, kNarrowCaptionAt, caption);
    end = Label(canvas, {end.x + gap, chart.top}, kFittedLegend, kPageRed);
    Label(canvas, {chart.left + 2 * gap, end.y + gap}, Formula(formula), kPageRed);
}

struct Energies {
    const double* mechanical = nullptr;
    const double* kinetic = nullptr;
    const double* potential = nullptr;
};

void PaintEnergyChart(const ChartCanvas& canvas, const Samples& samples, const Energies& energies)
{
    const Rect& chart = canvas.layout.charts[2];
    const int gap = Gap(canvas);
    const RangeWithRatio range =
        ZeroInclusiveRangeOf(samples.count, StoredValues{energies.mechanical});
    const Point origin = PaintChartFrame(canvas, chart, 1.0, kEnergyCaption);
    PlotCurves(canvas, {origin, chart, ValueTop(range)}, samples,
               Stored(kPageBlack, energies.mechanical), Stored(kPageRed, energies.kinetic),
               Stored(kPageBlue, energies.potential));
    const int y = Caption(canvas, chart, kNarrowCaptionAt, kEnergyCaption).y + gap;
    Label(canvas, {chart.left + 2 * gap, y}, "----动能", kPageRed);
    Label(canvas, {chart.left + 10 * gap, y}, "----势能", kPageBlue);
    Label(canvas, {chart.left + 18 * gap, y}, "----机械能", kPageBlack);
}

void PaintNewtonChart(const ChartCanvas& canvas, const ReportPageData& data)
{
    DrawNewtonDiagram(canvas.pageRect, canvas.surface, canvas.layout.charts[2],
                      canvas.layout.metrics.smallSize, kPageBlack, canvas.printing,
                      {data.record.ballMass1, data.record.railAngle, data.fits.parabola.c2});
}

// One ball: the table's columns, except on an energy page, whose
// displacement and velocity come from the fitted parabola at the record's
// times.
void PaintOneBallCharts(const ChartCanvas& canvas, const ReportPageData& data,
                        std::optional<ExperimentKind> kind, int count)
{
    const TableCells& cells = data.cells;
    const bool energy = kind == ExperimentKind::EnergyConservation;
    const double* recordTimes = data.record.time.data();

    std::vector<double> timeStore, measuredStore, fittedStore, velocityStore;
    const Samples samples{ColumnOf(cells, 0, count, timeStore), count};
    const double* measured = ColumnOf(cells, 1, count, measuredStore);
    if (energy) {
        PaintDisplacementChart(canvas, data, samples, measured,
                               FittedOf(false, data.fits.parabola, recordTimes));
        PaintFittedQuantityChart(canvas, canvas.layout.charts[1], samples,
                                 FittedOf(true, data.fits.parabola, recordTimes), kVelocityCaption,
                                 data.texts.formulaV);
    } else {
        PaintDisplacementChart(canvas, data, samples, measured,
                               StoredValues{ColumnOf(cells, 2, count, fittedStore)});
        PaintFittedQuantityChart(canvas, canvas.layout.charts[1], samples,
                                 StoredValues{ColumnOf(cells, 3, count, velocityStore)},
                                 kVelocityCaption, data.texts.formulaV);
    }

    std::vector<double> store3, store4, store5;
    if (kind == ExperimentKind::NewtonSecondLaw)
        PaintNewtonChart(canvas, data);
    else if (energy)
        PaintEnergyChart(canvas, samples,
                         {ColumnOf(cells, 4, count, store3), ColumnOf(cells, 2, count, store4),
                          ColumnOf(cells, 3, count, store5)});
    else
        PaintFittedQuantityChart(canvas, canvas.layout.charts[2], samples,
                                 StoredValues{ColumnOf(cells, 4, count, store3)}, kAccelerCaption,
                                 data.texts.formulaA);
}

// Both balls' fitted values of one quantity.
struct BallSeries {
    FittedValues ball1;
    FittedValues ball2;
};

void PaintCollisionDisplacementChart(const ChartCanvas& canvas, const ExperimentRecord& record,
                                     const Samples& samples, const BallSeries& fitted)
{
    const Rect& chart = canvas.layout.charts[0];
    const int gap = Gap(canvas);
    PlotCurves(canvas, {BottomLeft(chart), chart, record.dispSpan}, samples,
               Stored(kPageRed, record.disp1.data()), Stored(kPageTeal, record.disp2.data()),
               Curve{kPageBlue, fitted.ball1}, Curve{kPageOlive, fitted.ball2});
    const int ball2Y = Caption(canvas, chart, kWideCaptionAt, kDisplacementCaption).y + gap;
    Point end = Label(canvas, {chart.left + 10 * gap, ball2Y}, "----实验球2测量数据", kPageTeal);
    Label(canvas, {end.x + gap, ball2Y}, "----实验球2拟合数据", kPageOlive);
    const int ball1Y = chart.bottom - 2 * gap;
    end = Label(canvas, {chart.left + 10 * gap, ball1Y}, "----实验球1测量数据", kPageRed);
    Label(canvas, {end.x + gap, ball1Y}, "----实验球1拟合数据", kPageBlue);
}

void PaintCollisionVelocityChart(const ChartCanvas& canvas, const Samples& samples,
                                 const BallSeries& velocity)
{
    const Rect& chart = canvas.layout.charts[1];
    const int gap = Gap(canvas);
    const RangeWithRatio range =
        ZeroInclusiveRangeOf(samples.count, velocity.ball1, velocity.ball2);
    const Point origin = PaintChartFrame(canvas, chart, range.ratio, kVelocityCaption);
    PlotCurves(canvas, {origin, chart, ValueTop(range)}, samples, Curve{kPageBlue, velocity.ball1},
               Curve{kPageOlive, velocity.ball2});
    const int y = Caption(canvas, chart, kWideCaptionAt, kVelocityCaption).y + gap;
    const Point end = Label(canvas, {chart.left + 10 * gap, y}, "----实验球1速度", kPageBlue);
    Label(canvas, {end.x + gap, y}, "----实验球2速度", kPageOlive);
}

// The range of both balls' momenta and their sum (ZeroInclusiveRangeOf over
// the three), each ball's momentum computed once per sample.
RangeWithRatio MomentumRange(int count, const BallSeries& momentum)
{
    const FittedValues& ball1 = momentum.ball1;
    const FittedValues& ball2 = momentum.ball2;
    Extent extent{ball1(0), ball1(0)};
    const auto widenAt = [&](int i) {
        const double value1 = ball1(i);
        const double value2 = ball2(i);
        for (const double value : {value1, value2, value1 + value2})
            extent.Take(value);
    };
    const auto widen = [&](int begin, int end, bool endsOnly) {
        if (endsOnly && begin < end) {
            widenAt(begin);
            widenAt(end - 1);
            return;
        }
        for (int i = begin; i < end; ++i)
            widenAt(i);
    };
    if (!ball1.velocity || !ball2.velocity || !ball1.timesRise || !ball2.timesRise ||
        !(ball1.switchTime == ball2.switchTime)) {
        widen(0, count, false);
    } else {
        // Both fits switch at one sample; within a fit each ball's momentum
        // is a line, and so is their sum when the two never go opposite
        // ways: then the ends of the fit's samples hold the extremes.
        const int switchIndex = ball1.SwitchIndex(count);
        for (const bool early : {true, false}) {
            const int begin = early ? 0 : switchIndex;
            const int end = early ? switchIndex : count;
            const int direction1 = ball1.Direction(early);
            const int direction2 = ball2.Direction(early);
            const bool sumKeepsOrder =
                direction1 != 2 && direction2 != 2 && direction1 * direction2 >= 0;
            widen(begin, end, sumKeepsOrder);
        }
    }
    return extent.ZeroInclusive();
}

void PaintMomentumChart(const ChartCanvas& canvas, const Samples& samples,
                        const BallSeries& momentum)
{
    const Rect& chart = canvas.layout.charts[2];
    const int gap = Gap(canvas);
    const SumOfValues system{momentum.ball1, momentum.ball2};
    const RangeWithRatio range = MomentumRange(samples.count, momentum);
    const Point origin = PaintChartFrame(canvas, chart, range.ratio, kMomentumCaption);
    PlotCurves(canvas, {origin, chart, ValueTop(range)}, samples, Curve{kPageBlue, momentum.ball1},
               Curve{kPageOlive, momentum.ball2}, Curve{kPageRed, system});
    const int y = Caption(canvas, chart, kWideCaptionAt, kMomentumCaption).y + gap;
    Point end = Label(canvas, {chart.left + 10 * gap, y}, "----实验球1动量", kPageBlue);
    end = Label(canvas, {end.x + gap, y}, "----实验球2动量", kPageOlive);
    Label(canvas, {end.x + gap, y}, "----系统动量", kPageRed);
}

// Two balls: displacement and velocity switch each ball's fit at its own
// collision time, the momenta both at the later one.
void PaintCollisionCharts(const ChartCanvas& canvas, const ReportPageData& data, int count)
{
    const ExperimentRecord& record = data.record;
    const FitResults& fits = data.fits;
    const Samples samples{record.time.data(), count};
    const bool timesRise = TimesNeverFall(samples.times, count);
    const auto ballSeries = [&](bool velocity, double switch1, double switch2, double factor1,
                                double factor2) {
        return BallSeries{{velocity, fits.ball1Before, fits.ball1After, switch1, factor1,
                           samples.times, timesRise},
                          {velocity, fits.ball2Before, fits.ball2After, switch2, factor2,
                           samples.times, timesRise}};
    };

    PaintCollisionDisplacementChart(
        canvas, record, samples,
        ballSeries(false, fits.collisionTime1, fits.collisionTime2, 1.0, 1.0));
    PaintCollisionVelocityChart(
        canvas, samples, ballSeries(true, fits.collisionTime1, fits.collisionTime2, 1.0, 1.0));
    PaintMomentumChart(canvas, samples,
                       ballSeries(true, fits.collisionTime, fits.collisionTime,
                                  record.ballMass1 / kStoredUnitsPerSiUnit,
                                  record.ballMass2 / kStoredUnitsPerSiUnit));
}

} // namespace

void PaintReportCharts(const ChartCanvas& canvas, const ReportPageData& data,
                       std::optional<ExperimentKind> kind, int count)
{
    PaintChartFrame(canvas, canvas.layout.charts[0], 1.0, kDisplacementCaption);
    if (count <= 0)
        return;
    ColumnRunsCache cache;
    ChartCanvas withRuns = canvas;
    withRuns.columnRuns = &cache;
    if (kind == ExperimentKind::MomentumConservation)
        PaintCollisionCharts(withRuns, data, count);
    else
        PaintOneBallCharts(withRuns, data, kind, count);
}

} // namespace quendral
