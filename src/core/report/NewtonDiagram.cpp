/*
 * Draws the Newton's second law diagram of a report and writes its texts. NewtonDiagramLines,
 * NewtonSlopeText and NewtonGravityText turn ball 1's mass, the rail angle and the fitted c2 into
 * text. In them, the measured acceleration −2·c2 is set against the rail component sin θ ·
 * kGravity. DrawNewtonDiagram draws a fixed incline, the ball, the force arrows and two rotated
 * texts, then the centred title and the four lines under it. Each size table holds a screen value
 * at index 0 and a printer value at index 1, chosen by `printing`.
 */
#include "core/report/NewtonDiagram.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/charts/ScopedSelection.h"
#include "core/data/PrintfText.h"
#include "core/report/ReportPrimitives.h"

#include <cmath>

namespace quendral {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kWhite = Rgb(255, 255, 255);

// The incline is drawn at 15° whatever the rail's angle.
constexpr double kInclineAngle = kPi / 12;
constexpr double kDegreesPerHalfTurn = 180.0;

constexpr int kPenWidth[] = {2, 4}; // screen, printer
constexpr int kArrowLength[] = {55, 300};
constexpr int kBallRadius[] = {10, 50};
constexpr int kBaseLineOffset[] = {7, -50}; // added to the rectangle's bottom
constexpr int kRotatedTextHeight[] = {7, 35};
constexpr int kRotatedTextWeight = 500;
constexpr int kRotatedTextEscapement = 150; // tenths of a degree

constexpr std::string_view kTitle = "牛顿第二定律验证示意图";
// Within this share of the rail component the law counts as verified.
constexpr double kVerifiedShare = 0.1;
constexpr double kPercent = 100.0;

// Drops the fraction toward zero, so a pixel offset such as 63.9 becomes 63.
int Truncate(double value)
{
    return static_cast<int>(value);
}

} // namespace

std::array<std::string, 4> NewtonDiagramLines(const NewtonDiagramValues& values)
{
    // The mass is stored in 0.01 g; dividing by kStoredUnitsPerSiUnit gives the value the first
    // line prints in kg.
    const double mass = values.ballMass1 / kStoredUnitsPerSiUnit;
    const double measured = -2 * values.c2;
    const double railComponent = std::sin(values.railAngle) * kGravity;
    // The difference is positive when the ball accelerates less than the rail component: a rail
    // component of 1.0 and a measured 0.95 give 0.05.
    const double difference = railComponent - measured;

    std::string verdict;
    // Only an exact zero difference gives the equal verdict; any other difference is told as a
    // percentage.
    if (difference == 0) {
        verdict = "上述两种力相等从而验证了牛顿第二定律F=ma";
    } else {
        // The share is a signed fraction of the rail component. At 0.05 / 1.0 = 0.05 it lies
        // within ±kVerifiedShare, so the line prints 5 and adds the basically-verified clause. At
        // −0.12 it would print −12 alone.
        const double share = difference / railComponent;
        verdict = PrintfText("上述两种力相差:%f", kPercent * difference / railComponent) + "%";
        if (-kVerifiedShare <= share && share <= kVerifiedShare)
            verdict += ",基本验证了牛顿第二定律F=ma";
    }
    // Each force is the mass times an acceleration, sin θ · m · g for the rail and m · (−2 · c2)
    // as measured. The angle is printed in degrees, so 0.1 rad prints about 5.73.
    return {
        PrintfText("实验球质量:%fkg,导轨倾斜角:%f度", mass,
                   values.railAngle * kDegreesPerHalfTurn / kPi),
        PrintfText("导轨斜面上的加速度分量:%f米/秒秒,重力分量F=%f牛顿", railComponent,
                   std::sin(values.railAngle) * (mass * kGravity)),
        PrintfText("测量出来的实验球加速度:%f米/秒秒,相应外力ma=%f牛顿", measured,
                   (-mass) * (2 * values.c2)),
        verdict,
    };
}

std::string NewtonSlopeText(const NewtonDiagramValues& values)
{
    return PrintfText("下滑加速度:%f米/秒秒", -2 * values.c2);
}

std::string NewtonGravityText(const NewtonDiagramValues& values, bool printing)
{
    const double component = std::sin(values.railAngle) * kGravity;
    // The width of the leading space is the only difference between the printer and screen texts.
    return printing ? PrintfText("   重力加速度分量:%f米/秒秒", component)
                    : PrintfText("        重力加速度分量:%f米/秒秒", component);
}

