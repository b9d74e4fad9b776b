#pragma once

#include "core/charts/ChartTypes.h"
#include "core/charts/Surface.h"

#include <array>
#include <string>

namespace quendral {

/// What the Newton diagram reports: ball 1's mass in 0.01 g, the rail angle
/// in radians and the fitted c2 of ball 1's displacement (a = −2·c2).
struct NewtonDiagramValues {
    int ballMass1 = 0;
    double railAngle = 0.0;
    double c2 = 0.0;
};

/// The four lines under the diagram's title: mass and rail angle, the rail
/// component of g with its force, the measured acceleration with its force,
/// and the verdict (equal, or the difference in percent of the rail
/// component, "basically verified" within ±10 %).
std::array<std::string, 4> NewtonDiagramLines(const NewtonDiagramValues& values);

/// "下滑加速度:<−2·c2>米/秒秒", written along the incline.
std::string NewtonSlopeText(const NewtonDiagramValues& values);
/// "重力加速度分量:<sin θ · 9.8>米/秒秒" after three leading spaces on a
/// printer page, eight on the screen.
std::string NewtonGravityText(const NewtonDiagramValues& values, bool printing);

/// The diagram of a ball on a 15° incline with its weight, the weight's two
/// components and the acceleration along the incline, two rotated texts, a
/// centred, underlined title "牛顿第二定律验证示意图" at the rectangle's top
/// and the four lines of NewtonDiagramLines() under it, in `size` tenths of
/// a point. The drawn incline is fixed; the measured angle appears only in
/// the texts.
void DrawNewtonDiagram(const Rect& pageRect, Surface& surface, const Rect& rect, int size,
                       Colour lineColour, bool printing, const NewtonDiagramValues& values);

} // namespace quendral
