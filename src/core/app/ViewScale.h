#pragma once

#include "Profile.h"
#include "core/data/ValueTypes.h"

#include <vector>

namespace quendral {

/// The projector scale of the main window, in percent: everything in it
/// (text, lines, markers, ticks, the window's size) is shown this many
/// hundredths of its drawn size, while its layout is computed at 100 %.
struct ViewScale {
    static constexpr int kSmallest = 100;
    static constexpr int kLargest = 250;
    static constexpr int kStep = 25;

    int percent = kSmallest;
    /// The window fills the screen (F11).
    bool fullScreen = false;

    double factor() const { return percent / 100.0; }
    friend bool operator==(const ViewScale&, const ViewScale&) = default;
};

/// The profile section of the values that are ours alone.
inline constexpr const char* kViewSection = "quendral-view";

/// One step larger (Ctrl+=) or smaller (Ctrl+-), held within 100 … 250 %;
/// a percent off the steps moves to the next step in that direction.
int LargerScale(int percent);
int SmallerScale(int percent);

/// The scale from the profile ("scalePercent", "fullScreen"); a missing
/// percent, or one that is not a step from 100 to 250 (125, 150, ...), gives
/// 100; any fullScreen but 1 gives false.
ViewScale LoadViewScale(const Profile& profile);
void SaveViewScale(const ViewScale& scale, Profile& profile);

/// The keys LoadViewScale() reads and SaveViewScale() writes, in kViewSection.
std::vector<ProfileKey> ViewScaleKeys();

/// A rectangle in drawing units shown at `factor`: each edge multiplied and
/// rounded to the nearest widget unit, so that neighbours stay edge to edge.
Rect ScaledRect(const Rect& rect, double factor);

/// A widget point in drawing units: divided by `factor`, rounded down, so
/// that every point of a scaled rectangle maps back into the rectangle.
Point UnscaledPoint(Point point, double factor);

} // namespace quendral
