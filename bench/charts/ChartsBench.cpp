// Full redraw of the three chart panes for a 1,000,000-sample record, beside
// a plain QPainter::drawPolyline of the same mapped points on canvases of the
// same sizes. The redraw should stay within 1.5 × the plain polylines. And
// the three panes redrawn at 200 % of the projector scale beside 100 %.
//
// Exploring the same record: releasing a dragged range (the fit over the
// range and the analysis drawn over the three panes, then the panes shown
// with the range over them) should stay within 1.2 × the full redraw, and
// moving the cursor (the panes shown again with the line and the readouts)
// within 0.1 × it.
#include "core/charts/AnalysisRun.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/ExploreOverlay.h"
#include "core/charts/PanePaint.h"
#include "core/data/ExperimentKind.h"
#include "gui/charts/PaneCanvas.h"
#include "platform/Fonts.h"
#include "platform/QtSurface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace quendral;

namespace {

constexpr int kSamples = 1'000'000;
const Rect kDistanceClient{0, 0, 814, 294};
const Rect kSmallClient{0, 0, 405, 294};
constexpr PaneColours kColours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)};

// A free fall with sensor noise, so that neighbouring samples differ.
struct Fixture {
    ExperimentRecord record;
    SeriesRange velocityRange;
    SeriesRange accelerRange;

    Fixture()
    {
        record.experimentName = KindName(ExperimentKind::FreeFall);
        record.sampleCount = kSamples;
        record.halfCount = kSamples / 2;
        std::uint32_t noise = 12345;
        for (int i = 0; i < kSamples; ++i) {
            noise = noise * 1664525u + 1013904223u;
            const double jitter = ((noise >> 8) % 1000) * 1e-6;
            const double t = 0.5e-6 * i;
            record.time.push_back(t);
            record.disp1.push_back(0.05 + 4.9 * t * t + jitter);
            record.disp2.push_back(0.0);
            record.vel1.push_back(9.8 * t + jitter * 50);
            record.vel2.push_back(0.0);
            record.acc1.push_back(9.8 + jitter * 500);
            record.acc2.push_back(0.0);
        }
        velocityRange = SeriesRange{5.0, 0.0};
        accelerRange = SeriesRange{10.5, 0.0};
    }
};

const Fixture& TheFixture()
{
    static const Fixture fixture;
    return fixture;
}

QImage Canvas(const Rect& client)
{
    return QImage(client.width(), client.height(), QImage::Format_RGB32);
}

// Every sample mapped the way the curve maps it, with nothing left out.
QPolygon MappedPoints(const ExperimentRecord& record, const std::vector<double>& values,
                      const PaneGeometry& g, double valueTop)
{
    const double xScale = g.plotRect.width() / record.time.back();
    const double yScale = g.plotRect.height() / valueTop;
    QPolygon polygon;
    polygon.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i)
        if (const auto p = MapSample(record.time[i], values[i], g.origin, xScale, yScale))
            polygon.append(QPoint(p->x, p->y));
    return polygon;
}

void BM_FullRedrawOfThreePanes(benchmark::State& state)
{
    const Fixture& f = TheFixture();
    QImage distance = Canvas(kDistanceClient);
    QImage velocity = Canvas(kSmallClient);
    QImage acceler = Canvas(kSmallClient);
    for (auto _ : state) {
        {
            QPainter painter(&distance);
            QtSurface surface(painter);
            PaintDistancePane(surface, kDistanceClient, f.record, kColours, kOneBallScale);
        }
        {
            QPainter painter(&velocity);
            QtSurface surface(painter);
            PaintVelocityPane(surface, kSmallClient, f.record, kColours, f.velocityRange);
        }
        {
            QPainter painter(&acceler);
            QtSurface surface(painter);
            PaintAccelerPane(surface, kSmallClient, f.record, kColours, f.accelerRange);
        }
        benchmark::DoNotOptimize(distance.constBits());
    }
}

