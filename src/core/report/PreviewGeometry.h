#pragma once

#include "core/charts/ChartTypes.h"

namespace quendral {

/// Where the preview window goes on a screen: a portrait window of aspect
/// 3 : 4 as high as the screen, centred across it at the top, and its close
/// button near the bottom right (in the window's own coordinates).
struct PreviewGeometry {
    Rect window;
    Rect button;
};

PreviewGeometry PreviewPlacement(int screenWidth, int screenHeight);

} // namespace quendral
