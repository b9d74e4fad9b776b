/*
 * Handles the window's two splitter bars: the cursor shown over them, and the Press → Move →
 * Release sequence that drags one. The tracking bar widget, a child of the window, is shown and
 * repositioned during a drag and hidden on release. On release the pointer's position becomes the
 * dragged bar's ratio in Settings.
 */
#include "SplitterDrag.h"

#include "SplitterTrackingBar.h"
#include "core/app/Settings.h"
#include "core/app/ViewScale.h"
#include "platform/QtConversions.h"

#include <QWidget>

namespace quendral {

SplitterDrag::SplitterDrag(QWidget& window)
    : m_window(window), m_barWidget(new SplitterTrackingBar(&window))
{
}

QWidget* SplitterDrag::trackingBar() const
{
    return m_barWidget;
}

void SplitterDrag::TrackPointer(const WindowLayout& layout, bool anyMaximised, bool overChild,
                                Point point)
{
    // While a pane is enlarged the "over" flags keep their last values, so the cursor does not
    // change.
    if (!anyMaximised) {
        m_overVertSplit = layout.vertSplitRect.Contains(point);
        m_overHorzSplit = layout.horzSplitRect.Contains(point);
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (m_overVertSplit)
        shape = Qt::SizeHorCursor;
    else if (m_overHorzSplit)
        shape = Qt::SizeVerCursor;
    else if (!overChild) {
        m_window.unsetCursor();
        return;
    }
    m_window.setCursor(shape);
}

bool SplitterDrag::Press(const WindowLayout& layout, Point point, double factor)
{
    // A press during a drag is ignored, so the drag keeps its bar.
    if (m_dragging)
        return false;
    const std::optional<SplitterKind> kind = SplitterAt(layout, point);
    if (!kind)
        return false;
    m_kind = *kind;
    m_dragging = true;
    m_bar = StartTrackingBar(layout, m_kind, point);
    PlaceTrackingBar(factor);
    return true;
}

void SplitterDrag::Move(const WindowLayout& layout, Point point, double factor)
{
    if (!m_dragging)
        return;
    MoveTrackingBar(layout, m_kind, point, m_bar);
    PlaceTrackingBar(factor);
}

bool SplitterDrag::Release(const WindowLayout& layout, Point point, Settings& settings)
{
    if (!m_dragging)
        return false;
    m_barWidget->hide();
    // A horizontal bar sets fDistanceBottomScale and a vertical one fVelocityRightScale; the
    // current ratio is passed in to ReleaseRatio.
    float& ratio = m_kind == SplitterKind::Horizontal ? settings.fDistanceBottomScale
                                                      : settings.fVelocityRightScale;
    ratio = ReleaseRatio(layout, m_kind, point, ratio);
    m_dragging = false;
    return true;
}

void SplitterDrag::PlaceTrackingBar(double factor)
{
    // The bar's rectangle is in drawing units and is scaled by `factor` to widget pixels; raise()
    // keeps it above the panes.
    m_barWidget->setGeometry(ToQRect(ScaledRect(TrackingBarRect(m_bar, m_kind), factor)));
    m_barWidget->raise();
    m_barWidget->show();
}

} // namespace quendral
