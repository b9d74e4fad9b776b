#pragma once

#include "core/charts/ChartTypes.h"

#include <QPointer>

#include <functional>
#include <optional>

class QMenu;
class QPoint;
class QWidget;

namespace quendral {

struct ColorSlots;
class Services;

/// The menu the right button opens on the strip below the panes:
/// "选择颜色", "高对比度" (checked while the palette is on) and
/// "恢复默认颜色". One is open at a time; a new one closes the last.
class ColourMenu {
public:
    /// What the items do, and whether the high-contrast palette is on.
    struct Commands {
        std::function<void()> chooseColours;
        std::function<void(bool)> setHighContrast;
        std::function<void()> restoreDefaults;
        std::function<bool()> highContrastOn;
    };

    ColourMenu(QWidget& owner, Commands commands);

    void Popup(const QPoint& globalPos);
    /// The menu while it is open.
    QMenu* menu() const { return m_menu; }

private:
    QWidget& m_owner;
    Commands m_commands;
    // Cleared by Qt when the menu is deleted, also while the owner itself is
    // being destroyed.
    QPointer<QMenu> m_menu;
};

/// "选择颜色": the summary line's text and the window's background
/// (slots 2 and 3) through the two-colour dialog; true when they changed.
bool ChooseWindowColours(Services& services, QWidget* parent, ColorSlots& colorSlots);

/// A pane's curve, background and axis colours through the three-colour
/// dialog, starting at `current`; nothing when it was cancelled.
std::optional<PaneColours> ChoosePaneColoursInDialog(Services& services, QWidget* parent,
                                                     const PaneColours& current);

} // namespace quendral
