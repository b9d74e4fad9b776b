#pragma once

#include <QByteArray>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace quendral::bench {

/// Gives a baseline dialog the main window's title, outer size and place, so
/// that every program the start-up is compared with shows the same window.
inline void ShapeLikeMainWindow(QWidget& dialog)
{
    dialog.setWindowTitle(QStringLiteral("Quendral"));
    dialog.resize(850, 700);
    dialog.move(0, 0);
}

/// Prints the milliseconds since the launch time the starting script put in
/// QUENDRAL_BENCH_LAUNCH_NS (nanoseconds of the system clock) and ends the
/// process at once, so that no tear-down counts.
[[noreturn]] inline void ReportStartedAndExit()
{
    const QByteArray launch = qgetenv("QUENDRAL_BENCH_LAUNCH_NS");
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const long long launched = launch.isEmpty() ? now : launch.toLongLong();
    std::printf("%.1f\n", static_cast<double>(now - launched) / 1e6);
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace quendral::bench
