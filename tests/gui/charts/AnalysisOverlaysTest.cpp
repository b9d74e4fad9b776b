#include "AnalysisWindow.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/VelocityRichEdit.h"
#include "platform/Fonts.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <clocale>
#include <cmath>

using namespace quendral;
using namespace quendral::testing;

Q_DECLARE_METATYPE(quendral::AnalysisKind)

namespace {

constexpr int kPendulumSlot = 5;
constexpr int kFreeFallSlot = 9;
constexpr int kMomentumSlot = 13;
constexpr int kNewtonSlot = 17;

bool Finite(const ParabolaFit& fit)
{
    return !fit.failed && std::isfinite(fit.c0) && std::isfinite(fit.c1) && std::isfinite(fit.c2);
}

// The fields the analysis of `kind` leaves, finite and not the zeros the
// window starts with.
bool ResultsSetFor(AnalysisKind kind, const FitResults& r)
{
    switch (kind) {
    case AnalysisKind::LineFit:
        return !r.line.failed && std::isfinite(r.line.intercept) && std::isfinite(r.line.slope) &&
               r.line.slope != 0.0;
    case AnalysisKind::ParabolaFit:
    case AnalysisKind::Newton:
    case AnalysisKind::Energy:
        return Finite(r.parabola) && r.parabola.c2 != 0.0;
    case AnalysisKind::SineFit:
        return std::isfinite(r.sine.offset) && std::isfinite(r.sine.amplitude) &&
               std::isfinite(r.sine.phase) && r.sine.frequency > 0.0 &&
               std::isfinite(r.sine.frequency);
    case AnalysisKind::Momentum:
        return Finite(r.ball1Before) && Finite(r.ball1After) && Finite(r.ball2Before) &&
               Finite(r.ball2After) && std::isfinite(r.collisionTime) && r.collisionTime > 0.0;
    }
    return false;
}

bool SameSineAndCollision(const FitResults& a, const FitResults& b)
{
    const auto same = [](const ParabolaFit& x, const ParabolaFit& y) {
        return x.c0 == y.c0 && x.c1 == y.c1 && x.c2 == y.c2 && x.failed == y.failed;
    };
    return a.sine.offset == b.sine.offset && a.sine.amplitude == b.sine.amplitude &&
           a.sine.frequency == b.sine.frequency && a.sine.phase == b.sine.phase &&
           same(a.ball1Before, b.ball1Before) && same(a.ball1After, b.ball1After) &&
           same(a.ball2Before, b.ball2Before) && same(a.ball2After, b.ball2After) &&
           a.collisionTime1 == b.collisionTime1 && a.collisionTime2 == b.collisionTime2 &&
           a.collisionTime == b.collisionTime;
}

// The canvas a pane shows after a full redraw from the record.
QImage FreshCanvas(ChartPane* pane)
{
    pane->Redraw();
    return pane->canvas().copy();
}

QAction* ActionWithCommand(QMenu& menu, int command)
{
    for (QAction* action : menu.actions())
        if (ChartPane::CommandOf(action) == command)
            return action;
    return nullptr;
}

} // namespace

