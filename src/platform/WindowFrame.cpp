#include "WindowFrame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#if defined(QUENDRAL_HAVE_XCB) && !QT_CONFIG(xcb)
#undef QUENDRAL_HAVE_XCB
#endif
#ifdef QUENDRAL_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace quendral {
namespace {

// A window manager frames a new window within a few tens of milliseconds;
// the start-up waits for it, so it is looked for often.
constexpr int kPollMs = 2;
constexpr int kPolls = 150;

QSize& FrameSeen()
{
    static QSize frame;
    return frame;
}

QSize FrameOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}

bool IsFramed(QSize frame)
{
    return frame.width() > 0 || frame.height() > 0;
}

#ifdef QUENDRAL_HAVE_XCB
// An EWMH window manager names its check window in this property of the root.
bool RootNamesWindowManager(xcb_connection_t* connection)
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (atom == nullptr)
        return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    bool found = false;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
         it.rem > 0 && !found; xcb_screen_next(&it)) {
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, it.data->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        if (property == nullptr)
            continue;
        found = xcb_get_property_value_length(property) >= 4;
        std::free(property);
    }
    return found;
}
#endif

bool AskWindowManagerRunning()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
#ifdef QUENDRAL_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return true;
    return RootNamesWindowManager(x11->connection());
#else
    return true;
#endif
}

void Poll(QPointer<QWidget> window, std::function<void(QSize)> fitted, int pollsLeft)
{
    if (!window)
        return;
    const QSize frame = FrameOf(*window);
    if (IsFramed(frame) || pollsLeft <= 0) {
        if (IsFramed(frame))
            FrameSeen() = frame;
        fitted(frame);
        return;
    }
    QTimer::singleShot(kPollMs, window, [window, fitted = std::move(fitted), pollsLeft]() mutable {
        Poll(window, std::move(fitted), pollsLeft - 1);
    });
}

} // namespace

QSize LastKnownFrame()
{
    return FrameSeen();
}

bool FrameArrivesLater()
{
    // The window manager is looked for once: starting one later is rare, and
    // its first frames would then be missed at worst.
    static const bool running = AskWindowManagerRunning();
    return running;
}

void WhenFramed(QWidget* window, std::function<void(QSize frame)> fitted)
{
    Poll(window, std::move(fitted), FrameArrivesLater() ? kPolls : 0);
}

} // namespace quendral
