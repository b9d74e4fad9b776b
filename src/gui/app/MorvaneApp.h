#pragma once

#include <QApplication>

namespace quendral {

/// The application: runs the main window modally and ends when it closes.
class MorvaneApp : public QApplication {
    Q_OBJECT
public:
    MorvaneApp(int& argc, char** argv);

    /// Builds the main window on the real services and the user's profile,
    /// runs it, and destroys it (which stores the settings). The exit code.
    int Run();
};

} // namespace quendral
