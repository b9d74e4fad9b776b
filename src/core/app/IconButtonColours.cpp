#include "IconButtonColours.h"

#include "ColorSlots.h"

namespace quendral {
namespace {

constexpr int kFocusDarkening = 30;

} // namespace

IconButtonColours IconButtonColoursFor(std::uint32_t windowBackground)
{
    const int red = rgb::Red(windowBackground);
    const int green = rgb::Green(windowBackground);
    const int blue = rgb::Blue(windowBackground);
    // rgb::Make keeps the low byte, which is the modulo-256 wrap.
    return {rgb::Make(255 - red, 255 - green, 255 - blue), rgb::Make(red, green, blue),
            rgb::Make(red - kFocusDarkening, green - kFocusDarkening, blue - kFocusDarkening)};
}

} // namespace quendral
