#include "ColorSlots.h"

namespace quendral {

ColorSlots ColorSlots::Defaults()
{
    ColorSlots colours;
    colours.values = {
        rgb::Make(255, 0, 0),     rgb::Make(1, 83, 173),    rgb::Make(255, 255, 0),
        rgb::Make(104, 58, 124),  rgb::Make(0, 0, 255),     rgb::Make(255, 247, 221),
        rgb::Make(255, 0, 0),     rgb::Make(217, 252, 255), rgb::Make(0, 0, 0),
        rgb::Make(255, 247, 221), rgb::Make(217, 0, 124),   rgb::Make(0, 247, 255),
        rgb::Make(255, 0, 221),
    };
    return colours;
}

} // namespace quendral
