#pragma once

#include "core/charts/ChartTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quendral {

enum class PenStyle {
    Solid,
    Dotted
};

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Colour colour = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

/// A font by full description, in device pixels.
struct FontSpec {
    /// Face name as the charts ask for it (e.g. "宋体"); the surface maps it to
    /// an installed face.
    std::string face;
    /// Cell height in pixels.
    int height = 12;
    /// Average character width in pixels; 0 means the face's natural width.
    int width = 0;
    /// 100 (thin) to 900 (heavy); 400 normal, 500 medium, 700 bold.
    int weight = 400;
    /// Angle of the text line in tenths of a degree, counter-clockwise.
    int escapement = 0;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

/// Opacity of ShadeRect(), of 255.
inline constexpr int kShadeAlpha = 64;

/// A drawing surface in device pixels: a pane's canvas, a page or a printer.
///
/// The surface has a current pen, font and text colour. Operations that draw
/// lines use the current pen; text uses the current font and text colour and
/// never paints a background. Fills take their colour with each call, so
/// there is no current brush. A drawing function that selects a pen or font
/// does it through a ScopedSelection (charts/ScopedSelection.h), which puts
/// back what it replaced.

class Surface {
public:
    virtual ~Surface() = default;

    /// Fills left..right-1 × top..bottom-1 with the colour; no outline.
    virtual void FillRect(const Rect& rect, Colour colour) = 0;
    /// Blends the colour at kShadeAlpha / 255 over the same pixels, leaving
    /// what is drawn there visible: a shaded band or area.
    virtual void ShadeRect(const Rect& rect, Colour colour) = 0;

    /// Makes `pen` current and returns the previous one.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual void MoveTo(Point point) = 0;
    /// Draws from the current position to `point`, which becomes current.
    virtual void LineTo(Point point) = 0;
    /// Joins count points in order with the current pen (count ≥ 2 draws).
    virtual void Polyline(const Point* points, std::size_t count) = 0;
    /// Ellipse inside the rectangle, outlined with the current pen; filled
    /// with `fill` when `filled`, hollow otherwise.
    virtual void Ellipse(const Rect& bounds, bool filled, Colour fill) = 0;
    /// Closed polygon outlined with the current pen and filled with `fill`.
    virtual void Polygon(const Point* points, std::size_t count, Colour fill) = 0;
    virtual void SetPixel(Point point, Colour colour) = 0;

    /// Makes `font` current and returns the previous one.
    virtual FontSpec SelectFont(const FontSpec& font) = 0;
    virtual void SetTextColour(Colour colour) = 0;
    /// UTF-8 text in the current font, the top-left of its (unrotated) cell at
    /// `topLeft`; with an escapement the line turns about that point.
    virtual void DrawText(Point topLeft, std::string_view utf8) = 0;
    /// Width and cell height of the text in the current font, unrotated.
    virtual Size TextExtent(std::string_view utf8) = 0;

    virtual int PixelsPerInch() const = 0;
};

} // namespace quendral
