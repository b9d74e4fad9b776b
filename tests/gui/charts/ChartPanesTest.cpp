#include "FakePaneHost.h"
#include "core/charts/PanePaint.h"
#include "core/data/ExperimentKind.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/PaneCanvas.h"
#include "gui/charts/VelocityRichEdit.h"
#include "platform/QtSurface.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace quendral;
using quendral::testing::FakePaneHost;

Q_DECLARE_METATYPE(quendral::PaneId)

namespace {

constexpr PaneColours kColours{Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0)};
constexpr QRgb kGridRgb = qRgb(150, 0, 0);

ExperimentRecord MakeRecord(const char* name, int count)
{
    ExperimentRecord record;
    record.experimentName = GbkText::FromUtf8(name);
    record.sampleCount = count;
    record.halfCount = count / 2;
    for (int i = 0; i < count; ++i) {
        const double t = 0.01 * i;
        record.time.push_back(t);
        record.disp1.push_back(0.1 + 4.9 * t * t);
        record.disp2.push_back(0.0);
        record.vel1.push_back(9.8 * t);
        record.vel2.push_back(0.0);
        record.acc1.push_back(9.8);
        record.acc2.push_back(0.0);
    }
    return record;
}

std::unique_ptr<ChartPane> MakePane(PaneId pane, PaneHost& host)
{
    switch (pane) {
    case PaneId::Distance:
        return std::make_unique<DistanceRichEdit>(host, nullptr);
    case PaneId::Velocity:
        return std::make_unique<VelocityRichEdit>(host, nullptr);
    case PaneId::Acceler:
        return std::make_unique<AccelerRichEdit>(host, nullptr);
    }
    return nullptr;
}

// How many pixels of `rgb` a run along a row (or a column) of `image` holds
// between `from` and `to` (device pixels, `to` excluded).
int RunOf(const QImage& image, QRgb rgb, bool alongColumn, int at, int from, int to)
{
    int count = 0;
    for (int i = from; i < to; ++i)
        if ((alongColumn ? image.pixel(at, i) : image.pixel(i, at)) == rgb)
            ++count;
    return count;
}

// The menu as a list: item texts, "-" for separators.
QStringList Items(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

QStringList EnabledItems(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled())
            items << action->text();
    return items;
}

QAction* ActionFor(const QMenu& menu, int command)
{
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && ChartPane::CommandOf(action) == command)
            return action;
    return nullptr;
}

// The items the shown menu adds after the context menu's: caption, command,
// "on" or "off", and for a checkable item "[x]" or "[ ]"; "-" for separators.
QStringList ExploreItems(ChartPane& pane)
{
    const qsizetype first = pane.CreateContextMenu()->actions().size();
    const std::unique_ptr<QMenu> menu = pane.CreateShownMenu();
    QStringList items;
    for (const QAction* action : menu->actions().mid(first)) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
            continue;
        }
        QString item = action->text() + QLatin1Char(' ') +
                       QString::number(ChartPane::CommandOf(action)) +
                       (action->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        if (action->isCheckable())
            item += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        items << item;
    }
    return items;
}

int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

class ChartPanesTest : public QObject {
    Q_OBJECT

private slots:
    void doubleClickTogglesThePanesEnlargedFlag_data();
    void doubleClickTogglesThePanesEnlargedFlag();
    void distanceMenuOffersTheSuitedAnalysis_data();
    void distanceMenuOffersTheSuitedAnalysis();
    void velocityMenuDependsOnEnlargement();
    void accelerMenuOffersTheSuitedAnalysisWhenEnlarged_data();
    void accelerMenuOffersTheSuitedAnalysisWhenEnlarged();
    void menuCommandsReachTheHost();
    void shownMenuEndsWithTheItemsOfExploring_data();
    void shownMenuEndsWithTheItemsOfExploring();
    void itemsOfExploringReachTheHost();
    void colourCommandRedrawsOnOkOnly_data();
    void colourCommandRedrawsOnOkOnly();
    void canvasShowsTheChartFromTheRecord();
    void canvasHoldsOnlyWhatTheWindowShows();
    void overlaysLastUntilTheNextRedraw();
    void paneShownAgainByTheLayoutIsRedrawn();
    void paneIsPaintedOncePerChangeAndNotForFocus();
    void chartIsDrawnInDevicePixels_data();
    void chartIsDrawnInDevicePixels();
    void viewScaleEnlargesTheChartNotItsLayout();
    void wholeCanvasIsPaintedAtEveryScale();
};