void BM_PlainPolylinesOfTheSamePoints(benchmark::State& state)
{
    const Fixture& f = TheFixture();
    PaneGeometry dg{kDistanceClient, DistancePlotRect(kDistanceClient), {}};
    dg.origin = Point{dg.plotRect.left, dg.plotRect.bottom};
    PaneGeometry vg{kSmallClient, VelocityPlotRect(kSmallClient), {}};
    vg.origin = Point{vg.plotRect.left, ZeroLineY(vg.plotRect, f.velocityRange)};
    PaneGeometry ag{kSmallClient, AccelerPlotRect(kSmallClient), {}};
    ag.origin = Point{ag.plotRect.left, ZeroLineY(ag.plotRect, f.accelerRange)};
    const QPolygon distancePoints = MappedPoints(f.record, f.record.disp1, dg, kOneBallScale);
    const QPolygon velocityPoints =
        MappedPoints(f.record, f.record.vel1, vg, RangeValueTop(f.velocityRange));
    const QPolygon accelerPoints =
        MappedPoints(f.record, f.record.acc1, ag, RangeValueTop(f.accelerRange));

    QImage distance = Canvas(kDistanceClient);
    QImage velocity = Canvas(kSmallClient);
    QImage acceler = Canvas(kSmallClient);
    const QPen pen(QColor(0, 0, 255), 1);
    for (auto _ : state) {
        for (auto [image, points] :
             {std::pair{&distance, &distancePoints}, std::pair{&velocity, &velocityPoints},
              std::pair{&acceler, &accelerPoints}}) {
            QPainter painter(image);
            painter.setPen(pen);
            painter.drawPolyline(*points);
        }
        benchmark::DoNotOptimize(distance.constBits());
    }
}

// The three panes of the main window (a 1,000-sample record) as the window
// redraws them under the projector scale given in percent: canvases of that
// many device pixels per drawing unit, the charts laid out in drawing units.
void BM_ThreePanesAtScale(benchmark::State& state)
{
    const double scale = state.range(0) / 100.0;
    ExperimentRecord record = TheFixture().record;
    constexpr int kShortRecord = 1000;
    for (std::vector<double>* series : {&record.time, &record.disp1, &record.disp2, &record.vel1,
                                        &record.vel2, &record.acc1, &record.acc2})
        series->resize(kShortRecord);
    record.sampleCount = kShortRecord;
    record.halfCount = kShortRecord / 2;
    const SeriesRange& velocityRange = TheFixture().velocityRange;
    const SeriesRange& accelerRange = TheFixture().accelerRange;
    const auto widgetSize = [scale](const Rect& client) {
        return QSize(static_cast<int>(client.width() * scale),
                     static_cast<int>(client.height() * scale));
    };
    QImage distance;
    QImage velocity;
    QImage acceler;
    SizeCanvas(distance, widgetSize(kDistanceClient), 1.0);
    SizeCanvas(velocity, widgetSize(kSmallClient), 1.0);
    SizeCanvas(acceler, widgetSize(kSmallClient), 1.0);
    for (auto _ : state) {
        {
            QPainter painter(&distance);
            AimAtChart(painter, QPoint(0, 0), scale);
            QtSurface surface(painter);
            PaintDistancePane(surface, kDistanceClient, record, kColours, kOneBallScale);
        }
        {
            QPainter painter(&velocity);
            AimAtChart(painter, QPoint(0, 0), scale);
            QtSurface surface(painter);
            PaintVelocityPane(surface, kSmallClient, record, kColours, velocityRange);
        }
        {
            QPainter painter(&acceler);
            AimAtChart(painter, QPoint(0, 0), scale);
            QtSurface surface(painter);
            PaintAccelerPane(surface, kSmallClient, record, kColours, accelerRange);
        }
        benchmark::DoNotOptimize(distance.constBits());
    }
}

