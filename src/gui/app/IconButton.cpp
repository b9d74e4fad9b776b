/*
 * IconButton is a flat push button that paints itself: a background chosen from pointer and focus
 * state, and a centred icon scaled by m_iconScale. When pressed, the icon moves one pixel and a
 * sunken border is drawn. Enter and leave events track the pointer, and each setter or state
 * change calls update so the next paint uses the new state.
 */
#include "IconButton.h"

#include "platform/QtConversions.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace quendral {
namespace {

// At scale 1 the 32-pixel icon leaves two pixels on each side of the 36-pixel button.
constexpr int kIconSize = 32;
constexpr int kButtonSize = 36;

} // namespace

IconButton::IconButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setIconSize(QSize(kIconSize, kIconSize));
    // The window places the buttons itself and the dialog must not make one
    // of them its default: Enter presses the focused button only.
    setAutoDefault(false);
}

void IconButton::SetIcons(const QIcon& normal, const QIcon& hover)
{
    m_normalIcon = normal;
    m_hoverIcon = hover;
    update();
}

void IconButton::SetColours(const IconButtonColours& colours)
{
    m_hoverColour = ToQColor(colours.hover);
    m_normalColour = ToQColor(colours.normal);
    m_focusColour = ToQColor(colours.focus);
    update();
}

QColor IconButton::CurrentBackground() const
{
    // The pointer comes first: a focused button under the pointer shows the hover colour.
    if (m_pointerOver)
        return m_hoverColour;
    return hasFocus() ? m_focusColour : m_normalColour;
}

QSize IconButton::sizeHint() const
{
    return QSize(kButtonSize, kButtonSize);
}

void IconButton::SetIconScale(double scale)
{
    m_iconScale = scale;
    update();
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), CurrentBackground());

    const bool pressed = isDown();
    // Without a hover icon the normal icon is kept under the pointer.
    const QIcon& icon = m_pointerOver && !m_hoverIcon.isNull() ? m_hoverIcon : m_normalIcon;
    // Rounded to nearest: scale 1.5 gives 48.5 and so 48 pixels.
    const int iconSize = static_cast<int>(kIconSize * m_iconScale + 0.5);
    QRect iconRect(0, 0, iconSize, iconSize);
    iconRect.moveCenter(rect().center());
    if (pressed)
        iconRect.translate(1, 1);
    icon.paint(&painter, iconRect);

    if (pressed) {
        // Dark top and left edges with light bottom and right ones make the pressed button look
        // sunken.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}

void IconButton::keyPressEvent(QKeyEvent* event)
{
    // Not being a default button, a plain push button would ignore Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Both Return and keypad Enter click the focused button.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void IconButton::enterEvent(QEnterEvent* event)
{
    // Background and icon both depend on this flag, so a repaint follows.
    m_pointerOver = true;
    update();
    QPushButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event)
{
    m_pointerOver = false;
    update();
    QPushButton::leaveEvent(event);
}

} // namespace quendral