void ChartPanesTest::doubleClickTogglesThePanesEnlargedFlag_data()
{
    QTest::addColumn<PaneId>("pane");
    QTest::newRow("displacement") << PaneId::Distance;
    QTest::newRow("velocity") << PaneId::Velocity;
    QTest::newRow("acceleration") << PaneId::Acceler;
}

void ChartPanesTest::doubleClickTogglesThePanesEnlargedFlag()
{
    QFETCH(PaneId, pane);
    FakePaneHost host;
    host.maximised = {true, true, true};
    host.maximised[FakePaneHost::Index(pane)] = false;
    std::unique_ptr<ChartPane> widget = MakePane(pane, host);
    widget->resize(300, 200);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

    QTest::mouseDClick(widget.get(), Qt::LeftButton);
    QCOMPARE(host.toggles, std::vector<PaneId>{pane});
    std::vector<bool> enlarged = {false, false, false};
    enlarged[FakePaneHost::Index(pane)] = true;
    QCOMPARE(host.maximised, enlarged);

    QTest::mouseDClick(widget.get(), Qt::LeftButton);
    QCOMPARE(host.toggles.size(), std::size_t{2});
    QCOMPARE(host.maximised, (std::vector<bool>{false, false, false}));
}

void ChartPanesTest::distanceMenuOffersTheSuitedAnalysis_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QStringList>("enabled");

    const QStringList always = {QStringLiteral("选择颜色")};
    const QStringList withData = {QStringLiteral("选择颜色"), QStringLiteral("显示坐标线"),
                                  QStringLiteral("显示保存数据")};
    QTest::newRow("uniform") << "匀速直线运动实验" << 20 << withData + QStringList{"直线拟合(F8)"};
    QTest::newRow("accelerated") << "匀加速直线运动实验" << 20
                                 << withData + QStringList{"抛物线拟合(F8)"};
    QTest::newRow("other") << "其他实验" << 20 << withData + QStringList{"抛物线拟合(F8)"};
    QTest::newRow("pendulum") << "单摆运动实验" << 20 << withData + QStringList{"正弦拟合(F8)"};
    QTest::newRow("momentum") << "动量守恒定律实验" << 20
                              << withData + QStringList{"动量守恒计算(F8)"};
    QTest::newRow("newton") << "牛顿第二定律实验" << 20
                            << withData + QStringList{"牛顿第二定律(F8)"};
    QTest::newRow("energy") << "能量守恒定律实验" << 20
                            << withData + QStringList{"能量守恒定律(F8)"};
    QTest::newRow("unknown name") << "未知实验" << 20 << withData;
    QTest::newRow("nothing loaded") << "" << 0 << always;
    // The analysis follows the name alone, as the other items follow the count.
    QTest::newRow("name without samples")
        << "单摆运动实验" << 0 << always + QStringList{"正弦拟合(F8)"};
}

void ChartPanesTest::distanceMenuOffersTheSuitedAnalysis()
{
    QFETCH(QString, name);
    QFETCH(int, samples);
    QFETCH(QStringList, enabled);
    FakePaneHost host;
    host.record = MakeRecord(name.toUtf8().constData(), samples);
    DistanceRichEdit pane(host, nullptr);

    const std::unique_ptr<QMenu> menu = pane.CreateContextMenu();
    QCOMPARE(Items(*menu),
             (QStringList{"-", "选择颜色", "显示坐标线", "-", "显示保存数据", "-", "直线拟合(F8)",
                          "抛物线拟合(F8)", "正弦拟合(F8)", "动量守恒计算(F8)", "牛顿第二定律(F8)",
                          "能量守恒定律(F8)", "-"}));
    QCOMPARE(EnabledItems(*menu), enabled);
}

