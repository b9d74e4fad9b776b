#include "WindowScale.h"

#include "platform/WindowFrame.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quendral {

WindowScale::WindowScale(QWidget& window, QSize normalOuter, const ViewScale& view)
    : m_window(window), m_normalOuter(normalOuter), m_view(view)
{
}

void WindowScale::ApplyBeforeShow()
{
    // The first frame shown is already full screen, so that what is drawn
    // on it is drawn on panes of their final size.
    if (m_view.fullScreen)
        m_window.setWindowState(m_window.windowState() | Qt::WindowFullScreen);
}

void WindowScale::Framed(QSize frame)
{
    m_frame = frame;
    if (!m_view.fullScreen) {
        SizeWindow();
        m_window.move(0, 0);
    }
}

void WindowScale::SizeWindow()
{
    // Enlarged, the window stops at the screen's edges (and the layout
    // shares what there is); at 100 % it keeps its size whatever the screen.
    QSize outer = m_normalOuter * m_view.factor();
    if (const QScreen* screen = m_window.screen())
        outer = outer.boundedTo(screen->availableSize().expandedTo(m_normalOuter));
    m_window.resize(outer - m_frame);
}

void WindowScale::SetPercent(int percent)
{
    m_view.percent = std::clamp(percent, ViewScale::kSmallest, ViewScale::kLargest);
    if (!m_view.fullScreen)
        SizeWindow();
}

void WindowScale::ToggleFullScreen()
{
    m_view.fullScreen = !m_view.fullScreen;
    if (m_view.fullScreen) {
        m_beforeFullScreen = NormalPlace{m_window.saveGeometry(), m_view.percent};
        m_window.showFullScreen();
        return;
    }
    m_window.showNormal();
    // Left to itself the window system puts the client area where the frame
    // was, which pushes the title bar off the screen; the frame's own place
    // is restored instead.
    const std::optional<NormalPlace> before = std::exchange(m_beforeFullScreen, std::nullopt);
    if (before && before->percent == m_view.percent && m_window.restoreGeometry(before->geometry))
        return;
    // Otherwise it takes its scaled size at the screen's corner, as at
    // start-up: placed once the window manager has framed it again, since
    // the frame is what goes to the corner and what the size includes.
    WhenFramed(&m_window, [this](QSize frame) {
        if (m_view.fullScreen)
            return;
        if (!frame.isEmpty())
            m_frame = frame;
        SizeWindow();
        m_window.move(0, 0);
    });
}

QFont WindowScale::Scaled(const QFont& font) const
{
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(static_cast<int>(font.pixelSize() * factor() + 0.5));
    else
        scaled.setPointSizeF(font.pointSizeF() * factor());
    return scaled;
}

} // namespace quendral