void DrawNewtonDiagram(const Rect& pageRect, Surface& surface, const Rect& rect, int size,
                       Colour lineColour, bool printing, const NewtonDiagramValues& values)
{
    const int target = printing ? 1 : 0;
    const int penWidth = kPenWidth[target];
    const int arrow = kArrowLength[target];
    const int radius = kBallRadius[target];
    const int left = rect.left;
    const int width = rect.width();
    const int baseY = rect.bottom + kBaseLineOffset[target];
    const double sine = std::sin(kInclineAngle);
    const double cosine = std::cos(kInclineAngle);
    const double tangent = std::tan(kInclineAngle);

    ScopedSelection selection(surface);
    selection.SelectPen(Pen{PenStyle::Solid, penWidth, lineColour});
    // Draws two sides of the incline. The first runs along the base from right to left. The second
    // rises back to the right edge, tan 15° times the width higher, and the right edge is left
    // open.
    surface.MoveTo({rect.right, baseY});
    surface.LineTo({left, baseY});
    surface.LineTo({rect.right, baseY - Truncate(tangent * width)});

    // The ball rests on the incline at mid-width.
    const Point centre{left + width / 2, baseY - Truncate(radius / cosine + (width / 2) * tangent)};
    selection.SelectPen(Pen{PenStyle::Solid, penWidth, kRed});
    surface.Ellipse({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
                    true, kWhite);

    const Point weight{centre.x, centre.y + arrow};
    // The weight points straight down by one arrow length. Its two components have lengths
    // arrow·cos and arrow·sin. They point along (−sin, −cos), perpendicular to the drawn incline,
    // and along (−cos, sin), down the incline.
    const Point normal{centre.x - Truncate(sine * (arrow * cosine)),
                       centre.y - Truncate(cosine * (arrow * cosine))};
    const Point downSlope{centre.x - Truncate(cosine * (arrow * sine)),
                          centre.y + Truncate(sine * (arrow * sine))};
    for (const Point tip : {weight, normal, downSlope})
        DrawArrow(surface, centre.x, centre.y, tip.x, tip.y, kBlue, printing);
    selection.SelectPen(Pen{PenStyle::Solid, penWidth, kRed});
    // Joins the three tips with red lines, from the perpendicular component through the down-slope
    // one to the weight.
    surface.MoveTo(normal);
    surface.LineTo(downSlope);
    surface.LineTo(weight);

    // The acceleration arrow lies up the incline from the ball. Its end sits half an arrow length
    // from the centre along (cos, −sin), and it is drawn toward that end from one more arrow
    // length further up.
    const Point accelerTip{centre.x + Truncate(cosine * arrow / 2),
                           centre.y - Truncate(sine * arrow / 2)};
    DrawArrow(surface, accelerTip.x + Truncate(cosine * arrow),
              accelerTip.y - Truncate(sine * arrow), accelerTip.x, accelerTip.y, kBlue, printing);

    FontSpec rotated;
    rotated.face = std::string(kReportFace);
    rotated.height = kRotatedTextHeight[target];
    // The characters are half as wide as they are high. An escapement of 150 tenths of a degree
    // tilts the text by 15°, the same as kInclineAngle.
    rotated.width = rotated.height / 2;
    rotated.weight = kRotatedTextWeight;
    rotated.escapement = kRotatedTextEscapement;
    selection.SelectFont(rotated);
    surface.SetTextColour(kRed);
    surface.DrawText({accelerTip.x, accelerTip.y - radius}, NewtonSlopeText(values));
    // The gravity text starts at the rectangle's left edge, two ball radii above the baseline.
    surface.DrawText({left, baseY - 2 * radius}, NewtonGravityText(values, printing));

    // The title and the lines use the unrotated report font at `size`. The title is measured in
    // that font so it can be centred across the rectangle.
    selection.SelectFont(PointFont(surface, size, kReportFace));
    const Size title = surface.TextExtent(kTitle);
    const Point titleEnd =
        PutText(pageRect, surface, {left + (width - title.width) / 2, rect.top}, kTitle,
                TextStyle{.size = size, .colour = lineColour, .underlined = true});
    const int height = title.height;
    // The lines start half a title height below where the title ended and step by 1.2 title
    // heights. A height of 20 puts them 10, 34, 58 and 82 below it.
    int y = titleEnd.y + height / 2;
    for (const std::string& line : NewtonDiagramLines(values)) {
        PutText(pageRect, surface, {left, y}, line, {size, kReportFace, lineColour});
        y += height + height / 5;
    }
}

} // namespace quendral
