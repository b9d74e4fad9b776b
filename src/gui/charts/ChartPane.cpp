#include "ChartPane.h"

#include "core/app/CommandTable.h"
#include "core/charts/TimeWindow.h"
#include "gui/charts/PaneCanvas.h"
#include "platform/QtConversions.h"
#include "platform/QtSurface.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHideEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace quendral {
namespace {

// A press becomes a range drag once the pointer has moved this far; a click
// or a double-click sets no range.
constexpr int kDragThreshold = 3;

// One notch of a mouse wheel, in eighths of a degree.
constexpr double kWheelNotch = 120.0;

// The pane is a bordered control: a one-pixel line in the window-frame
// colour, and the chart in the client area inside it.
constexpr int kBorder = 1;
constexpr QRgb kBorderColour = qRgb(0, 0, 0);

QSize ClientSizeOf(QSize outer)
{
    return QSize(std::max(0, outer.width() - 2 * kBorder),
                 std::max(0, outer.height() - 2 * kBorder));
}

} // namespace

ChartPane::ChartPane(PaneHost& host, PaneId pane, QWidget* parent)
    : QWidget(parent), m_host(host), m_pane(pane)
{
    // The canvas covers every pixel, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The cursor follows the pointer without a button held.
    setMouseTracking(true);
}

void ChartPane::SetColours(const PaneColours& colours)
{
    m_host.SetPaneColours(m_pane, colours);
    Redraw();
}

void ChartPane::PresetColours(const PaneColours& colours)
{
    m_host.SetPaneColours(m_pane, colours);
    Invalidate();
}

void ChartPane::Invalidate()
{
    m_stale = true;
    update();
}

QSize ChartPane::clientSize() const
{
    return ClientSizeOf(size());
}

