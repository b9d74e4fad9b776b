#pragma once

#include "core/charts/ExploreOverlay.h"
#include "core/charts/Exploring.h"
#include "core/charts/PaneId.h"
#include "core/charts/PaneMenu.h"
#include "core/data/ExperimentRecord.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quendral {

// The commands the main window's keys run, and the items of exploring at the
// end of every pane's menu: one row each, so that a key, its caption and its
// rule cannot drift apart.

/// The keys the window's commands take.
enum class Key {
    Escape,
    Left,
    Right,
    Home,
    Plus,
    Equal,
    Minus,
    Digit0,
    T,
    F6,
    F8,
    F11,
};

/// The modifiers held with a key.
struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

/// A key pressed somewhere in the main window.
struct KeyPress {
    Key key = Key::Escape;
    KeyModifiers modifiers = {};
    /// An open menu has the key: it keeps its own keys (arrows, Esc).
    bool inMenu = false;
};

/// Which presses of a row's keys run its command.
enum class KeyRule {
    /// Without Ctrl, Alt or Meta (Shift does not matter), and not while a
    /// menu has the key.
    Plain,
    /// Whatever is held, wherever the focus is.
    Any,
    /// With Ctrl held (other modifiers do not matter).
    Ctrl,
};

/// The window's commands besides those of exploring.
enum class ViewCommand {
    /// Esc never ends the window: the key is taken and does nothing more.
    KeepOpen,
    /// F6: the help window.
    OpenHelp,
    /// F8: the analysis that suits the loaded experiment.
    RunSuitedAnalysis,
    /// F11: full screen on or off.
    ToggleFullScreen,
    /// The projector scale one step larger, one step smaller, back to 100 %.
    LargerScale,
    SmallerScale,
    ActualScale,
};

/// What a row runs: a command of exploring or one of the window's.
using WindowCommand = std::variant<ExploreAction, ViewCommand>;

/// Which panes' context menus show a row.
enum class MenuPlacement {
    None,
    DistancePane,
    EveryPane,
};

/// Whether a menu item is checkable, and when it is checked.
enum class CheckRule {
    NotCheckable,
    /// Checked while the tangent is shown.
    TangentShown,
};

/// Command identifiers of the items of exploring, the same in every pane.
struct ExploreMenu {
    static constexpr int kClearRange = 33001;
    static constexpr int kCursorBack = 33002;
    static constexpr int kCursorForward = 33003;
    static constexpr int kTangent = 33004;
    static constexpr int kZoomIn = 33005;
    static constexpr int kZoomOut = 33006;
    static constexpr int kZoomWhole = 33007;
};

/// One command with its keys and its menu item.
struct CommandRow {
    WindowCommand command = ViewCommand::KeepOpen;
    /// The key, whose label the caption shows, and another key that does the
    /// same; both under `keyRule`.
    Key key = Key::Escape;
    std::optional<Key> otherKey = std::nullopt;
    KeyRule keyRule = KeyRule::Any;
    /// The caption without its key (UTF-8); empty for a row without a menu.
    std::string_view text = {};
    MenuPlacement menu = MenuPlacement::None;
    /// The item's command identifier; 0 without a menu.
    int id = 0;
    CheckRule check = CheckRule::NotCheckable;
    EnableRule rule = EnableRule::Always;
};

/// Every row. The rows shown in a menu come first, in the menu's order; a key
/// runs the first row that takes it.
std::span<const CommandRow> CommandRows();

/// The row `press` runs; nothing when no row takes it (the key goes on to
/// the focused control).
const CommandRow* CommandForKey(const KeyPress& press);

/// The key as a caption shows it: "Esc", "←", "+", "Home", "F6", …
std::string_view KeyLabel(Key key);

/// The menu caption: the text and the key's label in brackets, "切线(T)".
std::string MenuCaption(const CommandRow& row);

/// Whether `pane`'s context menu shows the row.
bool InMenuOf(const CommandRow& row, PaneId pane);

/// Whether the row's item can be chosen with `record` loaded and `explored`.
bool IsEnabled(const CommandRow& row, const ExperimentRecord& record, const Exploration& explored);

/// Whether the row's item shows a check mark with `explored`; never for an
/// item that is not checkable.
bool IsChecked(const CommandRow& row, const Exploration& explored);

} // namespace quendral
