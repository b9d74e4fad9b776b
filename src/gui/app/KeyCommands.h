#pragma once

#include "core/app/CommandTable.h"

#include <optional>

class QKeyEvent;

namespace quendral {

class MorvaneDlg;

/// The key of `event` as the command table knows it, with the modifiers
/// held; nothing for a key no command takes. `inMenu`: an open menu has the
/// key. The one place where Qt's keys meet the table's.
std::optional<KeyPress> KeyPressOf(const QKeyEvent& event, bool inMenu);

/// Runs the command the table gives a key pressed within `window`: a
/// command of exploring through the window's Explore(), the others through
/// its own commands. True when a command took the key, which then goes no
/// further.
bool RunKeyCommand(MorvaneDlg& window, const QKeyEvent& event, bool inMenu);

} // namespace quendral
