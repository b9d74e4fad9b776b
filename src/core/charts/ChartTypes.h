#pragma once

#include <cstdint>

namespace quendral {

/// 24-bit RGB in one 32-bit word: red in the low byte, then green, then
/// blue; the top byte is 0.
using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue)
{
    return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
           static_cast<Colour>(blue & 0xFF) << 16;
}
constexpr int RedOf(Colour colour)
{
    return static_cast<int>(colour & 0xFF);
}
constexpr int GreenOf(Colour colour)
{
    return static_cast<int>((colour >> 8) & 0xFF);
}
constexpr int BlueOf(Colour colour)
{
    return static_cast<int>((colour >> 16) & 0xFF);
}

/// A device pixel; x to the right, y downwards.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

/// Pixel rectangle; left/top inside, right/bottom the first pixel outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The three colours of a chart pane.
struct PaneColours {
    Colour curveColour = 0;
    Colour backgroundColour = 0;
    Colour axisColour = 0;
    friend bool operator==(const PaneColours&, const PaneColours&) = default;
};

/// A pane's chart geometry, rewritten at the start of every paint.
struct PaneGeometry {
    Rect clientRect;
    Rect plotRect;
    /// Pixel of time 0 and value 0; x is always plotRect.left.
    Point origin;
};

} // namespace quendral
