// Renders the three panes for a few synthetic records into PNG files, so a
// person can check the look (fonts, axes, curves) without the main window.
#include "FakePaneHost.h"
#include "core/data/ExperimentKind.h"
#include "core/data/Kinematics.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/VelocityRichEdit.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <clocale>
#include <cmath>

using namespace quendral;

namespace {

ExperimentRecord Synthetic(ExperimentKind kind, int count)
{
    ExperimentRecord record;
    record.experimentName = KindName(kind);
    record.sampleCount = count;
    record.halfCount = count / 2;
    for (int i = 0; i < count; ++i) {
        const double t = 0.002 * i;
        record.time.push_back(t);
        switch (kind) {
        case ExperimentKind::Pendulum:
            record.disp1.push_back(0.75 + 0.3 * std::sin(2 * 3.1415926 * t / 1.4));
            record.disp2.push_back(0.0);
            break;
        case ExperimentKind::MomentumConservation: {
            const double tc = 0.002 * (count / 2);
            record.disp1.push_back(t < tc ? 0.5 * t : 0.5 * tc + 0.1 * (t - tc));
            record.disp2.push_back(t < tc ? 0.5 * tc + 0.02 : 0.5 * tc + 0.02 + 0.4 * (t - tc));
            break;
        }
        default:
            record.disp1.push_back(0.05 + 0.5 * 1.9 * t * t);
            record.disp2.push_back(0.0);
        }
    }
    // The derivation fills series the loader has sized.
    for (std::vector<double>* series : {&record.vel1, &record.vel2, &record.acc1, &record.acc2})
        series->assign(static_cast<std::size_t>(count), 0.0);
    return record;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    struct Shot {
        const char* file;
        ExperimentKind kind;
        int count;
    };
    const Shot shots[] = {{"panes-freefall.png", ExperimentKind::FreeFall, 400},
                          {"panes-pendulum.png", ExperimentKind::Pendulum, 1400},
                          {"panes-momentum.png", ExperimentKind::MomentumConservation, 600}};
    for (const Shot& shot : shots) {
        testing::FakePaneHost host;
        host.record = Synthetic(shot.kind, shot.count);
        DeriveKinematics(host.record, host.velocityRange, host.accelerRange);

        QWidget window;
        window.setFixedSize(834, 612);
        DistanceRichEdit distance(host, &window);
        VelocityRichEdit velocity(host, &window);
        AccelerRichEdit acceler(host, &window);
        distance.setGeometry(10, 10, 814, 294);
        velocity.setGeometry(10, 308, 405, 294);
        acceler.setGeometry(419, 308, 405, 294);
        distance.SetColours({Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)});
        velocity.SetColours({Rgb(255, 0, 0), Rgb(255, 255, 224), Rgb(0, 0, 128)});
        acceler.SetColours({Rgb(0, 128, 0), Rgb(240, 240, 240), Rgb(64, 0, 0)});
        distance.DrawGrid();
        const QString path = outDir + QLatin1Char('/') + QLatin1String(shot.file);
        if (!window.grab().save(path))
            qWarning("cannot write %s", qPrintable(path));
    }
    return 0;
}
