#pragma once

#include <QApplication>

#include <functional>

namespace quendral {

/// The application: runs the main window modally and ends when it closes.
class MorvaneApp : public QApplication {
    Q_OBJECT
public:
    MorvaneApp(int& argc, char** argv);

    /// Builds the main window on the real services and the user's profile,
    /// runs it, and destroys it (which stores the settings). The exit code.
    ///
    /// With "--startup-check" the window starts as usual but nobody is asked
    /// anything: messages go to the standard error stream, the run ends once
    /// the start-up analysis has run, and the path of the data file loaded is
    /// printed; the exit code is 0 when an experiment was loaded, else 1.
    int Run();

    /// The whole program as main() runs it: the application with numbers in
    /// the C locale, Qt's own Chinese texts and the font substitutes, then
    /// `beforeRun` (the start-up benchmark watches the window from there),
    /// then Run(). The exit code.
    static int Main(int argc, char** argv, const std::function<void(MorvaneApp&)>& beforeRun = {});
};

} // namespace quendral
