#pragma once

namespace quendral {

/// For a command run from a console: Qt's own debug, information and
/// warning messages (a desktop session's missing runtime folder, a font
/// fallback) are not printed, since they mean nothing to the person who ran
/// the command and the command says what matters itself. Critical messages
/// still reach the standard error stream. Setting QUENDRAL_QT_MESSAGES=1
/// prints them all again, for a developer. Call before the application
/// object is made.
void KeepQtQuiet();

} // namespace quendral
