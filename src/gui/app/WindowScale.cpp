#include "WindowScale.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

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
        m_window.showFullScreen();
    } else {
        m_window.showNormal();
        SizeWindow();
    }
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
