// Each analysis as F8 runs it on a 1,000,000-sample record: its computation
// and its drawing over the three panes' canvases through the Qt surface.
#include "core/charts/AnalysisRun.h"
#include "core/charts/ChartGeometry.h"
#include "core/charts/PanePaint.h"
#include "core/data/ExperimentKind.h"
#include "platform/Fonts.h"
#include "platform/QtSurface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

using namespace quendral;

namespace {

constexpr int kSamples = 1'000'000;
// 20 s of recording: ten pendulum periods, twenty thousand points of the
// collision's millisecond curves.
constexpr double kStep = 2e-5;
const Rect kDistanceClient{0, 0, 814, 294};
const Rect kSmallClient{0, 0, 405, 294};
constexpr PaneColours kColours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)};

// Builds a record holding only time and the two displacement series, each one the given function
// of time plus a jitter shared by both balls at each sample. Masses, pendulum length and rail
// angle are the same whatever the kind.
ExperimentRecord MakeRecord(ExperimentKind kind, const std::function<double(double)>& disp1,
                            const std::function<double(double)>& disp2)
{
    ExperimentRecord record;
    record.experimentName = KindName(kind);
    record.sampleCount = kSamples;
    record.halfCount = kSamples / 2;
    record.ballMass1 = 3288;
    record.ballMass2 = 2317;
    record.pendulumLength = 99300;
    record.railAngle = 0.0524;
    // A fixed-seed linear congruential step, so every run draws the same jitter; (noise >> 8) %
    // 1000 × 1e-7 keeps it below 1e-4.
    std::uint32_t noise = 12345;
    // Both bounds start at zero, so the span always reaches zero: displacements from 0.05 to 1.45
    // give a dispSpan of about 1.45, not 1.4.
    double low = 0.0;
    double high = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double jitter = ((noise >> 8) % 1000) * 1e-7;
        const double t = kStep * i;
        record.time.push_back(t);
        record.disp1.push_back(disp1(t) + jitter);
        record.disp2.push_back(disp2(t) + jitter);
        low = std::min({low, record.disp1.back(), record.disp2.back()});
        high = std::max({high, record.disp1.back(), record.disp2.back()});
    }
    record.dispSpan = high - low;
    return record;
}

// Ball 2 in the one-ball records: zero throughout, so only the jitter shows.
double Still(double)
{
    return 0.0;
}

// The three canvases with the geometry their paint leaves.
struct Canvases {
    QImage distance{kDistanceClient.width(), kDistanceClient.height(), QImage::Format_RGB32};
    QImage velocity{kSmallClient.width(), kSmallClient.height(), QImage::Format_RGB32};
    QImage acceler{kSmallClient.width(), kSmallClient.height(), QImage::Format_RGB32};
    PaneGeometry distanceGeometry;
    PaneGeometry velocityGeometry;
    PaneGeometry accelerGeometry;

    // Sets each geometry to what its pane's paint would leave, without painting. The distance
    // origin goes at the plot's bottom-left corner; the velocity and acceleration origins go on
    // the zero line of an empty SeriesRange. Called before every run so each round starts from the
    // same geometry.
    void Reset()
    {
        const SeriesRange range;
        distanceGeometry = PaneGeometry{kDistanceClient, DistancePlotRect(kDistanceClient), {}};
        distanceGeometry.origin =
            Point{distanceGeometry.plotRect.left, distanceGeometry.plotRect.bottom};
        velocityGeometry = PaneGeometry{kSmallClient, VelocityPlotRect(kSmallClient), {}};
        velocityGeometry.origin =
            Point{velocityGeometry.plotRect.left, ZeroLineY(velocityGeometry.plotRect, range)};
        accelerGeometry = PaneGeometry{kSmallClient, AccelerPlotRect(kSmallClient), {}};
        accelerGeometry.origin =
            Point{accelerGeometry.plotRect.left, ZeroLineY(accelerGeometry.plotRect, range)};
    }

