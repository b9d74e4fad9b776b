/*
 * Draws the Newton-check panes: an arrow primitive, the incline schematic's geometry and drawing,
 * and the two pane views that use them. InclineGeometryOf derives the base line, ball radius,
 * arrow length, slope angle and ball centre from the plot size alone. DrawInclineDiagram draws
 * from that geometry and calls DrawForceArrow for every arrow. ShowNewtonDistance redraws the
 * measurement, then overlays the fit and the analysis's text lines. ShowNewtonDiagram repaints the
 * pane and widens its plot rectangle in the shared pane geometry before drawing the diagram and
 * its labels.
 */
#include "core/charts/NewtonDrawing.h"

#include "core/analysis/AnalysisConstants.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/Contrast.h"
#include "core/charts/ScopedSelection.h"

#include <algorithm>
#include <cmath>

namespace quendral {

namespace {

// The base line sits this many pixels below the plot's bottom, so the incline's foot lies outside
// the plot.
constexpr int kBaseBelowPlot = 7;
constexpr double kRadiusShare = 0.1;
constexpr double kArrowPerRadius = 4.5;
constexpr int kDiagramPenWidth = 2;
constexpr Colour kInclineColour = Rgb(0, 0, 0);
constexpr Colour kBallColour = Rgb(0, 255, 0);
// The acceleration arrow: 130 pixels long, starting 1.5 radii up the slope.
constexpr double kAccelerArrowLength = 130.0;
constexpr double kAccelerArrowOffset = 1.5;

constexpr int kMinHead = 9;
constexpr int kMaxHead = 18;
constexpr int kMinHalfHead = 4;

// The texts along the incline.
constexpr int kSlopeFontHeight = 14;
constexpr int kSlopeFontWidth = 6;
constexpr int kSlopeFontWeight = 500;
// Next to a small ball the slope text moves up by this much (along the
// normal), beside a large one down by a fifth of the radius.
constexpr int kSmallRadius = 20;
constexpr double kSmallBallLift = 20.0;
constexpr double kLargeBallDrop = 0.2;

// The pane's labels: the title, then three lines at the top left.
constexpr int kLabelSizeNewton = 12;
constexpr int kTitleTop = 2;
constexpr int kLabelLeft = 2;
constexpr int kLabelTops[] = {18, 32, 46};

constexpr int kLinesTop = 2;
constexpr int kLineGap = 2;

// Truncates toward zero, not down: -2.7 becomes -2, so offsets pointing up or left shrink the same
// way as those pointing down or right.
int Trunc(double value)
{
    return static_cast<int>(value);
}

// Leaves the current position at `to`, so a following LineTo continues from there.
void Line(Surface& surface, Point from, Point to)
{
    surface.MoveTo(from);
    surface.LineTo(to);
}

} // namespace

void DrawForceArrow(Surface& surface, Point from, Point to, Colour colour, int size)
{
    // Worked example: size 20 gives a head of 13 and a half width of max(4, 4) = 4; size 30 gives
    // 20, clamped to 18, with a half width of 6.
    const int head = std::clamp(Trunc(size / 1.5), kMinHead, kMaxHead);
    const int half = std::max(head / 3, kMinHalfHead);
    ScopedSelection selection(surface);
    selection.SelectPen(Pen{PenStyle::Solid, 1, colour});
    Line(surface, from, to);

    const int x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
    Point corners[3] = {to, to, to};
    // A vertical shaft has no finite slope for atan, so the head's base is set head pixels back
    // from the tip along y and reaches half − 1 pixels to each side.
    if (x1 == x2) {
        const int y = y2 < y1 ? y2 + head : y2 - head;
        corners[1] = Point{x2 + half - 1, y};
        corners[2] = Point{x2 - half + 1, y};
    } else {
        // alpha is measured with y pointing up, hence y1 − y2. atan only covers −90°…90°, so
        // leftward arrows use the mirrored corner formulas in the else branch; both put the base
        // head pixels behind the tip and half pixels off the shaft on each side.
        const double alpha = std::atan(static_cast<double>(y1 - y2) / (x2 - x1));
        const double s = std::sin(alpha);
        const double c = std::cos(alpha);
        if (x1 < x2) {
            corners[1] = Point{x2 + Trunc(s * half) - Trunc(c * head),
                               y2 + Trunc(s * head) + Trunc(c * half)};
            corners[2] = Point{x2 - Trunc(c * head) - Trunc(s * half),
                               y2 + Trunc(s * head) - Trunc(c * half)};
        } else {
            corners[1] = Point{x2 + Trunc(c * head) + Trunc(s * half),
                               y2 + Trunc(c * half) - Trunc(s * head)};
            corners[2] = Point{x2 + Trunc(c * head) - Trunc(s * half),
                               y2 - Trunc(s * head) - Trunc(c * half)};
        }
    }
    // The triangle's tip is `to` itself, and the head is filled in the arrow's colour.
    surface.Polygon(corners, 3, colour);
}

std::optional<InclineGeometry> InclineGeometryOf(const Rect& plotRect)
{
    const int w = plotRect.width();
    const int h = plotRect.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    InclineGeometry g;
    g.baseY = plotRect.bottom + kBaseBelowPlot;
    // Worked example for a 400 × 300 plot: radius 30, arrow length min(135, 150) = 135, slope
    // atan(0.75) ≈ 36.87°.
    g.radius = Trunc(kRadiusShare * (h < w ? h : w));
    g.arrowLength = std::min(Trunc(kArrowPerRadius * g.radius), kMaxArrowLength);
    g.slopeAngle = std::atan(static_cast<double>(h) / w);
    const int halfWidth = w / 2;
    // The incline rises tan φ · halfWidth at mid-width, and a further r / cos φ vertically puts
    // the centre r pixels from the incline along its normal, so the ball touches it. For 400 × 300
    // that is 150 + 37.5, giving baseY − 187.
    g.centre =
        Point{plotRect.left + halfWidth, g.baseY - Trunc(g.radius / std::cos(g.slopeAngle) +
                                                         std::tan(g.slopeAngle) * halfWidth)};
    return g;
}

void DrawInclineDiagram(Surface& surface, const Rect& plotRect, const PaneColours& pane,
                        std::string_view slopeText, std::string_view gravityText)
{
    const std::optional<InclineGeometry> geometry = InclineGeometryOf(plotRect);
    if (!geometry)
        return;
    const InclineGeometry& g = *geometry;
    const double sinPhi = std::sin(g.slopeAngle);
    const double cosPhi = std::cos(g.slopeAngle);
    const int r = g.radius;
    const int s = g.arrowLength;
    const int cx = g.centre.x;
    const int cy = g.centre.y;

    ScopedSelection selection(surface);
    selection.SelectPen(Pen{PenStyle::Solid, kDiagramPenWidth, kInclineColour});
    // The base line runs from right to left, then the incline climbs from the left foot to the
    // plot's right edge at the slope the geometry used.
    surface.MoveTo(Point{plotRect.right, g.baseY});
    surface.LineTo(Point{plotRect.left, g.baseY});
    surface.LineTo(
        Point{plotRect.right, g.baseY - Trunc(std::tan(g.slopeAngle) * plotRect.width())});

    selection.SelectPen(Pen{PenStyle::Solid, kDiagramPenWidth, kBallColour});
    surface.Ellipse(Rect{cx - r, cy - r, cx + r, cy + r}, false, kBallColour);

    // The weight points straight down with length s. The normal has length s·cos φ along the
    // incline's upward normal, and downSlope has length s·sin φ down the slope, so downSlope −
    // normal equals the weight vector.
    const Point weight{cx, cy + s};
    const Point normal{cx - Trunc(sinPhi * (cosPhi * s)), cy - Trunc(cosPhi * (cosPhi * s))};
    const Point downSlope{cx - Trunc(cosPhi * (sinPhi * s)), cy + Trunc(sinPhi * (sinPhi * s))};
    DrawForceArrow(surface, g.centre, weight, kArrowColour, r);
    DrawForceArrow(surface, g.centre, normal, kArrowColour, r);
    DrawForceArrow(surface, g.centre, downSlope, kArrowColour, r);
    // The arrows leave the green pen current for the lines joining their tips.
    Line(surface, normal, downSlope);
    // This continues from the down-slope tip. The two joins close the decomposition: normal tip to
    // down-slope tip is the weight vector moved, and down-slope tip to weight tip is the normal
    // vector reversed.
    surface.LineTo(weight);

    // (ax, ay) lies 1.5 radii up the slope from the centre. The acceleration arrow runs to it from
    // 130 pixels further up, so its head points down the slope; the point is then reused as the
    // texts' anchor.
    int ax = cx + Trunc(cosPhi * kAccelerArrowOffset * r);
    int ay = cy - Trunc(sinPhi * kAccelerArrowOffset * r);
    DrawForceArrow(
        surface,
        Point{ax + Trunc(cosPhi * kAccelerArrowLength), ay - Trunc(sinPhi * kAccelerArrowLength)},
        Point{ax, ay}, kArrowColour, r);

    // The fifth field is the slope angle cut to whole degrees and given in tenths (36.87° → 360),
    // so both texts run along the incline.
    const FontSpec font{std::string(kLabelFace),
                        kSlopeFontHeight,
                        kSlopeFontWidth,
                        kSlopeFontWeight,
                        Trunc(g.slopeAngle * 180 / kPi) * 10,
                        false};
    selection.SelectFont(font);
    // Beside a small ball (r ≤ 20) the anchor rises by 20·cos φ; otherwise it drops by r/5, e.g. 6
    // pixels for r = 30.
    if (r <= kSmallRadius)
        ay -= Trunc(cosPhi * kSmallBallLift);
    else
        ay += Trunc(kLargeBallDrop * r);
    if (!slopeText.empty()) {
        surface.SetTextColour(ReadableText(kArrowColour, pane));
        surface.DrawText(Point{ax, ay}, slopeText);
    }
    if (!gravityText.empty()) {
        // d is the distance from the text anchor to the down-slope arrow's tip.
        const int d = Trunc(std::sqrt(static_cast<double>(ax - downSlope.x) * (ax - downSlope.x) +
                                      static_cast<double>(ay - downSlope.y) * (ay - downSlope.y)));
        const int w = surface.TextExtent(gravityText).width;
        surface.SetTextColour(ReadableText(kRailComponentColour, pane));
        // The start point lies w + d + 2 pixels down the slope from the anchor, so the text,
        // running up the slope, ends d + 2 pixels short of it.
        surface.DrawText(Point{ax - Trunc(cosPhi * (w + d + 2)), ay + Trunc(sinPhi * (w + d + 2))},
                         gravityText);
    }
}

void ShowNewtonDistance(const PaneTarget& pane, const ExperimentRecord& record,
                        const NewtonAnalysis& analysis, double oneBallScale)
{
    // The measurement is drawn first so the fitted series lies over it.
    RedrawMeasurement(pane, record, oneBallScale);
    const PaneGeometry& g = pane.geometry;
    DrawPaneSeries(pane, record, analysis.displacement, ReadableOn(kFitColour, pane.colours),
                   oneBallScale, kTimeScaleOnly, g.origin);
    // Line 4 sets the indent and the spacing; a failed fit leaves it empty,
    // and line 1 (its notice) takes its place.
    const std::string& reference =
        analysis.lines[3].empty() ? analysis.lines[0] : analysis.lines[3];
    // The extent comes from whatever font the surface has selected, and the same x is shared by
    // every line.
    const Size extent = pane.surface.TextExtent(reference);
    const int x = g.plotRect.left + (g.plotRect.width() - extent.width) / 2;
    const int step = extent.height + kLineGap;
    pane.surface.SetTextColour(ReadableText(kFitColour, pane.colours));
    // Empty lines are skipped but keep their slot, so line k always sits at top + 2 + k·step.
    for (std::size_t k = 0; k < analysis.lines.size(); ++k) {
        if (!analysis.lines[k].empty())
            pane.surface.DrawText(Point{x, g.plotRect.top + kLinesTop + static_cast<int>(k) * step},
                                  analysis.lines[k]);
    }
}

void ShowNewtonDiagram(const PaneTarget& pane, const NewtonAnalysis& analysis)
{
    // These edits to the pane geometry remain after this call, so later drawing in the pane sees
    // the full-width plot and moved origin.
    PaneGeometry& g = pane.geometry;
    pane.surface.FillRect(g.clientRect, pane.colours.backgroundColour);
    g.plotRect.left = g.clientRect.left;
    g.plotRect.right = g.clientRect.right - 1;
    g.origin.x = g.plotRect.left;
    DrawInclineDiagram(pane.surface, g.plotRect, pane.colours, analysis.labels.slopeAcceleration,
                       analysis.labels.gravityAcceleration);

    const NewtonLabels& labels = analysis.labels;
    // Empty texts are skipped, and each colour is adjusted for the pane's background before
    // drawing.
    const auto label = [&](int x, int y, const std::string& text, Colour colour, bool centred,
                           bool underlined) {
        if (!text.empty())
            DrawLabel(g.clientRect, pane.surface, x, y, text, kLabelSizeNewton, kLabelFace,
                      ReadableText(colour, pane.colours), centred, underlined, false);
    };
    // The title is centred and underlined from x 0, while the three lines below start at x 2.
    label(0, kTitleTop, labels.title, pane.colours.axisColour, true, true);
    label(kLabelLeft, kLabelTops[0], labels.gravityComponent, kRailComponentColour, false, false);
    label(kLabelLeft, kLabelTops[1], labels.measuredAcceleration, kArrowColour, false, false);
    label(kLabelLeft, kLabelTops[2], labels.measuredForce, kArrowColour, false, false);
}

} // namespace quendral