void ChartPanesTest::velocityMenuDependsOnEnlargement()
{
    FakePaneHost host;
    VelocityRichEdit pane(host, nullptr);

    // Nothing loaded: the grid is greyed.
    std::unique_ptr<QMenu> menu = pane.CreateContextMenu();
    QCOMPARE(Items(*menu), (QStringList{"-", "选择颜色", "显示坐标线", "-"}));
    QCOMPARE(EnabledItems(*menu), QStringList{"选择颜色"});

    host.record = MakeRecord("自由落体运动实验", 20);
    menu = pane.CreateContextMenu();
    QCOMPARE(EnabledItems(*menu), (QStringList{"选择颜色", "显示坐标线"}));

    // Enlarged: the single analysis item, never greyed, even with nothing loaded.
    host.maximised = {false, true, false};
    host.record = ExperimentRecord{};
    menu = pane.CreateContextMenu();
    QCOMPARE(Items(*menu), (QStringList{"-", "拟合曲线(F8)", "-"}));
    QCOMPARE(EnabledItems(*menu), QStringList{"拟合曲线(F8)"});
    QCOMPARE(ChartPane::CommandOf(menu->actions().at(1)), VelocityMenu::kAnalysis);
}

void ChartPanesTest::accelerMenuOffersTheSuitedAnalysisWhenEnlarged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("uniform") << "匀速直线运动实验" << 20 << QStringList{"直线拟合(F8)"};
    QTest::newRow("free fall") << "自由落体运动实验" << 20 << QStringList{"抛物线拟合(F8)"};
    QTest::newRow("pendulum") << "单摆运动实验" << 20 << QStringList{"正弦拟合(F8)"};
    QTest::newRow("momentum") << "动量守恒定律实验" << 20 << QStringList{"动量守恒定律(F8)"};
    QTest::newRow("newton") << "牛顿第二定律实验" << 20 << QStringList{"牛顿第二定律(F8)"};
    QTest::newRow("energy") << "能量守恒定律实验" << 20 << QStringList{"能量守恒定律(F8)"};
    QTest::newRow("unknown name") << "未知实验" << 20 << QStringList{"抛物线拟合(F8)"};
    QTest::newRow("nothing loaded") << "" << 0 << QStringList{};
    QTest::newRow("pendulum without samples") << "单摆运动实验" << 0 << QStringList{};
}

void ChartPanesTest::accelerMenuOffersTheSuitedAnalysisWhenEnlarged()
{
    QFETCH(QString, name);
    QFETCH(int, samples);
    QFETCH(QStringList, enabled);
    FakePaneHost host;
    host.record = MakeRecord(name.toUtf8().constData(), samples);
    host.maximised = {false, false, true};
    AccelerRichEdit pane(host, nullptr);

    const std::unique_ptr<QMenu> menu = pane.CreateContextMenu();
    QCOMPARE(Items(*menu),
             (QStringList{"-", "直线拟合(F8)", "抛物线拟合(F8)", "正弦拟合(F8)", "动量守恒定律(F8)",
                          "牛顿第二定律(F8)", "能量守恒定律(F8)", "-"}));
    QCOMPARE(EnabledItems(*menu), enabled);

    // Not enlarged: colours and grid, the grid greyed without samples.
    host.maximised = {false, false, false};
    const std::unique_ptr<QMenu> small = pane.CreateContextMenu();
    QCOMPARE(Items(*small), (QStringList{"-", "选择颜色", "显示坐标线", "-"}));
    QCOMPARE(ActionFor(*small, AccelerMenu::kGrid)->isEnabled(), samples > 0);
}

void ChartPanesTest::menuCommandsReachTheHost()
{
    FakePaneHost host;
    host.record = MakeRecord("单摆运动实验", 20);
    DistanceRichEdit distance(host, nullptr);
    VelocityRichEdit velocity(host, nullptr);
    AccelerRichEdit acceler(host, nullptr);

    ActionFor(*distance.CreateContextMenu(), DistanceMenu::kSineFit)->trigger();
    ActionFor(*distance.CreateContextMenu(), DistanceMenu::kRawData)->trigger();
    QCOMPARE(host.analyses, std::vector<AnalysisKind>{AnalysisKind::SineFit});
    QCOMPARE(host.rawDataOpened, 1);

    host.maximised = {false, true, false};
    ActionFor(*velocity.CreateContextMenu(), VelocityMenu::kAnalysis)->trigger();
    host.maximised = {false, false, true};
    host.record = MakeRecord("动量守恒定律实验", 20);
    ActionFor(*acceler.CreateContextMenu(), AccelerMenu::kMomentum)->trigger();
    QCOMPARE(host.analyses, (std::vector<AnalysisKind>{AnalysisKind::SineFit, AnalysisKind::SineFit,
                                                       AnalysisKind::Momentum}));

    // With no experiment the enlarged velocity pane's command finds nothing to run.
    host.maximised = {false, true, false};
    host.record = ExperimentRecord{};
    ActionFor(*velocity.CreateContextMenu(), VelocityMenu::kAnalysis)->trigger();
    QCOMPARE(host.analyses.size(), std::size_t{3});
}

