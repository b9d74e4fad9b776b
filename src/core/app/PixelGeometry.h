#pragma once

namespace quendral {

/// A point in a window's client pixels.
struct PixelPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// A rectangle in client pixels: left and top inclusive, right and bottom
/// exclusive. Nothing keeps right ≥ left or bottom ≥ top; a window too small for
/// its layout gives rectangles of negative size, which contain no point.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }

    /// True when left ≤ x < right and top ≤ y < bottom.
    bool Contains(PixelPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace quendral
