/*
 * Checks the command table that drives pane menus and keyboard shortcuts. Each CommandRow carries
 * an id, a command, a menu placement and a check rule. InMenuOf and MenuCaption build a pane's
 * menu from the rows, in table order. IsEnabled and IsChecked judge a row against the loaded
 * record and the current Exploration. CommandForKey picks the row, if any, that a key press with
 * given modifiers runs.
 */
#include "core/app/CommandTable.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace quendral {
namespace {

// A menu entry is comparable and printable, so a vector mismatch in EXPECT_EQ lists the entries
// that differ.
struct MenuEntry {
    std::string caption;
    int id;
    bool checkable;
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const MenuEntry& entry)
    {
        return out << entry.caption << " " << entry.id << (entry.checkable ? " checkable" : "");
    }
};

// Entries keep the order of CommandRows. An entry is checkable whenever its row has any check rule
// other than NotCheckable.
std::vector<MenuEntry> MenuOf(PaneId pane)
{
    std::vector<MenuEntry> entries;
    for (const CommandRow& row : CommandRows())
        if (InMenuOf(row, pane))
            entries.push_back({MenuCaption(row), row.id, row.check != CheckRule::NotCheckable});
    return entries;
}

TEST(CommandTable, EachPaneMenuShowsItsItemsOfExploringInOrder)
{
    const std::vector<MenuEntry> common = {
        {"清除拟合区间(Esc)", 33001, false}, {"光标左移一点(←)", 33002, false},
        {"光标右移一点(→)", 33003, false},   {"放大时间轴(+)", 33005, false},
        {"缩小时间轴(-)", 33006, false},     {"显示全部时间(Home)", 33007, false},
    };
    // Only the distance pane puts the tangent item first, and only there is it checkable. The
    // other panes share the six common items.
    std::vector<MenuEntry> distance = {{"切线(T)", 33004, true}};
    distance.insert(distance.end(), common.begin(), common.end());
    EXPECT_EQ(MenuOf(PaneId::Distance), distance);
    EXPECT_EQ(MenuOf(PaneId::Velocity), common);
    EXPECT_EQ(MenuOf(PaneId::Acceler), common);
}

TEST(CommandTable, OnlyCommandsOfExploringHaveMenuItems)
{
    // The panes run what their items carry through the exploring operation.
    std::set<int> ids;
    for (const CommandRow& row : CommandRows()) {
        // Having a menu placement must coincide exactly with carrying an ExploreAction, and those
        // ids must not repeat.
        const bool exploring = std::holds_alternative<ExploreAction>(row.command);
        EXPECT_EQ(row.menu != MenuPlacement::None, exploring) << MenuCaption(row);
        if (exploring) {
            EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        }
    }
}

TEST(CommandTable, ItemsAreEnabledAndCheckedByWhatIsExplored)
{
    const ExperimentRecord samples =
        testing::MakeRecord("自由落体运动实验", 20, 0.01, [](double t) { return t; });
    const ExperimentRecord none;
    // Sets every exploration field at once, so every menu item can be enabled.
    const Exploration everything{
        .range = FitRange{0.05, 0.1}, .cursor = 3, .tangent = true, .zoom = TimeWindow{0.0, 0.1}};
    struct Case {
        const char* name;
        const ExperimentRecord& record;
        Exploration explored;
        std::set<int> enabled;
        std::set<int> checked;
    };
    // Samples alone enable cursor moves, the tangent and zoom in. A range enables clear (33001). A
    // zoom enables zoom out and show all (33006, 33007). Tangent is checked only when the tangent
    // flag is on.
    const Case cases[] = {
        {"nothing loaded", none, {}, {}, {}},
        {"samples", samples, {}, {33002, 33003, 33004, 33005}, {}},
        {"samples, everything explored",
         samples,
         everything,
         {33001, 33002, 33003, 33004, 33005, 33006, 33007},
         {33004}},
        // A range or a zoom is enough for its items, samples or not.
        {"a range being dragged",
         none,
         {.range = FitRange{0.05, 0.1}, .dragging = true},
         {33001},
         {}},
        {"a zoom", none, {.zoom = TimeWindow{0.0, 0.1}}, {33006, 33007}, {}},
    };
    for (const Case& c : cases) {
        std::set<int> enabled;
        std::set<int> checked;
        for (const CommandRow& row : CommandRows()) {
            // Rows outside menus are skipped, because the expected sets cover only menu items.
            if (row.menu == MenuPlacement::None)
                continue;
            if (IsEnabled(row, c.record, c.explored))
                enabled.insert(row.id);
            if (IsChecked(row, c.explored))
                checked.insert(row.id);
        }
        EXPECT_EQ(enabled, c.enabled) << c.name;
        EXPECT_EQ(checked, c.checked) << c.name;
    }
}

