#pragma once

#include "core/app/ViewScale.h"

#include <QByteArray>
#include <QFont>
#include <QSize>

#include <optional>

class QWidget;

namespace quendral {

/// The projector scale and full screen of a top-level window. The window's
/// outer size is its normal size times the scale, within the screen, except
/// while it fills the screen; laying out its contents stays the window's.
class WindowScale {
public:
    /// `normalOuter`: the window's outer size at 100 %.
    WindowScale(QWidget& window, QSize normalOuter, const ViewScale& view);

    const ViewScale& view() const { return m_view; }
    double factor() const { return m_view.factor(); }

    /// Full screen from the first frame when the scale says so: call before
    /// the window is shown.
    void ApplyBeforeShow();
    /// What the window manager adds around the client area, once known;
    /// the window then takes its scaled size unless it fills the screen.
    void Framed(QSize frame);
    /// The scale set to `percent` (held within 100 … 250 %); the window's
    /// size follows unless it fills the screen.
    void SetPercent(int percent);
    /// The window fills the screen, or leaves it: back to the frame's place
    /// and size before full screen, or to its scaled size at the screen's
    /// top-left corner when the scale changed meanwhile or it started full.
    void ToggleFullScreen();

    /// `font` at 100 % shown at the scale.
    QFont Scaled(const QFont& font) const;

private:
    void SizeWindow();

    /// The window's geometry (saveGeometry()) just before it went full
    /// screen, with the scale it had then.
    struct NormalPlace {
        QByteArray geometry;
        int percent = ViewScale::kSmallest;
    };

    QWidget& m_window;
    QSize m_normalOuter;
    QSize m_frame;
    ViewScale m_view;
    std::optional<NormalPlace> m_beforeFullScreen;
};

} // namespace quendral
