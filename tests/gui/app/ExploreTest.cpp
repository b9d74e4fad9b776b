// Exploring a recording in the main window: a range dragged with the mouse,
// the readout cursor, its keys and the tangent, as a user drives them.
#include "DataFixture.h"
#include "MemoryProfile.h"
#include "RecordingServices.h"
#include "analysis/LeastSquares.h"
#include "app/IconButton.h"
#include "app/MorvaneDlg.h"
#include "charts/AccelerRichEdit.h"
#include "charts/DistanceRichEdit.h"
#include "charts/ExploreOverlay.h"
#include "charts/VelocityRichEdit.h"
#include "platform/Fonts.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>

using namespace quendral;
using namespace quendral::testing;

Q_DECLARE_METATYPE(quendral::AnalysisKind)

namespace {

constexpr int kStartupSlots = 23;
constexpr int kStartupTimeoutMs = 5000;
constexpr int kSamples = 40;
// The pane's border: a chart x is one less than the widget's.
constexpr int kBorder = 1;

// The widget point of time t, halfway down the pane's plot.
QPoint PointAt(const ChartPane& pane, double t)
{
    const PaneGeometry& g = pane.chartGeometry();
    const double last = LastSampleTime(static_cast<const MorvaneDlg*>(pane.window())->Record());
    const int x = *TimeToPaneX(g, last, t);
    return QPoint(x + kBorder, (g.plotRect.top + g.plotRect.bottom) / 2 + kBorder);
}

// The pointer moved over a pane with no button held. (QTest moves the
// system cursor for that, which the offscreen platform does not report.)
void HoverAt(QWidget* pane, const QPoint& point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(pane->mapToGlobal(point)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &move);
}

// Pixels of `colour` in column x of the pane as it is shown.
int PixelsInColumn(QWidget* pane, int x, const QColor& colour)
{
    const QImage shot = pane->grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        count += shot.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

int PixelsOf(QWidget* pane, const QColor& colour)
{
    const QImage shot = pane->grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += shot.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

QColor ToQColor(Colour colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace

class ExploreTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_services = RecordingServices{};
        m_profile = MemoryProfile{};
        for (int slot = 0; slot < kStartupSlots; ++slot)
            WriteDataFile(Dir(), slot, DataFileText("自由落体运动实验", "钢球", kSamples));
    }

    void dragSetsTheRangeShadesItAndRefits()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        ChartPane* pane = window->velocityPane();
        const QPoint from = PointAt(*pane, 0.105);
        const QPoint to = PointAt(*pane, 0.295);
        const QImage before = window->distancePane()->grab().toImage();

        QTest::mousePress(pane, Qt::LeftButton, {}, from);
        QTest::mouseMove(pane, (from + to) / 2);
        QTest::mouseMove(pane, to);
        // While the button is down the range shows but nothing is refitted.
        QVERIFY(window->Explored().range.has_value());
        QCOMPARE(analyses.count(), 0);
        QTest::mouseRelease(pane, Qt::LeftButton, {}, to);

        const std::optional<FitRange> range = window->fitRange();
        QVERIFY(range.has_value());
        QVERIFY(std::abs(range->t1 - 0.105) < 0.003 && std::abs(range->t2 - 0.295) < 0.003);
        QCOMPARE(analyses.count(), 1);
        // The fit took samples 11 … 29 (0.11 s … 0.29 s) alone.
        const ExperimentRecord& record = window->Record();
        const ParabolaFit expected =
            FitParabola(record.disp1.data() + 11, record.time.data() + 11, 19);
        QCOMPARE(window->fitResults().parabola.c2, expected.c2);

        // Shaded across every pane inside the range, and nowhere outside it.
        const QImage after = window->distancePane()->grab().toImage();
        const QPoint inside = PointAt(*window->distancePane(), 0.2);
        const QPoint beyond = PointAt(*window->distancePane(), 0.35);
        QVERIFY(after.pixelColor(inside.x(), inside.y() + 40) !=
                before.pixelColor(inside.x(), inside.y() + 40));
        QCOMPARE(after.pixelColor(beyond.x(), beyond.y() + 40),
                 before.pixelColor(beyond.x(), beyond.y() + 40));

        // Esc clears it and fits every sample again; the window stays open.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->fitRange().has_value());
        QVERIFY(window->isVisible());
        QCOMPARE(analyses.count(), 2);
        QCOMPARE(window->fitResults().parabola.c2, FitParabola(record).c2);
    }

    void clickAndDoubleClickSetNoRange()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        ChartPane* pane = window->distancePane();
        QTest::mouseClick(pane, Qt::LeftButton, {}, PointAt(*pane, 0.2));
        QVERIFY(!window->Explored().range.has_value());
        QTest::mouseDClick(pane, Qt::LeftButton, {}, PointAt(*pane, 0.2));
        QVERIFY(!window->Explored().range.has_value());
        QVERIFY(window->maximised()[PaneId::Distance]);
    }

