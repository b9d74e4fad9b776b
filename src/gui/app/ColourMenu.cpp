/*
 * ColourMenu builds a new context menu at each Popup, whose items only call the Commands callbacks
 * given at construction. The menu is a child of the owner and deletes itself when closed, with
 * m_menu following it. The two free functions run modal colour dialogs seeded with the current
 * colours and hand results back only when the dialog is accepted.
 */
#include "ColourMenu.h"

#include "core/app/ColorSlots.h"
#include "gui/colour/SetThreeColorDlg.h"
#include "gui/colour/SetTwoColorDlg.h"

#include <QMenu>

#include <utility>

namespace quendral {

ColourMenu::ColourMenu(QWidget& owner, Commands commands)
    : m_owner(owner), m_commands(std::move(commands))
{
}

void ColourMenu::Popup(const QPoint& globalPos)
{
    // Closing is enough: WA_DeleteOnClose lets Qt delete the old menu.
    if (m_menu)
        m_menu->close();
    m_menu = new QMenu(&m_owner);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu->addSeparator();
    // The owner is the connection context, so the links end with it; the lambdas capture this, so
    // the ColourMenu must live as long as its menus.
    QObject::connect(m_menu->addAction(QStringLiteral("选择颜色")), &QAction::triggered, &m_owner,
                     [this] { m_commands.chooseColours(); });
    QAction* highContrast = m_menu->addAction(QStringLiteral("高对比度"));
    highContrast->setCheckable(true);
    // Read at each popup, so the tick shows the palette's current state.
    highContrast->setChecked(m_commands.highContrastOn());
    QObject::connect(highContrast, &QAction::triggered, &m_owner,
                     [this](bool checked) { m_commands.setHighContrast(checked); });
    QObject::connect(m_menu->addAction(QStringLiteral("恢复默认颜色")), &QAction::triggered,
                     &m_owner, [this] { m_commands.restoreDefaults(); });
    m_menu->addSeparator();
    m_menu->popup(globalPos);
}

bool ChooseWindowColours(Services& services, QWidget* parent, ColorSlots& colorSlots)
{
    SetTwoColorDlg dialog(services, parent);
    dialog.setForegroundColour(colorSlots[ColorSlots::kSummaryText]);
    dialog.setBackgroundColour(colorSlots[ColorSlots::kWindowBackground]);
    // On cancel the slots stay untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    colorSlots[ColorSlots::kSummaryText] = dialog.foregroundColour();
    colorSlots[ColorSlots::kWindowBackground] = dialog.backgroundColour();
    // True whenever the dialog is accepted, even if the same colours were picked again.
    return true;
}

std::optional<PaneColours> ChoosePaneColoursInDialog(Services& services, QWidget* parent,
                                                     const PaneColours& current)
{
    SetThreeColorDlg dialog(services, parent);
    dialog.setCurveColour(current.curveColour);
    dialog.setBackgroundColour(current.backgroundColour);
    dialog.setAxisColour(current.axisColour);
    // Cancel gives no value, so the caller keeps its current colours.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PaneColours chosen;
    chosen.curveColour = dialog.curveColour();
    chosen.backgroundColour = dialog.backgroundColour();
    chosen.axisColour = dialog.axisColour();
    return chosen;
}

} // namespace quendral