// The three panes as the window keeps them: a canvas and its geometry each,
// and the image the widget shows.
struct ShownPane {
    Rect client;
    PaneId id;
    QImage canvas;
    QImage screen;
    PaneGeometry geometry;

    ShownPane(const Rect& clientRect, PaneId pane)
        : client(clientRect), id(pane), canvas(Canvas(clientRect)), screen(Canvas(clientRect))
    {
    }

    void Paint(const Fixture& f)
    {
        QPainter painter(&canvas);
        QtSurface surface(painter);
        switch (id) {
        case PaneId::Distance:
            geometry = PaintDistancePane(surface, client, f.record, kColours, kOneBallScale);
            break;
        case PaneId::Velocity:
            geometry = PaintVelocityPane(surface, client, f.record, kColours, f.velocityRange);
            break;
        case PaneId::Acceler:
            geometry = PaintAccelerPane(surface, client, f.record, kColours, f.accelerRange);
            break;
        }
    }

    // What the pane's paint event does: the canvas, then what is explored.
    void Show(const Fixture& f, const Exploration& explored)
    {
        QPainter painter(&screen);
        painter.drawImage(0, 0, canvas);
        QtSurface surface(painter);
        DrawExploreOverlay(surface, geometry, kColours, f.record, explored, id);
    }
};

// The window's three panes with their charts painted once.
struct PaintedPanes {
    explicit PaintedPanes(const Fixture& f)
    {
        for (ShownPane& pane : panes)
            pane.Paint(f);
    }

    ShownPane panes[3] = {{kDistanceClient, PaneId::Distance},
                          {kSmallClient, PaneId::Velocity},
                          {kSmallClient, PaneId::Acceler}};
};

void BM_ReleaseRangeRefitAndRedraw(benchmark::State& state)
{
    const Fixture& f = TheFixture();
    PaintedPanes painted(f);
    ShownPane(&panes)[3] = painted.panes;
    const double last = f.record.time.back();
    FitResults results;
    Exploration explored;
    bool wide = false;
    for (auto _ : state) {
        // Two ranges in turn, so that each round fits anew.
        wide = !wide;
        SetExploredRange(explored, f.record, FitRange{0.1 * last, (wide ? 0.6 : 0.5) * last});
        {
            QPainter distance(&panes[0].canvas);
            QPainter velocity(&panes[1].canvas);
            QPainter acceler(&panes[2].canvas);
            QtSurface d(distance);
            QtSurface v(velocity);
            QtSurface a(acceler);
            RunAnalysis(AnalysisKind::ParabolaFit, f.record, results,
                        {{d, panes[0].geometry, kColours},
                         {v, panes[1].geometry, kColours},
                         {a, panes[2].geometry, kColours}},
                        kOneBallScale, explored.range);
        }
        for (ShownPane& pane : panes)
            pane.Show(f, explored);
        benchmark::DoNotOptimize(panes[0].screen.constBits());
    }
}

void BM_CursorMove(benchmark::State& state)
{
    const Fixture& f = TheFixture();
    PaintedPanes painted(f);
    ShownPane(&panes)[3] = painted.panes;
    const double last = f.record.time.back();
    Exploration explored;
    SetExploredRange(explored, f.record, FitRange{0.2 * last, 0.7 * last});
    int step = 0;
    for (auto _ : state) {
        // The pointer crosses the plot a column at a time.
        step = (step + 1) % 400;
        const double t = PaneXToTime(panes[0].geometry, last, panes[0].geometry.origin.x + step);
        explored.cursor = NearestSample(f.record.time.data(), kSamples, t);
        for (ShownPane& pane : panes)
            pane.Show(f, explored);
        benchmark::DoNotOptimize(panes[0].screen.constBits());
    }
}

BENCHMARK(BM_FullRedrawOfThreePanes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePanesAtScale)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReleaseRangeRefitAndRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPolylinesOfTheSamePoints)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Text needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