    void Run(AnalysisKind kind, const ExperimentRecord& record, FitResults& results)
    {
        // The painters are declared before the surfaces that wrap them, so the surfaces are
        // destroyed first and each painter ends when Run returns.
        QPainter distancePainter(&distance);
        QPainter velocityPainter(&velocity);
        QPainter accelerPainter(&acceler);
        QtSurface distanceSurface(distancePainter);
        QtSurface velocitySurface(velocityPainter);
        QtSurface accelerSurface(accelerPainter);
        // The panes go in distance, velocity, acceleration order, all at kOneBallScale; only
        // whether a result came back is kept.
        const bool drawn = RunAnalysis(kind, record, results,
                                       {PaneTarget{distanceSurface, distanceGeometry, kColours},
                                        PaneTarget{velocitySurface, velocityGeometry, kColours},
                                        PaneTarget{accelerSurface, accelerGeometry, kColours}},
                                       kOneBallScale)
                               .has_value();
        if (!drawn)
            std::abort(); // every record here has samples (and a collision to time)
    }
};

void Analysis(benchmark::State& state, AnalysisKind kind, const ExperimentRecord& record)
{
    // Canvases and FitResults live across iterations, so each round draws over the image the last
    // round left.
    Canvases canvases;
    FitResults results;
    for (auto _ : state) {
        canvases.Reset();
        canvases.Run(kind, record, results);
        // Only the distance image is made observable; the other two are drawn by the same call.
        benchmark::DoNotOptimize(canvases.distance.constBits());
    }
}

void BM_LineFit(benchmark::State& state)
{
    // Static, so the million-sample record is built once, on the first call and before the timed
    // loop.
    static const ExperimentRecord record = MakeRecord(
        ExperimentKind::UniformMotion, [](double t) { return 0.15 + 0.05 * t; }, Still);
    Analysis(state, AnalysisKind::LineFit, record);
}

void BM_ParabolaFit(benchmark::State& state)
{
    // Ball 1 reaches 0.05 + 0.0035 × 400 = 1.45 at t = 20 s.
    static const ExperimentRecord record = MakeRecord(
        ExperimentKind::FreeFall, [](double t) { return 0.05 + 0.0035 * t * t; }, Still);
    Analysis(state, AnalysisKind::ParabolaFit, record);
}

void BM_SineFit(benchmark::State& state)
{
    static const ExperimentRecord record = MakeRecord(
        ExperimentKind::Pendulum, [](double t) { return 0.7 + 0.09 * std::sin(3.1415926 * t + 1); },
        Still);
    Analysis(state, AnalysisKind::SineFit, record);
}

void BM_MomentumAnalysis(benchmark::State& state)
{
    // Ball 1 runs into ball 2, resting, at 10 s.
    static const ExperimentRecord record = MakeRecord(
        ExperimentKind::MomentumConservation,
        [](double t) { return t <= 10 ? 0.03 * t : 0.3 + 0.01 * (t - 10); },
        [](double t) { return t <= 10 ? 0.35 : 0.35 + 0.02 * (t - 10); });
    // Until 10 s ball 1 moves from 0 to 0.3 at 0.03 per second; after that it goes on at 0.01
    // while ball 2 leaves 0.35 at 0.02.
    Analysis(state, AnalysisKind::Momentum, record);
}

void BM_NewtonAnalysis(benchmark::State& state)
{
    // Ball 1 moves backwards here, from 1.4 at t = 0 down to 1.4 − 0.0025 × 400 = 0.4 at 20 s.
    static const ExperimentRecord record = MakeRecord(
        ExperimentKind::NewtonSecondLaw, [](double t) { return 1.4 - 0.0025 * t * t; }, Still);
    Analysis(state, AnalysisKind::Newton, record);
}

void BM_EnergyAnalysis(benchmark::State& state)
{
    // Rises from 0.07 to 0.07 + 0.003 × 400 = 1.27 over the 20 s.
    static const ExperimentRecord record = MakeRecord(
        ExperimentKind::EnergyConservation, [](double t) { return 0.07 + 0.003 * t * t; }, Still);
    Analysis(state, AnalysisKind::Energy, record);
}

// With no filter given, the benchmarks run in this registration order.
BENCHMARK(BM_LineFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParabolaFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SineFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MomentumAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewtonAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnergyAnalysis)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Text needs a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication removes the Qt options from argc and argv before benchmark::Initialize reads
    // what is left.
    QApplication app(argc, argv);
    // The font substitutes are in place before any benchmark draws text.
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