void ChartPanesTest::shownMenuEndsWithTheItemsOfExploring_data()
{
    QTest::addColumn<PaneId>("pane");
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("explored");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("displacement, nothing loaded")
        << PaneId::Distance << 0 << false
        << QStringList{"切线(T) 33004 off [ ]",        "清除拟合区间(Esc) 33001 off",
                       "光标左移一点(←) 33002 off",    "光标右移一点(→) 33003 off",
                       "放大时间轴(+) 33005 off",      "缩小时间轴(-) 33006 off",
                       "显示全部时间(Home) 33007 off", "-"};
    QTest::newRow("displacement, range, zoom and tangent")
        << PaneId::Distance << 20 << true
        << QStringList{"切线(T) 33004 on [x]",        "清除拟合区间(Esc) 33001 on",
                       "光标左移一点(←) 33002 on",    "光标右移一点(→) 33003 on",
                       "放大时间轴(+) 33005 on",      "缩小时间轴(-) 33006 on",
                       "显示全部时间(Home) 33007 on", "-"};
    QTest::newRow("velocity, nothing explored") << PaneId::Velocity << 20 << false
                                                << QStringList{"清除拟合区间(Esc) 33001 off",
                                                               "光标左移一点(←) 33002 on",
                                                               "光标右移一点(→) 33003 on",
                                                               "放大时间轴(+) 33005 on",
                                                               "缩小时间轴(-) 33006 off",
                                                               "显示全部时间(Home) 33007 off",
                                                               "-"};
    // Each rule looks at its own part: the range and the zoom without samples.
    QTest::newRow("acceleration, explored without samples")
        << PaneId::Acceler << 0 << true
        << QStringList{"清除拟合区间(Esc) 33001 on",
                       "光标左移一点(←) 33002 off",
                       "光标右移一点(→) 33003 off",
                       "放大时间轴(+) 33005 off",
                       "缩小时间轴(-) 33006 on",
                       "显示全部时间(Home) 33007 on",
                       "-"};
}

void ChartPanesTest::shownMenuEndsWithTheItemsOfExploring()
{
    QFETCH(PaneId, pane);
    QFETCH(int, samples);
    QFETCH(bool, explored);
    QFETCH(QStringList, items);
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", samples);
    if (explored) {
        host.exploration.range = FitRange{0.05, 0.1};
        host.exploration.zoom = TimeWindow{0.0, 0.1};
        host.exploration.tangent = true;
    }
    std::unique_ptr<ChartPane> widget = MakePane(pane, host);
    QCOMPARE(ExploreItems(*widget), items);
    // Enlarged, the pane's own items change and those of exploring stay.
    host.maximised[FakePaneHost::Index(pane)] = true;
    QCOMPARE(ExploreItems(*widget), items);
}

void ChartPanesTest::itemsOfExploringReachTheHost()
{
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 20);
    host.exploration.range = FitRange{0.05, 0.1};
    host.exploration.zoom = TimeWindow{0.0, 0.1};
    DistanceRichEdit pane(host, nullptr);
    const std::unique_ptr<QMenu> menu = pane.CreateShownMenu();
    const qsizetype first = pane.CreateContextMenu()->actions().size();
    for (QAction* action : menu->actions().mid(first))
        action->trigger();
    QCOMPARE(host.Actions(),
             (std::vector<ExploreAction>{ExploreAction::ToggleTangent, ExploreAction::ClearRange,
                                         ExploreAction::CursorBack, ExploreAction::CursorForward,
                                         ExploreAction::ZoomIn, ExploreAction::ZoomOut,
                                         ExploreAction::ZoomWhole}));
}

