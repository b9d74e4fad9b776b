#include "ViewScale.h"

#include <algorithm>
#include <cmath>

namespace quendral {

namespace {

constexpr const char* kPercentKey = "scalePercent";
constexpr const char* kFullScreenKey = "fullScreen";

int Clamped(int percent)
{
    return std::clamp(percent, ViewScale::kSmallest, ViewScale::kLargest);
}

int Edge(int edge, double factor)
{
    return static_cast<int>(std::lround(edge * factor));
}

} // namespace

int LargerScale(int percent)
{
    const int steps = (Clamped(percent) - ViewScale::kSmallest) / ViewScale::kStep;
    return Clamped(ViewScale::kSmallest + (steps + 1) * ViewScale::kStep);
}

int SmallerScale(int percent)
{
    const int above = Clamped(percent) - ViewScale::kSmallest;
    const int steps = (above + ViewScale::kStep - 1) / ViewScale::kStep;
    return Clamped(ViewScale::kSmallest + (steps - 1) * ViewScale::kStep);
}

ViewScale LoadViewScale(const Profile& profile)
{
    ViewScale scale;
    // Only a percent the keys can reach: a hand-edited 130 would show the
    // window at a scale no key returns to and be written back as it is.
    const int percent = profile.ReadInt(kViewSection, kPercentKey, ViewScale::kSmallest);
    if (percent >= ViewScale::kSmallest && percent <= ViewScale::kLargest &&
        (percent - ViewScale::kSmallest) % ViewScale::kStep == 0)
        scale.percent = percent;
    scale.fullScreen = profile.ReadInt(kViewSection, kFullScreenKey, 0) == 1;
    return scale;
}

void SaveViewScale(const ViewScale& scale, Profile& profile)
{
    profile.WriteInt(kViewSection, kPercentKey, scale.percent);
    profile.WriteInt(kViewSection, kFullScreenKey, scale.fullScreen ? 1 : 0);
}

std::vector<ProfileKey> ViewScaleKeys()
{
    return {{kViewSection, kPercentKey}, {kViewSection, kFullScreenKey}};
}

Rect ScaledRect(const Rect& rect, double factor)
{
    return Rect{Edge(rect.left, factor), Edge(rect.top, factor), Edge(rect.right, factor),
                Edge(rect.bottom, factor)};
}

Point UnscaledPoint(Point point, double factor)
{
    return Point{static_cast<int>(std::floor(point.x / factor)),
                 static_cast<int>(std::floor(point.y / factor))};
}

} // namespace quendral
