// Exploring a recording in the main window: a range dragged with the mouse,
// the readout cursor, its keys and the tangent, as a user drives them.
#include "MainWindowFixture.h"
#include "core/analysis/LeastSquares.h"
#include "core/app/CommandTable.h"
#include "core/charts/AnalysisRun.h"
#include "core/charts/Contrast.h"
#include "core/charts/ExploreOverlay.h"
#include "core/charts/TimeWindow.h"
#include "gui/app/IconButton.h"
#include "gui/app/MorvaneDlg.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/VelocityRichEdit.h"
#include "gui/report/OutputDlg.h"
#include "platform/Fonts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <clocale>
#include <cmath>

using namespace quendral;
using namespace quendral::testing;

Q_DECLARE_METATYPE(quendral::AnalysisKind)

namespace {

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

// One notch of the wheel (120 eighths of a degree; < 0 towards the user)
// over a pane at a widget point.
void WheelAt(QWidget* pane, const QPoint& point, int notches)
{
    QWheelEvent wheel(QPointF(point), QPointF(pane->mapToGlobal(point)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(pane, &wheel);
}

// The widget column of time t in a pane showing `window`, from the pane's
// plot alone (not from what the pane believes it shows).
int ColumnIn(const ChartPane& pane, const TimeWindow& window, double t)
{
    const PaneGeometry& g = pane.chartGeometry();
    const double x = (t - window.start) * g.plotRect.width() / window.Width();
    return g.origin.x + static_cast<int>(x + 0.5) + kBorder;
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
        QVERIFY(m_fixture.Reset());
        m_fixture.FillStartupSlots("自由落体运动实验", "钢球", kSamples);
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
        window->Explore(RangeDrag{0.1, 0.2, true});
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
        // The tangent's colour as the pane's palette makes it.
        const QColor red = ToQColor(TangentColour(kTangentColour, distance->colours()));
        const int redBefore = PixelsOf(distance, red);
        QTest::keyClick(window.get(), Qt::Key_T);
        QVERIFY(window->Explored().tangent);
        // No cursor yet: the tangent stands at the middle sample.
        QCOMPARE(window->Explored().cursor.value_or(-1), kSamples / 2);
        QVERIFY(PixelsOf(distance, red) > redBefore + 20);

        std::unique_ptr<QMenu> menu = distance->CreateShownMenu();
        QAction* item = nullptr;
        for (QAction* action : menu->actions())
            if (ChartPane::CommandOf(action) == ExploreMenu::kTangent)
                item = action;
        QVERIFY(item && item->isChecked());
        item->trigger();
        QVERIFY(!window->Explored().tangent);
        QCOMPARE(PixelsOf(distance, red), redBefore);
    }

    // The keys of exploring act without Ctrl, Alt or Meta (Shift and the
    // keypad do not matter); with Ctrl held '=', '+', '-' and '0' scale the
    // window instead; F8 and Esc are taken whatever is held, Esc clearing
    // the range only when pressed alone.
    void keysHeedTheirModifiers()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        QWidget* pane = window->velocityPane();
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(pane, key, modifiers);
        };

        press(Qt::Key_T, Qt::ControlModifier);
        press(Qt::Key_T, Qt::AltModifier);
        press(Qt::Key_T, Qt::MetaModifier);
        QVERIFY(!window->Explored().tangent);
        press(Qt::Key_T, Qt::ShiftModifier);
        QVERIFY(window->Explored().tangent);
        press(Qt::Key_Right, Qt::MetaModifier);
        QCOMPARE(window->Explored().cursor.value_or(-1), kSamples / 2);
        press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(window->Explored().cursor.value_or(-1), kSamples / 2 + 1);

        press(Qt::Key_Equal, Qt::AltModifier);
        QVERIFY(!window->Explored().zoom.has_value());
        QCOMPARE(window->viewScale().percent, 100);
        press(Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(window->Explored().zoom.has_value());
        press(Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(window->Explored().zoom.has_value());
        press(Qt::Key_Home, Qt::NoModifier);
        QVERIFY(!window->Explored().zoom.has_value());
        press(Qt::Key_Equal, Qt::NoModifier);
        QVERIFY(window->Explored().zoom.has_value());
        press(Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(!window->Explored().zoom.has_value());

        press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->viewScale().percent, 125);
        QVERIFY(!window->Explored().zoom.has_value());
        press(Qt::Key_0, Qt::NoModifier);
        QCOMPARE(window->viewScale().percent, 125);
        press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(window->viewScale().percent, 100);
        press(Qt::Key_Equal, Qt::NoModifier);
        press(Qt::Key_Equal, Qt::NoModifier);
        press(Qt::Key_Minus, Qt::ShiftModifier);
        const double last = LastSampleTime(window->Record());
        QVERIFY(std::abs(window->Explored().zoom->Width() - last / 1.25) < 1e-12);
        QCOMPARE(window->viewScale().percent, 100);

        // Zooming drew the start-up analysis again; from here on only fits count.
        press(Qt::Key_Home, Qt::NoModifier);
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        press(Qt::Key_F8, Qt::ControlModifier);
        QCOMPARE(analyses.count(), 1);
        window->Explore(RangeDrag{0.1, 0.2, true});
        QCOMPARE(analyses.count(), 2);
        press(Qt::Key_Escape, Qt::ControlModifier);
        QVERIFY(window->fitRange().has_value());
        QVERIFY(window->isVisible());
        press(Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(!window->fitRange().has_value());
        QCOMPARE(analyses.count(), 3);
    }

    void wheelDragAndKeysZoomTheThreePanes()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        const double last = LastSampleTime(window->Record());
        ChartPane* distance = window->distancePane();
        ChartPane* velocity = window->velocityPane();
        const std::array<ChartPane*, 3> panes = {distance, velocity, window->accelerPane()};

        // One notch up over the velocity pane zooms in about the time under
        // the pointer: it keeps its column.
        const QPoint at = PointAt(*velocity, 0.2);
        const double anchor = velocity->TimeAt(at);
        WheelAt(velocity, at, 1);
        QVERIFY(window->Explored().zoom.has_value());
        TimeWindow shown = *window->Explored().zoom;
        QVERIFY(std::abs(shown.Width() - last / 1.25) < 1e-12);
        QVERIFY(std::abs(velocity->TimeAt(at) - anchor) < shown.Width() / 200);

        // Plus zooms in again about the cursor (sample 20 under the
        // pointer). Stepped to sample 25, its line stands where the window
        // puts 0.25 s in every pane, no longer where the whole recording did.
        HoverAt(distance, QPoint(ColumnIn(*distance, shown, 0.2012), 100));
        QCOMPARE(window->Explored().cursor.value_or(-1), 20);
        QTest::keyClick(window.get(), Qt::Key_Plus);
        shown = *window->Explored().zoom;
        QVERIFY(std::abs(shown.Width() - last / 1.5625) < 1e-12);
        QVERIFY(shown.start <= 0.2 && 0.2 <= shown.end);
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(window.get(), Qt::Key_Right);
        QCOMPARE(window->Explored().cursor.value_or(-1), 25);
        const QColor cursor = ToQColor(kCursorColour);
        for (ChartPane* pane : panes) {
            const int x = ColumnIn(*pane, shown, 0.25);
            const int unzoomed = ColumnIn(*pane, WholeWindow(last), 0.25);
            QVERIFY(std::abs(x - unzoomed) > 3);
            QVERIFY2(PixelsInColumn(pane, x, cursor) > pane->chartGeometry().plotRect.height() / 2,
                     qPrintable(QString::number(static_cast<int>(pane->paneId()))));
            QCOMPARE(PixelsInColumn(pane, unzoomed, cursor), 0);
        }

        // The range shade follows the window: inside 0.15 s it changes the
        // pane, outside it (0.25 s) nothing. No refit while the drag lasts,
        // so only the shade differs.
        window->Explore(ExploreAction::ClearRange);
        const QImage before = velocity->grab().toImage();
        window->Explore(RangeDrag{0.1, 0.2, false});
        const QImage after = velocity->grab().toImage();
        const PaneGeometry& g = velocity->chartGeometry();
        const int row = (g.plotRect.top + g.plotRect.bottom) / 2 + kBorder;
        QVERIFY(after.pixelColor(ColumnIn(*velocity, shown, 0.15), row + 20) !=
                before.pixelColor(ColumnIn(*velocity, shown, 0.15), row + 20));
        const int outside = ColumnIn(*velocity, shown, 0.25);
        for (int y = g.plotRect.top + 2; y < g.plotRect.bottom; ++y)
            QCOMPARE(after.pixelColor(outside, y), before.pixelColor(outside, y));
        window->Explore(RangeDrag{0.1, 0.2, true});

        // A middle drag 40 pixels to the left shows later times, by the
        // window's width over the plot's, and the time axis labels follow.
        const QPoint from = PointAt(*distance, 0.2);
        const int plotWidth = distance->chartGeometry().plotRect.width();
        QTest::mousePress(distance, Qt::MiddleButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from - QPoint(40, 0)),
                         QPointF(distance->mapToGlobal(from - QPoint(40, 0))), Qt::NoButton,
                         Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(distance, &move);
        QTest::mouseRelease(distance, Qt::MiddleButton, {}, from - QPoint(40, 0));
        const TimeWindow panned = *window->Explored().zoom;
        QVERIFY(std::abs(panned.Width() - shown.Width()) < 1e-12);
        QVERIFY(std::abs(panned.start - (shown.start + 40 * shown.Width() / plotWidth)) < 1e-12);
        QVERIFY(window->Explored().range.has_value());

        // Minus widens it about the cursor, Home shows the whole recording.
        QTest::keyClick(window.get(), Qt::Key_Minus);
        QVERIFY(std::abs(window->Explored().zoom->Width() - last / 1.25) < 1e-12);
        QTest::keyClick(window.get(), Qt::Key_Home);
        QVERIFY(!window->Explored().zoom.has_value());
        QCOMPARE(PointAt(*distance, 0.2).x(), ColumnIn(*distance, WholeWindow(last), 0.2));
    }

    void zoomMenuAndANewRecordingShowTheWholeTime()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        DistanceRichEdit* distance = window->distancePane();
        // Runs the pane menu's item of `command`; false when it is disabled.
        const auto item = [&](int command) {
            std::unique_ptr<QMenu> menu = distance->CreateShownMenu();
            for (QAction* action : menu->actions())
                if (ChartPane::CommandOf(action) == command && action->isEnabled()) {
                    action->trigger();
                    return true;
                }
            return false;
        };
        // Nothing to widen or reset before a zoom.
        QVERIFY(!item(ExploreMenu::kZoomOut));
        QVERIFY(!item(ExploreMenu::kZoomWhole));
        QVERIFY(item(ExploreMenu::kZoomIn));
        QVERIFY(window->Explored().zoom.has_value());
        QVERIFY(item(ExploreMenu::kZoomWhole));
        QVERIFY(!window->Explored().zoom.has_value());

        QTest::keyClick(window.get(), Qt::Key_Plus);
        QVERIFY(window->Explored().zoom.has_value());
        const std::filesystem::path other = Dir() / "other.txt";
        WriteStoredFile(other, DataFileText("匀加速直线运动实验", "钢球", 30));
        QVERIFY(window->LoadFileAndShow(other, window.get()));
        QVERIFY(!window->Explored().zoom.has_value());
    }

    // A range on the pendulum too short to measure a period: every fit the
    // whole record drew goes from the three panes, and the result dialog
    // shows empty cells and the notice instead of "nan".
    void aFailedRangeFitClearsTheEarlierFit()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        const std::filesystem::path pendulum = Dir() / "pendulum.txt";
        WriteStoredFile(pendulum, DataFileText("单摆运动实验", "钢球", 400, "数据文件:pendulum.txt",
                                               [](double t) {
                                                   return 0.7 + 0.09 * std::sin(6.2831853 * t + 1);
                                               }));
        QVERIFY(window->LoadFileAndShow(pendulum, window.get()));
        const std::array<ChartPane*, 3> panes = {window->distancePane(), window->velocityPane(),
                                                 window->accelerPane()};
        // Each pane's chart as a redraw from the record alone gives it.
        const auto chartAlone = [](ChartPane* pane) {
            const QImage drawn = pane->canvas().copy();
            pane->Redraw();
            const QImage alone = pane->canvas().copy();
            return std::pair{drawn, alone};
        };
        // The lowest row inside the displacement plot where an analysis
        // changed it. (Around the plot it draws the labels over themselves,
        // which darkens their smoothed edges.)
        const auto lowestChange = [&](ChartPane* pane) {
            const Rect plot = pane->chartGeometry().plotRect;
            const auto [drawn, alone] = chartAlone(pane);
            for (int y = plot.bottom - 1; y > plot.top; --y)
                for (int x = plot.left + 1; x < plot.right; ++x)
                    if (drawn.pixel(x, y) != alone.pixel(x, y))
                        return y;
            return -1;
        };
        // Below the equation and the range's line only fitted curves and
        // construction lines change the chart.
        const int textBottom = window->distancePane()->chartGeometry().plotRect.top +
                               kRangeLineTop + 2 * kEquationTop + 16;

        QTest::keyClick(window.get(), Qt::Key_F8);
        for (ChartPane* pane : panes)
            QVERIFY(!pane->fittedCurve().empty());
        for (ChartPane* pane : {panes[1], panes[2]}) {
            const auto [drawn, alone] = chartAlone(pane);
            QVERIFY(drawn != alone);
        }
        QTest::keyClick(window.get(), Qt::Key_F8);
        QVERIFY(lowestChange(panes[0]) > textBottom);
        // chartAlone() wiped the fit: it is drawn again before the range.
        QTest::keyClick(window.get(), Qt::Key_F8);

        window->Explore(RangeDrag{1.0, 1.3, true});
        QVERIFY(window->fitRange().has_value());
        for (ChartPane* pane : panes)
            QVERIFY2(pane->fittedCurve().empty(),
                     qPrintable(QString::number(static_cast<int>(pane->paneId()))));
        const int changed = lowestChange(panes[0]);
        QVERIFY(changed >= 0);
        QVERIFY2(changed <= textBottom, qPrintable(QString::number(changed)));
        for (ChartPane* pane : {panes[1], panes[2]}) {
            const auto [drawn, alone] = chartAlone(pane);
            QVERIFY2(drawn == alone, qPrintable(QString::number(static_cast<int>(pane->paneId()))));
        }

        QStringList cells;
        QStringList fitted;
        QStringList boxes;
        QString quality;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<OutputDlg*>(modal);
            if (!dialog)
                return;
            dialog->FillList();
            const QAbstractItemModel* model =
                dialog->findChild<QTableView*>(QStringLiteral("resultList"))->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QString text = model->index(row, column).data().toString();
                    (column >= 3 ? fitted : cells).append(text);
                }
            for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                boxes.append(edit->text());
            for (const QPlainTextEdit* edit : dialog->findChildren<QPlainTextEdit*>())
                boxes.append(edit->toPlainText());
            quality =
                dialog->findChild<QPlainTextEdit*>(QStringLiteral("fitQuality"))->toPlainText();
            dialog->reject();
        });
        window->OpenResultOutput();
        // Number, time and measured displacement of each of the 400 rows;
        // the fitted columns empty.
        QCOMPARE(cells.size(), 400 * 3);
        QCOMPARE(fitted.size(), 400 * 3);
        for (const QString& cell : cells)
            QVERIFY2(!cell.isEmpty() && !cell.contains(QStringLiteral("nan")), qPrintable(cell));
        for (const QString& cell : fitted)
            QVERIFY2(cell.isEmpty(), qPrintable(cell));
        QVERIFY(!boxes.isEmpty());
        for (const QString& box : boxes)
            QVERIFY2(!box.contains(QStringLiteral("nan")), qPrintable(box));
        QVERIFY2(quality.contains(QStringLiteral("无法测出周期")), qPrintable(quality));
        QVERIFY2(quality.contains(QStringLiteral("拟合区间")), qPrintable(quality));
    }

    // After F8 each pane keeps the fitted curve it shows, for the cursor to
    // read beside the measurement, until its chart is drawn again.
    void panesKeepTheFitTheyShowForTheCursor()
    {
        auto window = ShowWindow();
        QVERIFY(window);
        QTest::keyClick(window.get(), Qt::Key_F8);
        const ParabolaFit& fit = window->fitResults().parabola;
        const std::size_t sample = 20;
        const double t = window->Record().time[sample];
        QCOMPARE(window->accelerPane()->fittedCurve().At(t), 2 * fit.c2);
        QCOMPARE(window->velocityPane()->fittedCurve().At(t), FittedVelocity(fit, t));
        QCOMPARE(window->distancePane()->fittedCurve().At(t), FittedDisplacement(fit, t));
        const std::string readout =
            CursorReadout(window->Record(), PaneId::Acceler, static_cast<int>(sample),
                          window->accelerPane()->fittedCurve());
        QVERIFY2(readout.find(" 测量:") != std::string::npos &&
                     readout.find(" 拟合:") != std::string::npos,
                 readout.c_str());

        // A redraw from the record (here a change of size) shows no fit.
        window->resize(window->width() - 40, window->height());
        WaitForPaint(*window->accelerPane());
        QVERIFY(window->accelerPane()->fittedCurve().empty());
    }

private:
    std::filesystem::path Dir() const { return m_fixture.Dir(); }

    // The window once its start-up analysis has run; nothing if it did not.
    std::unique_ptr<MorvaneDlg> ShowWindow()
    {
        auto window = m_fixture.ShowWindow();
        return MainWindowFixture::StartupDone(*window) ? std::move(window) : nullptr;
    }

    MainWindowFixture m_fixture;
};

QUENDRAL_WINDOW_TEST_MAIN(ExploreTest)

#include "ExploreTest.moc"