QRect ChartPane::VisibleClientRect() const
{
    // Every ancestor up to the window clips the pane; a pane laid out far
    // larger than its window is seen only where it overlaps it.
    QRect visible(QPoint(kBorder, kBorder), clientSize());
    for (const QWidget* widget = this; !widget->isWindow() && widget->parentWidget();
         widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        visible &= QRect(mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return visible.translated(-kBorder, -kBorder);
}

void ChartPane::Redraw()
{
    DrawCanvas();
    update();
}

void ChartPane::SetViewScale(double scale)
{
    if (scale == m_viewScale)
        return;
    m_viewScale = scale;
    Invalidate();
}

void ChartPane::DrawCanvas()
{
    const QSize client = clientSize();
    const QRect visible = VisibleClientRect();
    SizeCanvas(m_canvas, visible.size(), devicePixelRatioF());
    m_canvasRect = visible;
    m_drawnClientSize = client;
    m_drawnRatio = devicePixelRatioF();
    m_stale = false;
    // A chart drawn from the record shows no fit until an analysis draws one.
    m_fittedCurve = FittedCurve{};
    if (!m_canvas.isNull()) {
        QPainter painter(&m_canvas);
        AimAtChart(painter, visible.topLeft(), m_viewScale);
        QtSurface surface(painter);
        PaintChart(surface, ChartClientRect(client, m_viewScale));
    }
}

bool ChartPane::IsStale() const
{
    return m_stale || m_drawnClientSize != clientSize() || m_canvasRect != VisibleClientRect() ||
           m_drawnRatio != devicePixelRatioF();
}

void ChartPane::RedrawIfStale()
{
    if (IsStale())
        Redraw();
}

void ChartPane::DrawOver(const std::function<void(Surface&)>& draw)
{
    RedrawIfStale();
    if (m_canvas.isNull())
        return;
    {
        QPainter painter(&m_canvas);
        AimAtChart(painter, m_canvasRect.topLeft(), m_viewScale);
        QtSurface surface(painter);
        draw(surface);
    }
    update();
}

ChartPane::AnalysisCanvas::AnalysisCanvas(ChartPane& pane) : m_pane(pane)
{
    pane.RedrawIfStale();
    if (pane.m_canvas.isNull()) {
        m_scratch = QImage(1, 1, QImage::Format_RGB32);
        m_scratchGeometry = pane.m_geometry;
    }
    m_painter.begin(pane.m_canvas.isNull() ? &m_scratch : &pane.m_canvas);
    if (m_scratch.isNull())
        AimAtChart(m_painter, pane.m_canvasRect.topLeft(), pane.m_viewScale);
    m_surface = std::make_unique<QtSurface>(m_painter);
}

ChartPane::AnalysisCanvas::~AnalysisCanvas()
{
    m_surface.reset();
    m_painter.end();
    m_pane.update();
}

void ChartPane::AnalysisCanvas::KeepFittedCurve(const FittedCurve& curve)
{
    if (m_scratch.isNull())
        m_pane.m_fittedCurve = curve;
}

PaneTarget ChartPane::AnalysisCanvas::Target()
{
    PaneGeometry& geometry = m_scratch.isNull() ? m_pane.m_geometry : m_scratchGeometry;
    return PaneTarget{*m_surface, geometry, m_pane.colours()};
}

void ChartPane::ChooseColours()
{
    if (const std::optional<PaneColours> chosen = m_host.ChoosePaneColours(m_pane, colours()))
        SetColours(*chosen);
}

int ChartPane::CommandOf(const QAction* action)
{
    return action ? action->data().toInt() : 0;
}

QAction* ChartPane::AddCommand(QMenu& menu, const QString& text, int command,
                               std::function<void()> handler)
{
    QAction* action = menu.addAction(text);
    action->setData(command);
    QObject::connect(action, &QAction::triggered, action, std::move(handler));
    return action;
}

void ChartPane::paintEvent(QPaintEvent* event)
{
    // Drawn for this paint: asking for another would paint the pane twice.
    if (IsStale())
        DrawCanvas();
    QPainter painter(this);
    painter.setPen(QColor(kBorderColour));
    painter.setBrush(Qt::NoBrush);
    if (width() > 0 && height() > 0)
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QPoint origin = m_canvasRect.topLeft() + QPoint(kBorder, kBorder);
    // The canvas holds device pixels: drawn 1:1 at the screen's ratio.
    painter.setClipRect(event->rect());
    painter.drawImage(origin, m_canvas);

    // The range, cursor and tangent lie over the canvas and never on it.
    const QSize shown = m_canvas.deviceIndependentSize().toSize();
    painter.setClipRect(event->rect() & QRect(origin, shown));
    painter.translate(QPoint(kBorder, kBorder));
    painter.scale(m_viewScale, m_viewScale);
    QtSurface surface(painter);
    DrawExploreOverlay(surface, m_geometry, colours(), m_host.Record(), m_host.Explored(), m_pane,
                       m_fittedCurve);
}

double ChartPane::TimeAt(const QPoint& point) const
{
    // Widget units to the chart's drawing units.
    const int x = static_cast<int>(std::floor((point.x() - kBorder) / m_viewScale));
    return PaneXToTime(m_geometry, LastSampleTime(m_host.Record()), x);
}

void ChartPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panX = event->position().toPoint().x();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    m_dragStart = std::pair{point.x(), TimeAt(point)};
    m_dragMoved = false;
}

void ChartPane::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_panX && (event->buttons() & Qt::MiddleButton)) {
        const double lastTime = LastSampleTime(m_host.Record());
        const double shift = DragShift(ShownWindow(m_geometry, lastTime),
                                       m_geometry.plotRect.width(), point.x() - *m_panX);
        m_panX = point.x();
        if (shift != 0.0)
            m_host.Explore(TimePan{shift});
        return;
    }
    const double time = TimeAt(point);
    m_host.Explore(CursorAt{time});
    if (m_dragStart && (event->buttons() & Qt::LeftButton)) {
        m_dragMoved = m_dragMoved || std::abs(point.x() - m_dragStart->first) >= kDragThreshold;
        if (m_dragMoved)
            m_host.Explore(RangeDrag{m_dragStart->second, time, false});
    }
    QWidget::mouseMoveEvent(event);
}

void ChartPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_panX.reset();
        return;
    }
    if (event->button() == Qt::LeftButton && m_dragStart) {
        if (m_dragMoved)
            m_host.Explore(
                RangeDrag{m_dragStart->second, TimeAt(event->position().toPoint()), true});
        m_dragStart.reset();
        m_dragMoved = false;
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

std::unique_ptr<QMenu> ChartPane::CreateContextMenu()
{
    const ExperimentRecord& record = m_host.Record();
    auto menu = std::make_unique<QMenu>(this);
    menu->setSeparatorsCollapsible(false);
    for (const PaneMenuItem& item : PaneMenuItems(m_pane, m_host.IsPaneMaximised(m_pane))) {
        if (item.kind == PaneCommand::Separator) {
            menu->addSeparator();
            continue;
        }
        const QString text =
            QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
        AddCommand(*menu, text, item.command, [this, item] {
            RunMenuCommand(item);
        })->setEnabled(IsEnabled(item, record));
    }
    return menu;
}

void ChartPane::RunMenuCommand(const PaneMenuItem& item)
{
    switch (item.kind) {
    case PaneCommand::Separator:
        return;
    case PaneCommand::ChooseColours:
        ChooseColours();
        return;
    case PaneCommand::ShowGrid:
        DrawGrid();
        return;
    case PaneCommand::ShowRawData:
        m_host.OpenRawData();
        return;
    case PaneCommand::RunAnalysis:
        m_host.RunAnalysis(item.analysis);
        return;
    case PaneCommand::RunSuitedAnalysis:
        if (const std::optional<AnalysisKind> analysis = AnalysisFor(m_host.Record()))
            m_host.RunAnalysis(*analysis);
        return;
    }
}

void ChartPane::wheelEvent(QWheelEvent* event)
{
    const int notches = event->angleDelta().y();
    if (notches == 0 || m_host.Record().sampleCount <= 0) {
        event->ignore();
        return;
    }
    m_host.Explore(TimeZoom{TimeAt(event->position().toPoint()),
                            std::pow(kTimeZoomStep, notches / kWheelNotch)});
    event->accept();
}

std::unique_ptr<QMenu> ChartPane::CreateShownMenu()
{
    std::unique_ptr<QMenu> menu = CreateContextMenu();
    AddExploreCommands(*menu);
    return menu;
}

void ChartPane::AddExploreCommands(QMenu& menu)
{
    const ExperimentRecord& record = m_host.Record();
    const Exploration& explored = m_host.Explored();
    for (const CommandRow& row : CommandRows()) {
        const auto* action = std::get_if<ExploreAction>(&row.command);
        if (!action || !InMenuOf(row, m_pane))
            continue;
        QAction* item = AddCommand(menu, FromUtf8(MenuCaption(row)), row.id,
                                   [this, command = *action] { m_host.Explore(command); });
        item->setCheckable(row.check != CheckRule::NotCheckable);
        item->setChecked(IsChecked(row, explored));
        item->setEnabled(IsEnabled(row, record, explored));
    }
    menu.addSeparator();
}

void ChartPane::resizeEvent(QResizeEvent* event)
{
    // Qt delivers a hidden widget's resize when it is first shown, often with
    // the size already drawn for; only a real change discards the overlays.
    if (ClientSizeOf(event->size()) != m_drawnClientSize)
        m_stale = true;
}

void ChartPane::hideEvent(QHideEvent* event)
{
    // Minimising the window hides the panes spontaneously; that is only an
    // exposure and keeps the overlays.
    if (!event->spontaneous())
        m_hiddenByLayout = true;
}

void ChartPane::showEvent(QShowEvent* event)
{
    // A pane the layout shows again is repainted from the record, like a
    // resized one: what was drawn over it before or while it was hidden goes.
    if (!event->spontaneous() && m_hiddenByLayout) {
        m_hiddenByLayout = false;
        m_stale = true;
    }
}

void ChartPane::mouseDoubleClickEvent(QMouseEvent*)
{
    m_host.TogglePaneMaximised(m_pane);
}

void ChartPane::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu = CreateShownMenu();
    menu->exec(event->globalPos());
}

} // namespace quendral
