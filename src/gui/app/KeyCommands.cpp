/*
 * Turns Qt key events into the command table's key presses and runs the command the table picks on
 * the main window. KeyPressOf maps the Qt key through TableKey and reads the four modifiers.
 * RunKeyCommand looks the press up with CommandForKey. It sends an ExploreAction to the window's
 * Explore() and otherwise runs the ViewCommand the row holds through RunViewCommand. A key the
 * table does not match returns false, so the event is handled further.
 */
#include "KeyCommands.h"

#include "core/app/ViewScale.h"
#include "gui/app/MorvaneDlg.h"

#include <QKeyEvent>

#include <variant>

namespace quendral {
namespace {

// Only these twelve keys can reach the table. Any other key yields nothing, so KeyPressOf drops it
// before the modifiers are read.
std::optional<Key> TableKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_Plus:
        return Key::Plus;
    case Qt::Key_Equal:
        return Key::Equal;
    case Qt::Key_Minus:
        return Key::Minus;
    case Qt::Key_0:
        return Key::Digit0;
    case Qt::Key_T:
        return Key::T;
    case Qt::Key_F6:
        return Key::F6;
    case Qt::Key_F8:
        return Key::F8;
    case Qt::Key_F11:
        return Key::F11;
    default:
        return std::nullopt;
    }
}

void RunViewCommand(MorvaneDlg& window, ViewCommand command)
{
    switch (command) {
    case ViewCommand::KeepOpen:
        return;
    case ViewCommand::OpenHelp:
        window.OpenHelp();
        return;
    case ViewCommand::RunSuitedAnalysis:
        window.RunKindDispatch();
        return;
    case ViewCommand::ToggleFullScreen:
        window.ToggleFullScreen();
        return;
    // Each step starts from the window's current percent, so repeated presses keep climbing.
    // SetScalePercent then lays out every control again.
    case ViewCommand::LargerScale:
        window.SetScalePercent(LargerScale(window.viewScale().percent));
        return;
    case ViewCommand::SmallerScale:
        window.SetScalePercent(SmallerScale(window.viewScale().percent));
        return;
    case ViewCommand::ActualScale:
        window.SetScalePercent(ViewScale::kSmallest);
        return;
    }
}

} // namespace

std::optional<KeyPress> KeyPressOf(const QKeyEvent& event, bool inMenu)
{
    const std::optional<Key> key = TableKey(event.key());
    if (!key)
        return std::nullopt;
    const Qt::KeyboardModifiers held = event.modifiers();
    // The aggregate is filled by position (shift, control, alt, meta), so a change to the order of
    // KeyModifiers' fields would swap the modifiers.
    const KeyModifiers modifiers{held.testFlag(Qt::ShiftModifier),
                                 held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier),
                                 held.testFlag(Qt::MetaModifier)};
    return KeyPress{*key, modifiers, inMenu};
}

bool RunKeyCommand(MorvaneDlg& window, const QKeyEvent& event, bool inMenu)
{
    const std::optional<KeyPress> press = KeyPressOf(event, inMenu);
    // A key unknown to TableKey gives a null row without a table lookup.
    const CommandRow* row = press ? CommandForKey(*press) : nullptr;
    if (!row)
        return false;
    if (const auto* action = std::get_if<ExploreAction>(&row->command))
        window.Explore(*action);
    else
        RunViewCommand(window, std::get<ViewCommand>(row->command));
    return true;
}

} // namespace quendral
