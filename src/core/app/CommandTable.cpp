#include "core/app/CommandTable.h"

namespace quendral {
namespace {

constexpr CommandRow ExploreRow(ExploreAction action, std::string_view text, Key key,
                                MenuPlacement menu, int id, EnableRule rule,
                                std::optional<Key> otherKey = std::nullopt,
                                CheckRule check = CheckRule::NotCheckable)
{
    return {action, key, otherKey, KeyRule::Plain, text, menu, id, check, rule};
}

constexpr CommandRow ViewRow(ViewCommand command, KeyRule keyRule, Key key,
                             std::optional<Key> otherKey = std::nullopt)
{
    return {command, key, otherKey, keyRule};
}

constexpr MenuPlacement kEvery = MenuPlacement::EveryPane;

constexpr CommandRow kRows[] = {
    // The tangent belongs to the displacement; its item leads that menu's part.
    ExploreRow(ExploreAction::ToggleTangent, "切线", Key::T, MenuPlacement::DistancePane,
               ExploreMenu::kTangent, EnableRule::WithSamples, std::nullopt,
               CheckRule::TangentShown),
    ExploreRow(ExploreAction::ClearRange, "清除拟合区间", Key::Escape, kEvery,
               ExploreMenu::kClearRange, EnableRule::WithRange),
    ExploreRow(ExploreAction::CursorBack, "光标左移一点", Key::Left, kEvery,
               ExploreMenu::kCursorBack, EnableRule::WithSamples),
    ExploreRow(ExploreAction::CursorForward, "光标右移一点", Key::Right, kEvery,
               ExploreMenu::kCursorForward, EnableRule::WithSamples),
    // '=' is '+' without Shift on most keyboards.
    ExploreRow(ExploreAction::ZoomIn, "放大时间轴", Key::Plus, kEvery, ExploreMenu::kZoomIn,
               EnableRule::WithSamples, Key::Equal),
    ExploreRow(ExploreAction::ZoomOut, "缩小时间轴", Key::Minus, kEvery, ExploreMenu::kZoomOut,
               EnableRule::WithZoom),
    ExploreRow(ExploreAction::ZoomWhole, "显示全部时间", Key::Home, kEvery, ExploreMenu::kZoomWhole,
               EnableRule::WithZoom),
    // Esc that clears no range (held with a modifier, or in a menu) would
    // end the dialog.
    ViewRow(ViewCommand::KeepOpen, KeyRule::Any, Key::Escape),
    // Taken wherever the focus is and going no further: a key the focused
    // control ignores would otherwise reach the window a second time.
    ViewRow(ViewCommand::OpenHelp, KeyRule::Any, Key::F6),
    ViewRow(ViewCommand::RunSuitedAnalysis, KeyRule::Any, Key::F8),
    ViewRow(ViewCommand::ToggleFullScreen, KeyRule::Any, Key::F11),
    // Ctrl+= is Ctrl++ without Shift, as browsers take both.
    ViewRow(ViewCommand::LargerScale, KeyRule::Ctrl, Key::Equal, Key::Plus),
    ViewRow(ViewCommand::SmallerScale, KeyRule::Ctrl, Key::Minus),
    ViewRow(ViewCommand::ActualScale, KeyRule::Ctrl, Key::Digit0),
};

bool Takes(const CommandRow& row, const KeyPress& press)
{
    if (press.key != row.key && press.key != row.otherKey)
        return false;
    const KeyModifiers& held = press.modifiers;
    switch (row.keyRule) {
    case KeyRule::Plain:
        return !held.ctrl && !held.alt && !held.meta && !press.inMenu;
    case KeyRule::Any:
        return true;
    case KeyRule::Ctrl:
        return held.ctrl;
    }
    return false;
}

} // namespace

std::span<const CommandRow> CommandRows()
{
    return kRows;
}

const CommandRow* CommandForKey(const KeyPress& press)
{
    for (const CommandRow& row : kRows)
        if (Takes(row, press))
            return &row;
    return nullptr;
}

std::string_view KeyLabel(Key key)
{
    switch (key) {
    case Key::Escape:
        return "Esc";
    case Key::Left:
        return "←";
    case Key::Right:
        return "→";
    case Key::Home:
        return "Home";
    case Key::Plus:
        return "+";
    case Key::Equal:
        return "=";
    case Key::Minus:
        return "-";
    case Key::Digit0:
        return "0";
    case Key::T:
        return "T";
    case Key::F6:
        return "F6";
    case Key::F8:
        return "F8";
    case Key::F11:
        return "F11";
    }
    return {};
}

std::string MenuCaption(const CommandRow& row)
{
    std::string caption(row.text);
    caption += '(';
    caption += KeyLabel(row.key);
    caption += ')';
    return caption;
}

bool InMenuOf(const CommandRow& row, PaneId pane)
{
    switch (row.menu) {
    case MenuPlacement::None:
        return false;
    case MenuPlacement::DistancePane:
        return pane == PaneId::Distance;
    case MenuPlacement::EveryPane:
        return true;
    }
    return false;
}

bool IsEnabled(const CommandRow& row, const ExperimentRecord& record, const Exploration& explored)
{
    // No row of this table runs an analysis of its own.
    return RuleAllows(row.rule, AnalysisKind::LineFit, record, explored);
}

bool IsChecked(const CommandRow& row, const Exploration& explored)
{
    switch (row.check) {
    case CheckRule::NotCheckable:
        return false;
    case CheckRule::TangentShown:
        return explored.tangent;
    }
    return false;
}

} // namespace quendral