void ChartPanesTest::colourCommandRedrawsOnOkOnly_data()
{
    QTest::addColumn<PaneId>("pane");
    QTest::addColumn<int>("command");
    QTest::newRow("displacement") << PaneId::Distance << DistanceMenu::kChooseColour;
    QTest::newRow("velocity") << PaneId::Velocity << VelocityMenu::kChooseColour;
    QTest::newRow("acceleration") << PaneId::Acceler << AccelerMenu::kChooseColour;
}

void ChartPanesTest::colourCommandRedrawsOnOkOnly()
{
    QFETCH(PaneId, pane);
    QFETCH(int, command);
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 50);
    std::unique_ptr<ChartPane> widget = MakePane(pane, host);
    widget->resize(405, 294);
    widget->SetColours(kColours);
    QCOMPARE(widget->canvas().pixel(0, 0), qRgb(255, 255, 255));

    const PaneColours chosen{Rgb(255, 0, 0), Rgb(0, 64, 0), Rgb(255, 255, 0)};
    host.colourAnswers = {chosen, std::nullopt};
    ActionFor(*widget->CreateContextMenu(), command)->trigger();
    QCOMPARE(host.colourRequests.size(), std::size_t{1});
    QCOMPARE(host.colourRequests[0].first, pane);
    QVERIFY(host.colourRequests[0].second == kColours);
    QVERIFY(widget->colours() == chosen);
    QCOMPARE(widget->canvas().pixel(0, 0), qRgb(0, 64, 0));

    // Cancel leaves colours and canvas as they were.
    const QImage before = widget->canvas();
    ActionFor(*widget->CreateContextMenu(), command)->trigger();
    QCOMPARE(host.colourRequests.size(), std::size_t{2});
    QVERIFY(widget->colours() == chosen);
    QCOMPARE(widget->canvas(), before);
}

void ChartPanesTest::canvasShowsTheChartFromTheRecord()
{
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 50);
    host.velocityRange = SeriesRange{0.8, -0.2};
    VelocityRichEdit pane(host, nullptr);
    // A client area of 405 × 294 inside the one-pixel border.
    pane.resize(407, 296);
    pane.SetColours(kColours);

    // Plot 35..384 × 20..274; zero line at 0.8 of 254 pixels.
    const PaneGeometry& g = pane.chartGeometry();
    QCOMPARE(g.clientRect, (Rect{0, 0, 405, 294}));
    QCOMPARE(g.plotRect, (Rect{35, 20, 384, 274}));
    QCOMPARE(g.origin, (Point{35, 223}));
    const QImage& canvas = pane.canvas();
    QCOMPARE(canvas.size(), QSize(405, 294));
    QCOMPARE(canvas.pixel(2, 290), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(35, 150), qRgb(0, 0, 0));  // value axis
    QCOMPARE(canvas.pixel(200, 224), qRgb(0, 0, 0)); // time axis, one row below the origin
    // Sample 5 (0.05 s, 0.49 m/s) lands on its pixel: x 35 + 36, y 223 − 83.
    QCOMPARE(canvas.pixel(71, 140), qRgb(0, 0, 255));
    QVERIFY(CountPixels(canvas, qRgb(0, 0, 255)) > 100);

    // The widget shows the border in black around the canvas, whatever the
    // pane's colours.
    const QImage shown = pane.grab().toImage();
    QCOMPARE(shown.size(), QSize(407, 296));
    for (const QPoint edge : {QPoint(0, 0), QPoint(200, 0), QPoint(406, 150), QPoint(406, 295),
                              QPoint(200, 295), QPoint(0, 150)})
        QCOMPARE(shown.pixel(edge), qRgb(0, 0, 0));
    QCOMPARE(shown.copy(1, 1, 405, 294).convertToFormat(canvas.format()), canvas);

    // A new range moves the zero line at the next redraw.
    host.velocityRange = SeriesRange{0.5, 0.0};
    pane.Invalidate();
    pane.grab();
    QCOMPARE(pane.chartGeometry().origin.y, 274);
}