// The modifier sets combine in the cases below to test each rule of which modifiers a key
// tolerates.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kMeta{.meta = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};

TEST(CommandTable, KeysRunTheirCommandsWithTheRightModifiers)
{
    struct Case {
        KeyPress press;
        std::optional<WindowCommand> command;
    };
    // The third KeyPress field marks a press while a menu is open, which blocks the exploring
    // keys. T tolerates Shift but not Ctrl, Alt or Meta. Equal works as Plus. The function keys
    // ignore modifiers. The scale keys need Ctrl.
    const Case cases[] = {
        // Exploring: alone or with Shift, never in a menu.
        {{Key::T, kNone}, ExploreAction::ToggleTangent},
        {{Key::T, kShift}, ExploreAction::ToggleTangent},
        {{Key::T, kCtrl}, std::nullopt},
        {{Key::T, kAlt}, std::nullopt},
        {{Key::T, kMeta}, std::nullopt},
        {{Key::T, kNone, true}, std::nullopt},
        {{Key::Left, kNone}, ExploreAction::CursorBack},
        {{Key::Right, kShift}, ExploreAction::CursorForward},
        {{Key::Right, kNone, true}, std::nullopt},
        {{Key::Plus, kShift}, ExploreAction::ZoomIn},
        {{Key::Equal, kNone}, ExploreAction::ZoomIn},
        {{Key::Minus, kNone}, ExploreAction::ZoomOut},
        {{Key::Home, kNone}, ExploreAction::ZoomWhole},
        {{Key::Home, kCtrl}, std::nullopt},
        {{Key::Digit0, kNone}, std::nullopt},
        // Esc clears the range alone; otherwise it is only kept from the dialog.
        {{Key::Escape, kNone}, ExploreAction::ClearRange},
        {{Key::Escape, kShift}, ExploreAction::ClearRange},
        {{Key::Escape, kCtrl}, ViewCommand::KeepOpen},
        {{Key::Escape, kNone, true}, ViewCommand::KeepOpen},
        // The function keys whatever is held.
        {{Key::F6, kNone}, ViewCommand::OpenHelp},
        {{Key::F8, kCtrlAlt}, ViewCommand::RunSuitedAnalysis},
        {{Key::F11, kNone, true}, ViewCommand::ToggleFullScreen},
        // The scale with Ctrl, whatever else is held.
        {{Key::Equal, kCtrl}, ViewCommand::LargerScale},
        {{Key::Plus, kCtrlShift}, ViewCommand::LargerScale},
        {{Key::Minus, kCtrlAlt}, ViewCommand::SmallerScale},
        {{Key::Digit0, kCtrl}, ViewCommand::ActualScale},
        {{Key::Digit0, kNone, true}, std::nullopt},
        {{Key::Equal, kAlt}, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandRow* row = CommandForKey(c.press);
        // A key without a row becomes nullopt, so it can be compared with the expected empty
        // cases.
        const std::optional<WindowCommand> found =
            row ? std::optional<WindowCommand>(row->command) : std::nullopt;
        EXPECT_EQ(found, c.command)
            << "key " << KeyLabel(c.press.key) << " shift " << c.press.modifiers.shift << " ctrl "
            << c.press.modifiers.ctrl << " alt " << c.press.modifiers.alt << " meta "
            << c.press.modifiers.meta << " in menu " << c.press.inMenu;
    }
}

} // namespace
} // namespace quendral
