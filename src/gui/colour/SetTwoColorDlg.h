#pragma once

#include "ColourDialog.h"

#include <cstdint>

namespace quendral {

class Services;

/// "设置颜色" for a foreground and a background colour (the main window's
/// summary text and background).
class SetTwoColorDlg : public ColourDialog {
    Q_OBJECT
public:
    explicit SetTwoColorDlg(Services& services, QWidget* parent = nullptr);

    std::uint32_t foregroundColour() const { return colour(kForeground); }
    std::uint32_t backgroundColour() const { return colour(kBackground); }
    void setForegroundColour(std::uint32_t colour) { setColour(kForeground, colour); }
    void setBackgroundColour(std::uint32_t colour) { setColour(kBackground, colour); }

private:
    // The rows, top to bottom.
    enum Row : int {
        kForeground,
        kBackground
    };
};

} // namespace quendral