void ChartPanesTest::canvasHoldsOnlyWhatTheWindowShows()
{
    // A pane laid out far beyond its window keeps the chart's arithmetic for
    // its whole client area but a canvas of the part inside the window.
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 50);
    QWidget window;
    window.resize(420, 300);
    DistanceRichEdit pane(host, &window);
    pane.setGeometry(10, 20, 405, 588002);
    pane.SetColours(kColours);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(pane.chartGeometry().clientRect, (Rect{0, 0, 403, 588000}));
    QCOMPARE(pane.canvasRect(), QRect(0, 0, 403, 279));
    QCOMPARE(pane.canvas().size(), QSize(403, 279));
    // Its top shows as it would in a pane of that size: border, background.
    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.pixel(100, 20), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(12, 22), qRgb(255, 255, 255));

    // Overlays go onto the same small canvas.
    pane.DrawGrid();
    QCOMPARE(pane.canvas().size(), QSize(403, 279));

    // Moved up, the pane shows another part of itself.
    pane.move(10, -1000);
    pane.repaint();
    QCOMPARE(pane.canvasRect(), QRect(0, 999, 403, 300));
}

void ChartPanesTest::overlaysLastUntilTheNextRedraw()
{
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 50);
    DistanceRichEdit pane(host, nullptr);
    pane.resize(814, 294);
    pane.SetColours(kColours);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCOMPARE(CountPixels(pane.canvas(), kGridRgb), 0);

    ActionFor(*pane.CreateContextMenu(), DistanceMenu::kGrid)->trigger();
    const int gridPixels = CountPixels(pane.canvas(), kGridRgb);
    QVERIFY(gridPixels > 1000);

    // Exposure repaints the widget from its canvas: the grid stays.
    pane.repaint();
    QCOMPARE(CountPixels(pane.grab().toImage(), kGridRgb), gridPixels);

    // A resize redraws from the record: the grid is gone.
    pane.resize(800, 294);
    QCOMPARE(CountPixels(pane.grab().toImage(), kGridRgb), 0);

    // Drawing over a stale canvas redraws it first, so the overlay survives.
    pane.Invalidate();
    pane.DrawGrid();
    pane.repaint();
    QVERIFY(CountPixels(pane.canvas(), kGridRgb) > 1000);
}

void ChartPanesTest::paneShownAgainByTheLayoutIsRedrawn()
{
    // Enlarging one pane hides the other two; shown again, they are repainted
    // from the record, whether the overlay came before or while hidden.
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 50);
    QWidget window;
    window.resize(420, 300);
    VelocityRichEdit pane(host, &window);
    pane.setGeometry(0, 0, 405, 294);
    pane.SetColours(kColours);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const bool drawWhileHidden : {false, true}) {
        if (!drawWhileHidden)
            pane.DrawGrid();
        pane.hide();
        if (drawWhileHidden)
            pane.DrawGrid();
        QVERIFY(CountPixels(pane.canvas(), kGridRgb) > 100);
        pane.show();
        QCOMPARE(CountPixels(pane.grab().toImage(), kGridRgb), 0);
    }

    // Shown all along, the pane keeps its overlay through a repaint.
    pane.DrawGrid();
    pane.repaint();
    QVERIFY(CountPixels(pane.grab().toImage(), kGridRgb) > 100);
}

void ChartPanesTest::paneIsPaintedOncePerChangeAndNotForFocus()
{
    // A pane that draws its canvas while painting must not ask for another
    // paint; the focus changes nothing it shows.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 50);
    QWidget window;
    window.resize(420, 300);
    VelocityRichEdit pane(host, &window);
    pane.setFocusPolicy(Qt::StrongFocus);
    pane.setGeometry(0, 0, 405, 294);
    pane.PresetColours(kColours);
    pane.installEventFilter(&count);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No second paint comes within a tenth of a second of the first.
    const auto paintsAgain = [&count] {
        return QTest::qWaitFor([&count] { return count.paints > 1; }, 100);
    };
    QTRY_VERIFY(count.paints >= 1);
    QVERIFY(!paintsAgain());

    count.paints = 0;
    pane.resize(300, 200);
    QTRY_VERIFY(count.paints >= 1);
    QVERIFY(!paintsAgain());
    QCOMPARE(pane.canvas().size(), QSize(298, 198));

    count.paints = 0;
    pane.setFocus();
    QTRY_VERIFY(pane.hasFocus());
    pane.clearFocus();
    QVERIFY(!QTest::qWaitFor([&count] { return count.paints > 0; }, 100));
}

