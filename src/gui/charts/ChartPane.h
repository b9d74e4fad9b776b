#pragma once

#include "PaneHost.h"
#include "core/analysis/FittedCurve.h"
#include "core/charts/AnalysisDrawing.h"
#include "core/charts/ChartTypes.h"
#include "core/charts/PaneMenu.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QMenu;

namespace quendral {

class Surface;

/// What the three chart panes share: a one-pixel border around the client
/// area, and a canvas of the client area redrawn from the record whenever the
/// pane is invalidated (load, resize, colour change) and shown as it stands by
/// every paint event. Grids draw over the canvas with DrawOver(), analyses
/// through an AnalysisCanvas; what they draw stays until the next redraw.
///
/// The chart is laid out for the whole client area, but the canvas holds only
/// the part of it that lies inside the window: a pane laid out far larger
/// than the window (a hand-edited layout ratio) costs no more memory than one
/// that fills it.
class ChartPane : public QWidget {
    Q_OBJECT
public:
    ChartPane(PaneHost& host, PaneId pane, QWidget* parent);

    PaneId paneId() const { return m_pane; }

    /// The pane's colours, as its host keeps them.
    PaneColours colours() const { return m_host.PaneColoursOf(m_pane); }
    /// Gives the host new colours (from the colour dialog) and redraws the
    /// canvas.
    void SetColours(const PaneColours& colours);
    /// The same for a pane not yet laid out: drawn once it is painted or
    /// drawn over, at the size it has then.
    void PresetColours(const PaneColours& colours);

    /// Marks the canvas stale; it is redrawn from the record before it is next
    /// shown or drawn over. Call after a load or anything else that changes
    /// what the pane shows.
    void Invalidate();
    /// Redraws the canvas from the record at once and schedules its display.
    void Redraw();
    /// Redraws the canvas when it no longer matches the pane's size, place
    /// or contents.
    void RedrawIfStale();

    /// Widget units per drawing unit of the chart (the projector scale, 1 by
    /// default); a change redraws the canvas. The chart is laid out for the
    /// client size divided by it and drawn at the screen's resolution.
    void SetViewScale(double scale);
    double viewScale() const { return m_viewScale; }
    /// Runs `draw` on a surface over the canvas (a pending redraw happens
    /// first), then schedules the display. For grid and analysis overlays.
    void DrawOver(const std::function<void(Surface&)>& draw);

    /// The pane's canvas opened for an analysis, as DrawOver() opens it: the
    /// target carries the pane's geometry and colours, and the analysis may
    /// move the zero line and the plot's edges for its chart; the pane keeps
    /// them until its next redraw. Several panes can be open at once; each
    /// schedules its display when it closes. A pane without a canvas (no
    /// area) takes the drawing on a scratch image and keeps nothing of it.
    class AnalysisCanvas {
    public:
        explicit AnalysisCanvas(ChartPane& pane);
        ~AnalysisCanvas();
        AnalysisCanvas(const AnalysisCanvas&) = delete;
        AnalysisCanvas& operator=(const AnalysisCanvas&) = delete;

        PaneTarget Target();
        /// The fitted curve the analysis drew over the pane in the pane's
        /// own quantity (none: it drew none), which the cursor's readout
        /// shows until the next redraw.
        void KeepFittedCurve(const FittedCurve& curve);

    private:
        ChartPane& m_pane;
        QImage m_scratch;
        PaneGeometry m_scratchGeometry;
        QPainter m_painter;
        std::unique_ptr<Surface> m_surface;
    };

    /// Geometry of the last redraw. An analysis may change it for its own
    /// drawing; the next redraw recomputes it.
    PaneGeometry& chartGeometry() { return m_geometry; }
    const PaneGeometry& chartGeometry() const { return m_geometry; }

    /// The fitted curve drawn on the canvas (AnalysisCanvas::KeepFittedCurve());
    /// none after a redraw from the record.
    const FittedCurve& fittedCurve() const { return m_fittedCurve; }

    /// The size of the client area inside the border: the chart's clientRect.
    QSize clientSize() const;
    /// The part of the client area, in client coordinates, that lies inside
    /// the window and so can be seen: the part the canvas holds.
    QRect VisibleClientRect() const;

    /// The canvas as it stands (pending redraw not applied): canvasRect() of
    /// the client area in device pixels, its ratio the screen's.
    const QImage& canvas() const { return m_canvas; }
    /// Where the canvas lies in the client area.
    const QRect& canvasRect() const { return m_canvasRect; }

    /// The context menu for the present state, built from the pane's items
    /// (PaneMenuItems()) with each greyed or enabled for the loaded record
    /// and connected to its command. The context-menu event pops it up;
    /// tests inspect and trigger it directly.
    std::unique_ptr<QMenu> CreateContextMenu();
    /// The menu the right button pops up: CreateContextMenu() with the items
    /// of exploring after it.
    std::unique_ptr<QMenu> CreateShownMenu();

    /// "显示坐标线": the grid overlay; nothing without samples.
    virtual void DrawGrid() = 0;

    /// "选择颜色": the three-colour dialog through the host; on OK the new
    /// colours and a redraw, on cancel nothing.
    void ChooseColours();

    /// Command identifier stored in each menu action's data (for the items
    /// of exploring, ExploreMenu's).
    static int CommandOf(const class QAction* action);

    /// The time under a point of the pane (widget coordinates) on the chart's
    /// time scale, limited to the recording.
    double TimeAt(const QPoint& point) const;

protected:
    PaneHost& host() const { return m_host; }

    /// The pane's full paint from the record onto the canvas; keeps the
    /// geometry it used in m_geometry.
    virtual void PaintChart(Surface& surface, const Rect& clientRect) = 0;

    /// Adds an item with its command identifier to a menu.
    static QAction* AddCommand(QMenu& menu, const QString& text, int command,
                               std::function<void()> handler);
    /// Appends the items of exploring the command table places in this
    /// pane's menu (CommandRows()), each greyed, enabled or checked for what
    /// is loaded and explored, and a closing separator.
    void AddExploreCommands(QMenu& menu);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A pane looks the same with and without the focus: gaining or losing
    // it repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// The left button drags a fit range; moving the pointer moves the cursor.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// The wheel zooms the time axis about the time under the pointer; the
    /// middle button (press, move, release above) drags the shown times.
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    PaneGeometry m_geometry;

private:
    // Does what choosing a menu item does.
    void RunMenuCommand(const PaneMenuItem& item);
    // The canvas no longer matches the pane's size, place or contents.
    bool IsStale() const;
    // Draws the chart on the canvas without asking for a paint.
    void DrawCanvas();

    PaneHost& m_host;
    PaneId m_pane;
    QImage m_canvas;
    QRect m_canvasRect;
    QSize m_drawnClientSize;
    qreal m_drawnRatio = 1.0;
    double m_viewScale = 1.0;
    bool m_stale = true;
    FittedCurve m_fittedCurve;
    /// Hidden by the window's layout (another pane enlarged), not minimised.
    bool m_hiddenByLayout = false;
    /// Where a left-button drag started, widget x, and its time; no drag
    /// while unset.
    std::optional<std::pair<int, double>> m_dragStart;
    bool m_dragMoved = false;
    /// Widget x where a middle-button drag last moved the shown times.
    std::optional<int> m_panX;
};

} // namespace quendral