    void aNewRecordingClearsTheRange()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        window->DragRange(0.1, 0.2, true);
        QVERIFY(window->fitRange().has_value());
        const std::filesystem::path other = Dir() / "other.txt";
        WriteStoredFile(other, DataFileText("匀加速直线运动实验", "钢球", 30));
        QVERIFY(window->LoadFileAndShow(other, window.get()));
        QVERIFY(!window->fitRange().has_value());
        QVERIFY(!window->Explored().cursor.has_value());
    }

    void cursorFollowsThePointerAcrossThePanesAndSteps()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        ChartPane* distance = window->distancePane();
        HoverAt(distance, PointAt(*distance, 0.201));
        QCOMPARE(window->Explored().cursor.value_or(-1), 20);

        // The line at the sample's time in all three panes.
        const QColor cursor = ToQColor(kCursorColour);
        for (ChartPane* pane : {distance, static_cast<ChartPane*>(window->velocityPane()),
                                static_cast<ChartPane*>(window->accelerPane())}) {
            const int x = PointAt(*pane, 0.2).x();
            QVERIFY2(PixelsInColumn(pane, x, cursor) > pane->chartGeometry().plotRect.height() / 2,
                     qPrintable(QString::number(static_cast<int>(pane->paneId()))));
            QCOMPARE(PixelsInColumn(pane, PointAt(*pane, 0.3).x(), cursor), 0);
        }

        QTest::keyClick(window.get(), Qt::Key_Right);
        QTest::keyClick(window.get(), Qt::Key_Right);
        QCOMPARE(window->Explored().cursor.value_or(-1), 22);
        QTest::keyClick(window.get(), Qt::Key_Left);
        QCOMPARE(window->Explored().cursor.value_or(-1), 21);
        QVERIFY(PixelsInColumn(distance, PointAt(*distance, 0.21).x(), cursor) > 0);
        QCOMPARE(PixelsInColumn(distance, PointAt(*distance, 0.2).x(), cursor), 0);
    }

    void tangentByKeyAndMenu()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        DistanceRichEdit* distance = window->distancePane();
        const QColor red(220, 0, 0);
        const int redBefore = PixelsOf(distance, red);
        QTest::keyClick(window.get(), Qt::Key_T);
        QVERIFY(window->Explored().tangent);
        // No cursor yet: the tangent stands at the middle sample.
        QCOMPARE(window->Explored().cursor.value_or(-1), kSamples / 2);
        QVERIFY(PixelsOf(distance, red) > redBefore + 20);

        std::unique_ptr<QMenu> menu = distance->CreateShownMenu();
        QAction* item = nullptr;
        for (QAction* action : menu->actions())
            if (ChartPane::CommandOf(action) == ChartPane::kTangentCommand)
                item = action;
        QVERIFY(item && item->isChecked());
        item->trigger();
        QVERIFY(!window->Explored().tangent);
        QCOMPARE(PixelsOf(distance, red), redBefore);
    }

private:
    std::filesystem::path Dir() const { return m_dir->path().toStdString(); }

    std::unique_ptr<MorvaneDlg> ShowWindow()
    {
        auto window = std::make_unique<MorvaneDlg>(
            MorvaneDlg::Environment{m_services, m_profile, Dir(), QString()});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return window;
        // The start-up analysis ends by moving the focus to "退出".
        const bool started = QTest::qWaitFor(
            [&] { return window->focusWidget() == window->button(1009); }, kStartupTimeoutMs);
        return started ? std::move(window) : nullptr;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingServices m_services;
    MemoryProfile m_profile;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();
    ExploreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ExploreTest.moc"
