/*
 * Implements Surface without drawing. Each drawing call is appended to m_ops as a RecordedOp in
 * call order, with the pen, font and text colour current at that moment. SelectPen, SelectFont,
 * MoveTo and SetTextColour only change members and log nothing, so their effect shows only in
 * later ops. OpsOf and TextsEqual return filtered copies of the log.
 */
#include "core/charts/RecordingSurface.h"

namespace quendral {

void RecordingSurface::FillRect(const Rect& rect, Colour colour)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::FillRect;
    op.rect = rect;
    op.colour = colour;
    m_ops.push_back(std::move(op));
}

void RecordingSurface::ShadeRect(const Rect& rect, Colour colour)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::ShadeRect;
    op.rect = rect;
    op.colour = colour;
    m_ops.push_back(std::move(op));
}

// The previous pen is returned so a ScopedSelection can restore it; the swap itself is not logged.
Pen RecordingSurface::SelectPen(const Pen& pen)
{
    const Pen previous = m_pen;
    m_pen = pen;
    return previous;
}

void RecordingSurface::MoveTo(Point point)
{
    m_position = point;
}

// The line starts at the position left by the last MoveTo or LineTo, which is a default Point
// before any MoveTo. Moving the position afterwards makes consecutive LineTo calls log a connected
// chain.
void RecordingSurface::LineTo(Point point)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::Line;
    op.points = {m_position, point};
    op.pen = m_pen;
    m_ops.push_back(std::move(op));
    m_position = point;
}

// The points are logged for any count, even below 2, and the current position is left unchanged.
void RecordingSurface::Polyline(const Point* points, std::size_t count)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::Polyline;
    op.points.assign(points, points + count);
    op.pen = m_pen;
    m_ops.push_back(std::move(op));
}

void RecordingSurface::Ellipse(const Rect& bounds, bool filled, Colour fill)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::Ellipse;
    op.rect = bounds;
    op.pen = m_pen;
    op.filled = filled;
    op.colour = fill;
    m_ops.push_back(std::move(op));
}

void RecordingSurface::Polygon(const Point* points, std::size_t count, Colour fill)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::Polygon;
    op.points.assign(points, points + count);
    op.pen = m_pen;
    op.filled = true;
    // Polygon always fills, so filled is always set here.
    op.colour = fill;
    m_ops.push_back(std::move(op));
}

void RecordingSurface::SetPixel(Point point, Colour colour)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::Pixel;
    // A pixel's colour comes with the call; the pen is not recorded for it.
    op.points = {point};
    op.colour = colour;
    m_ops.push_back(std::move(op));
}

FontSpec RecordingSurface::SelectFont(const FontSpec& font)
{
    const FontSpec previous = m_font;
    m_font = font;
    return previous;
}

void RecordingSurface::SetTextColour(Colour colour)
{
    m_textColour = colour;
}

void RecordingSurface::DrawText(Point topLeft, std::string_view utf8)
{
    RecordedOp op;
    op.kind = RecordedOp::Kind::Text;
    op.points = {topLeft};
    op.colour = m_textColour;
    // The text is copied because the string_view may not outlive the call.
    op.text = std::string(utf8);
    op.font = m_font;
    m_ops.push_back(std::move(op));
}

Size RecordingSurface::TextExtent(std::string_view utf8)
{
    // For example, width 0 and height 12 give narrow 6. Then "A中" measures 6 for 'A' plus 12 for
    // the lead byte of the 3-byte character, since continuation bytes 0x80–0xBF add nothing: 18
    // wide, 12 high.
    const int narrow = m_font.width > 0 ? m_font.width : m_font.height / 2;
    int width = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            width += narrow;
        else if ((byte & 0xC0) != 0x80) // lead byte of a multi-byte character
            width += 2 * narrow;
    }
    return Size{width, m_font.height};
}

// Matching ops are copied in their logged order.
std::vector<RecordedOp> RecordingSurface::OpsOf(RecordedOp::Kind kind) const
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : m_ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

std::vector<RecordedOp> RecordingSurface::TextsEqual(std::string_view text) const
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : m_ops)
        if (op.kind == RecordedOp::Kind::Text && op.text == text)
            found.push_back(op);
    return found;
}

} // namespace quendral
