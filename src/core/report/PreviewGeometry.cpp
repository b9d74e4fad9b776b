/*
 * Places a preview window on a screen (full screen height, three quarters as wide, centred across)
 * and a fixed-size button inset from the window's bottom right.
 */
#include "core/report/PreviewGeometry.h"

namespace quendral {
namespace {

constexpr double kPageAspect = 0.75;
constexpr int kButtonRightInset = 65;
constexpr int kButtonBottomInset = 54;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 22;

} // namespace

PreviewGeometry PreviewPlacement(int screenWidth, int screenHeight)
{
    const int width = static_cast<int>(screenHeight * kPageAspect);
    // For a 1920×1080 screen, the width is 810 and left is (1920−810)/2 = 555. The button spans
    // 745..805 across and 1026..1048 down.
    const int left = (screenWidth - width) / 2;
    const int buttonLeft = width - kButtonRightInset;
    const int buttonTop = screenHeight - kButtonBottomInset;
    return {{left, 0, left + width, screenHeight},
            {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight}};
}

} // namespace quendral
