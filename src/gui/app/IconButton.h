#pragma once

#include "core/app/IconButtonColours.h"

#include <QColor>
#include <QIcon>
#include <QPushButton>

namespace quendral {

/// A flat push button that shows one icon normally and another while the
/// pointer is over it, on a background that depends on its state: the hover
/// colour under the pointer, else the focus colour while it has the keyboard
/// focus, else the normal colour. Enter presses it while it has the focus.
class IconButton : public QPushButton {
    Q_OBJECT
public:
    explicit IconButton(QWidget* parent = nullptr);

    void SetIcons(const QIcon& normal, const QIcon& hover);
    void SetColours(const IconButtonColours& colours);
    /// The icon's size as a multiple of its drawn size (the projector scale).
    void SetIconScale(double scale);

    QColor hoverColour() const { return m_hoverColour; }
    QColor normalColour() const { return m_normalColour; }
    QColor focusColour() const { return m_focusColour; }
    bool isPointerOver() const { return m_pointerOver; }
    /// The background the next paint uses.
    QColor CurrentBackground() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QIcon m_normalIcon;
    QIcon m_hoverIcon;
    QColor m_hoverColour;
    QColor m_normalColour;
    QColor m_focusColour;
    bool m_pointerOver = false;
    double m_iconScale = 1.0;
};

} // namespace quendral
