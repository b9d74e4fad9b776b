#pragma once

#include "core/charts/Surface.h"

#include <string>
#include <vector>

namespace quendral {

/// One drawing call as a RecordingSurface saw it.
struct RecordedOp {
    enum class Kind {
        FillRect,
        ShadeRect,
        Line,
        Polyline,
        Ellipse,
        Polygon,
        Pixel,
        Text
    };

    Kind kind = Kind::Line;
    /// Line: its two ends; Polyline/Polygon: the points; Pixel and Text: the
    /// one point (the text's top-left).
    std::vector<Point> points;
    /// FillRect, ShadeRect and Ellipse bounds.
    Rect rect;
    /// The pen current at the call (lines, outlines).
    Pen pen;
    /// Fill colour, pixel colour or text colour.
    Colour colour = 0;
    bool filled = false;
    /// Text and the font current at the call.
    std::string text;
    FontSpec font;
};

/// A surface that draws nothing and keeps a log of every call, for tests that
/// check where things land.
///
/// Text extents follow a fixed rule so that positions are predictable: each
/// ASCII character is the font's width wide (half its height when the width
/// is 0), every other character twice that — the proportions of the Chinese
/// system faces; the height is the font's cell height.
class RecordingSurface final : public Surface {
public:
    void FillRect(const Rect& rect, Colour colour) override;
    void ShadeRect(const Rect& rect, Colour colour) override;
    Pen SelectPen(const Pen& pen) override;
    void MoveTo(Point point) override;
    void LineTo(Point point) override;
    void Polyline(const Point* points, std::size_t count) override;
    void Ellipse(const Rect& bounds, bool filled, Colour fill) override;
    void Polygon(const Point* points, std::size_t count, Colour fill) override;
    void SetPixel(Point point, Colour colour) override;
    FontSpec SelectFont(const FontSpec& font) override;
    void SetTextColour(Colour colour) override;
    void DrawText(Point topLeft, std::string_view utf8) override;
    Size TextExtent(std::string_view utf8) override;
    int PixelsPerInch() const override { return m_pixelsPerInch; }

    void SetPixelsPerInch(int pixelsPerInch) { m_pixelsPerInch = pixelsPerInch; }

    const std::vector<RecordedOp>& ops() const { return m_ops; }
    /// The recorded calls of one kind, in order.
    std::vector<RecordedOp> OpsOf(RecordedOp::Kind kind) const;
    /// The text calls whose text equals `text`.
    std::vector<RecordedOp> TextsEqual(std::string_view text) const;
    const Pen& pen() const { return m_pen; }
    const FontSpec& font() const { return m_font; }
    Colour textColour() const { return m_textColour; }
    void Clear() { m_ops.clear(); }

private:
    std::vector<RecordedOp> m_ops;
    Pen m_pen;
    FontSpec m_font;
    Colour m_textColour = 0;
    Point m_position;
    int m_pixelsPerInch = 96;
};

} // namespace quendral