class AnalysisOverlaysTest : public QObject {
    Q_OBJECT

private slots:
    void f8OnEveryBundledSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<AnalysisKind>("kind");
        // Slot 0 is the uniform motion, 1 to 3 accelerated, decelerated and
        // "other"; then four slots each of pendulum, free fall, collision,
        // Newton and energy.
        const AnalysisKind byGroup[] = {AnalysisKind::ParabolaFit, AnalysisKind::SineFit,
                                        AnalysisKind::ParabolaFit, AnalysisKind::Momentum,
                                        AnalysisKind::Newton,      AnalysisKind::Energy};
        for (int slot = 0; slot < 24; ++slot) {
            const AnalysisKind kind = slot == 0 ? AnalysisKind::LineFit : byGroup[slot / 4];
            QTest::addRow("slot %d", slot) << slot << kind;
        }
    }

    void f8OnEveryBundledSlot()
    {
        QFETCH(int, slot);
        QFETCH(AnalysisKind, kind);
        AnalysisWindow window;
        QVERIFY(window.Show());
        window.LoadSlot(slot);
        QVERIFY(window.services().messages.empty());
        QCOMPARE(window->Record().sampleCount > 0, true);

        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        QTest::keyClick(window.get(), Qt::Key_F8);
        QCOMPARE(analyses.count(), 1);
        QCOMPARE(analyses.at(0).at(0).value<AnalysisKind>(), kind);
        QVERIFY(ResultsSetFor(kind, window->fitResults()));

        // Every analysis draws over all three panes; a redraw takes it away.
        for (ChartPane* pane : {static_cast<ChartPane*>(window->distancePane()),
                                static_cast<ChartPane*>(window->velocityPane()),
                                static_cast<ChartPane*>(window->accelerPane())}) {
            const QImage analysed = pane->canvas().copy();
            QVERIFY2(analysed != FreshCanvas(pane),
                     qPrintable(QString::number(int(pane->paneId()))));
        }
    }

    void overlayLastsUntilLoadOrResize()
    {
        AnalysisWindow window;
        QVERIFY(window.Show());
        window.LoadSlot(kNewtonSlot);
        QTest::keyClick(window.get(), Qt::Key_F8);
        AccelerRichEdit* acceler = window->accelerPane();
        const QImage diagram = acceler->canvas().copy();
        // The incline diagram spans the whole client width.
        QCOMPARE(acceler->chartGeometry().plotRect.left, 0);
        QCOMPARE(acceler->chartGeometry().plotRect.right, acceler->clientSize().width() - 1);

        // Exposure shows the canvas as it stands, inside the pane's border.
        acceler->repaint();
        QCOMPARE(acceler->canvas(), diagram);
        QCOMPARE(acceler->grab()
                     .toImage()
                     .copy(QRect(QPoint(1, 1), diagram.size()))
                     .convertToFormat(diagram.format()),
                 diagram);

        // A resize redraws from the record, with the pane's own plot.
        const QSize paneBefore = acceler->size();
        window->resize(window->width() - 40, window->height() - 30);
        QTRY_VERIFY(acceler->size() != paneBefore);
        acceler->repaint();
        QCOMPARE(acceler->chartGeometry().plotRect.left, 45);
        const QImage resized = acceler->canvas().copy();
        QCOMPARE(resized, FreshCanvas(acceler));

        // So does a load, on every pane.
        QTest::keyClick(window.get(), Qt::Key_F8);
        QVERIFY(acceler->canvas() != resized);
        window.LoadSlot(kNewtonSlot);
        for (ChartPane* pane :
             {static_cast<ChartPane*>(window->distancePane()),
              static_cast<ChartPane*>(window->velocityPane()), static_cast<ChartPane*>(acceler)}) {
            pane->repaint();
            const QImage shown = pane->canvas().copy();
            QCOMPARE(shown, FreshCanvas(pane));
        }
    }

    void momentumCommandOnAnotherKindChangesNothing()
    {
        AnalysisWindow window;
        QVERIFY(window.Show());
        window.LoadSlot(kPendulumSlot);
        QTest::keyClick(window.get(), Qt::Key_F8);
        const FitResults before = window->fitResults();
        const QImage distance = window->distancePane()->canvas().copy();
        const QImage velocity = window->velocityPane()->canvas().copy();
        const QImage acceler = window->accelerPane()->canvas().copy();

        window->RunAnalysis(AnalysisKind::Momentum);
        QVERIFY(SameSineAndCollision(before, window->fitResults()));
        QCOMPARE(window->distancePane()->canvas(), distance);
        QCOMPARE(window->velocityPane()->canvas(), velocity);
        QCOMPARE(window->accelerPane()->canvas(), acceler);
    }

    void enlargedAccelerPaneRunsItsAnalysis()
    {
        AnalysisWindow window;
        QVERIFY(window.Show());
        window.LoadSlot(kMomentumSlot);
        QTest::mouseDClick(window->accelerPane(), Qt::LeftButton, {}, QPoint(60, 60));
        QVERIFY(window->maximised()[PaneId::Acceler]);
        QVERIFY(WaitForPaint(*window->accelerPane()));

        std::unique_ptr<QMenu> menu = window->accelerPane()->CreateContextMenu();
        QAction* momentum = ActionWithCommand(*menu, AccelerMenu::kMomentum);
        QVERIFY(momentum && momentum->isEnabled());
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        momentum->trigger();
        QCOMPARE(analyses.count(), 1);
        QVERIFY(ResultsSetFor(AnalysisKind::Momentum, window->fitResults()));
        // The momentum chart keeps the narrower left margin of the analyses.
        QCOMPARE(window->accelerPane()->chartGeometry().plotRect.left, 35);
        const QImage chart = window->accelerPane()->canvas().copy();
        QVERIFY(chart != FreshCanvas(window->accelerPane()));
    }

    void sineWithoutPeriodShowsTheMeasurementAlone()
    {
        // A free fall crosses its centre level at most once: no period.
        AnalysisWindow window;
        QVERIFY(window.Show());
        window.LoadSlot(kPendulumSlot);
        QTest::keyClick(window.get(), Qt::Key_F8);
        const SineFit pendulum = window->fitResults().sine;
        window.LoadSlot(kFreeFallSlot);
        const QImage velocity = FreshCanvas(window->velocityPane());
        const QImage acceler = FreshCanvas(window->accelerPane());
        const QImage distance = FreshCanvas(window->distancePane());

        window->RunAnalysis(AnalysisKind::SineFit);
        QCOMPARE(window->fitResults().sine.frequency, pendulum.frequency);
        QCOMPARE(window->fitResults().sine.phase, pendulum.phase);
        QCOMPARE(window->velocityPane()->canvas(), velocity);
        QCOMPARE(window->accelerPane()->canvas(), acceler);
        // Only the notice is new over the displacement pane.
        QVERIFY(window->distancePane()->canvas() != distance);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();
    AnalysisOverlaysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AnalysisOverlaysTest.moc"
