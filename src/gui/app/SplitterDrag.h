#pragma once

#include "core/app/WindowLayout.h"

class QWidget;

namespace quendral {

struct Settings;
class SplitterTrackingBar;

/// The two splitter bars of the main window: the cursor over them and the
/// drag that moves one. While the left button is held on a bar a tracking
/// bar follows the pointer; on release the bar's ratio takes the new place.
/// Points are in the layout's drawing units; `factor` is the window's scale.
class SplitterDrag {
public:
    /// The tracking bar is made as a child of `window`.
    explicit SplitterDrag(QWidget& window);

    bool dragging() const { return m_dragging; }
    QWidget* trackingBar() const;

    /// The pointer moved over the window, over a child of ours when
    /// `overChild`: the resize cursor over a bar, the arrow over a child,
    /// the window's own cursor elsewhere. With a pane enlarged the bars lie
    /// under it and the pointer is taken to be where it was.
    void TrackPointer(const WindowLayout& layout, bool anyMaximised, bool overChild, Point point);

    /// A left press: starts a drag when it is on a bar; true when it did.
    bool Press(const WindowLayout& layout, Point point, double factor);
    /// The tracking bar follows the pointer during a drag.
    void Move(const WindowLayout& layout, Point point, double factor);
    /// The left button released: the dragged bar's ratio in `settings` takes
    /// the pointer's place; true when a drag ended (lay the window out).
    bool Release(const WindowLayout& layout, Point point, Settings& settings);

private:
    void PlaceTrackingBar(double factor);

    QWidget& m_window;
    SplitterTrackingBar* m_barWidget;
    bool m_overVertSplit = false;
    bool m_overHorzSplit = false;
    bool m_dragging = false;
    SplitterKind m_kind = SplitterKind::Horizontal;
    TrackingBar m_bar;
};

} // namespace quendral