void ChartPanesTest::chartIsDrawnInDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

// A pane's canvas at the screen's device pixel ratio: as many device pixels
// as the ratio asks, and a 1-pixel line (the plot frame) as many pixels
// wide as the ratio, a 2-pixel one (the value axis) twice that.
void ChartPanesTest::chartIsDrawnInDevicePixels()
{
    QFETCH(qreal, ratio);
    const QSize client(405, 294);
    const ExperimentRecord record = MakeRecord("自由落体运动实验", 50);
    QImage canvas;
    SizeCanvas(canvas, client, ratio);
    {
        QPainter painter(&canvas);
        AimAtChart(painter, QPoint(0, 0), 1.0);
        QtSurface surface(painter);
        PaintVelocityPane(surface, ChartClientRect(client, 1.0), record, kColours,
                          SeriesRange{0.8, -0.2});
    }
    QCOMPARE(canvas.size(), client * ratio);
    QCOMPARE(canvas.devicePixelRatio(), ratio);
    const int r = static_cast<int>(ratio);
    const QRgb axis = qRgb(0, 0, 0);
    // The frame's top edge at y = 20, seen down column 300 (18..23).
    QCOMPARE(RunOf(canvas, axis, true, 300 * r, 18 * r, 23 * r), r);
    // The value axis at x = 35, seen along row 150 (30..40).
    QCOMPARE(RunOf(canvas, axis, false, 150 * r, 30 * r, 40 * r), 2 * r);
}

// The projector scale: the chart keeps its layout in drawing units and is
// drawn twice as large, in device pixels.
void ChartPanesTest::viewScaleEnlargesTheChartNotItsLayout()
{
    FakePaneHost host;
    host.record = MakeRecord("自由落体运动实验", 50);
    host.velocityRange = SeriesRange{0.8, -0.2};
    VelocityRichEdit pane(host, nullptr);
    pane.resize(2 * 405 + 2, 2 * 294 + 2);
    pane.SetViewScale(2.0);
    pane.SetColours(kColours);
    QCOMPARE(pane.chartGeometry().clientRect, (Rect{0, 0, 405, 294}));
    QCOMPARE(pane.chartGeometry().plotRect, (Rect{35, 20, 384, 274}));
    const QImage& canvas = pane.canvas();
    QCOMPARE(canvas.size(), QSize(810, 588));
    QCOMPARE(RunOf(canvas, qRgb(0, 0, 0), true, 600, 36, 46), 2);
    QCOMPARE(RunOf(canvas, qRgb(0, 0, 0), false, 300, 60, 80), 4);

    // Back to 1: the chart fills the client area again.
    pane.SetViewScale(1.0);
    pane.grab();
    QCOMPARE(pane.chartGeometry().clientRect, (Rect{0, 0, 810, 588}));
}

// At any projector scale the chart covers its canvas to the last device
// pixel: no column or row is left as the image memory held it (a stray,
// changing line at each pane's right and bottom edge at 150 %). Drawn over
// two different fillings, the canvases come out the same.
void ChartPanesTest::wholeCanvasIsPaintedAtEveryScale()
{
    const ExperimentRecord record = MakeRecord("自由落体运动实验", 50);
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 2.5}) {
        for (const QSize client : {QSize(603, 401), QSize(604, 402), QSize(611, 397)}) {
            QImage drawn[2];
            const QRgb fillings[2] = {qRgb(255, 0, 0), qRgb(0, 255, 0)};
            for (int k = 0; k < 2; ++k) {
                SizeCanvas(drawn[k], client, 1.0);
                drawn[k].fill(fillings[k]);
                QPainter painter(&drawn[k]);
                AimAtChart(painter, QPoint(0, 0), scale);
                QtSurface surface(painter);
                PaintVelocityPane(surface, ChartClientRect(client, scale), record, kColours,
                                  SeriesRange{0.8, -0.2});
            }
            QVERIFY2(drawn[0] == drawn[1], qPrintable(QStringLiteral("scale %1, %2×%3")
                                                          .arg(scale)
                                                          .arg(client.width())
                                                          .arg(client.height())));
        }
    }
}

QTEST_MAIN(ChartPanesTest)
#include "ChartPanesTest.moc"
