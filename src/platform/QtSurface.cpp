#include "QtSurface.h"

#include "QtConversions.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quendral {

namespace {

// Windows draws a 1-pixel dotted pen as 3 pixels on, 3 off.
constexpr qreal kDotLength = 3.0;
// The underline of an underlined font sits this many cell heights below the
// top of the text.
constexpr double kUnderlineDepth = 1.1;
// Baseline of the reference faces, as a fraction of the cell height below its
// top: their ideographs fill the cell from top to bottom.
constexpr double kBaselineFraction = 0.86;
// Horizontal stretch limits Qt accepts.
constexpr int kMinStretch = 1;
constexpr int kMaxStretch = 4000;

QPolygon ToQPolygon(const Point* points, std::size_t count)
{
    QPolygon polygon(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i)
        polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    return polygon;
}

int BaselineOffset(const FontSpec& font)
{
    return static_cast<int>(font.height * kBaselineFraction);
}

} // namespace

QtSurface::QtSurface(QPainter& painter) : m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_font.face = "宋体";
    m_qfont = ToQFont(m_font);
    ApplyPen();
}

QFont QtSurface::ToQFont(const FontSpec& font)
{
    QFont qfont(QString::fromStdString(font.face));
    qfont.setPixelSize(std::max(1, font.height));
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    if (font.width > 0 && font.height > 0) {
        // The reference faces' average character is half the em wide.
        const int stretch = static_cast<int>(std::lround(200.0 * font.width / font.height));
        qfont.setStretch(std::clamp(stretch, kMinStretch, kMaxStretch));
    }
    return qfont;
}

void QtSurface::FillRect(const Rect& rect, Colour colour)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    m_painter.fillRect(ToQRect(rect), ToQColor(colour));
}

void QtSurface::ShadeRect(const Rect& rect, Colour colour)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QColor shade = ToQColor(colour);
    shade.setAlpha(kShadeAlpha);
    m_painter.fillRect(ToQRect(rect), shade);
}

Pen QtSurface::SelectPen(const Pen& pen)
{
    const Pen previous = m_pen;
    m_pen = pen;
    ApplyPen();
    return previous;
}

void QtSurface::ApplyPen()
{
    QPen pen(ToQColor(m_pen.colour));
    pen.setWidth(std::max(1, m_pen.width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (m_pen.style == PenStyle::Dotted) {
        // Dash lengths are in pen widths; the pattern is in pixels.
        const qreal unit = kDotLength / std::max(1, m_pen.width);
        pen.setDashPattern({unit, unit});
    }
    m_painter.setPen(pen);
}

void QtSurface::MoveTo(Point point)
{
    m_position = point;
}

void QtSurface::LineTo(Point point)
{
    m_painter.drawLine(m_position.x, m_position.y, point.x, point.y);
    m_position = point;
}

void QtSurface::Polyline(const Point* points, std::size_t count)
{
    if (count < 2)
        return;
    const QPolygon polygon = ToQPolygon(points, count);
    const QTransform device = m_painter.deviceTransform();
    const qreal scale = device.m11();
    const bool enlarged =
        device.type() <= QTransform::TxScale && scale > 1.0 && device.m22() == scale;
    if (!enlarged || m_pen.width != 1 || m_pen.style != PenStyle::Solid) {
        m_painter.drawPolyline(polygon);
        return;
    }
    // A curve's 1-unit pen, enlarged to k device pixels: Qt strokes a wide
    // line as a polygon, several times slower than it draws a thin one, so
    // the line is laid as k one-pixel lines side by side (across and along),
    // centred as the wide pen would be.
    const int width = std::max(1, static_cast<int>(std::lround(scale)));
    QPen thin = m_painter.pen();
    thin.setWidth(1);
    thin.setCosmetic(true);
    m_painter.save();
    m_painter.setPen(thin);
    const qreal step = 1.0 / scale;
    for (int k = 0; k < width; ++k) {
        const qreal offset = (k - width / 2) * step;
        m_painter.translate(0, offset);
        m_painter.drawPolyline(polygon);
        m_painter.translate(0, -offset);
        if (offset == 0)
            continue;
        m_painter.translate(offset, 0);
        m_painter.drawPolyline(polygon);
        m_painter.translate(-offset, 0);
    }
    m_painter.restore();
}

void QtSurface::Ellipse(const Rect& bounds, bool filled, Colour fill)
{
    m_painter.setBrush(filled ? QBrush(ToQColor(fill)) : QBrush(Qt::NoBrush));
    m_painter.drawEllipse(QRect(bounds.left, bounds.top, bounds.width() - 1, bounds.height() - 1));
    m_painter.setBrush(Qt::NoBrush);
}

void QtSurface::Polygon(const Point* points, std::size_t count, Colour fill)
{
    if (count < 2)
        return;
    m_painter.setBrush(ToQColor(fill));
    m_painter.drawPolygon(ToQPolygon(points, count));
    m_painter.setBrush(Qt::NoBrush);
}

void QtSurface::SetPixel(Point point, Colour colour)
{
    m_painter.fillRect(QRect(point.x, point.y, 1, 1), ToQColor(colour));
}

FontSpec QtSurface::SelectFont(const FontSpec& font)
{
    const FontSpec previous = m_font;
    m_font = font;
    m_qfont = ToQFont(font);
    return previous;
}

void QtSurface::SetTextColour(Colour colour)
{
    m_textColour = colour;
}

void QtSurface::DrawText(Point topLeft, std::string_view utf8)
{
    const QString text = FromUtf8(utf8);
    m_painter.save();
    m_painter.setFont(m_qfont);
    m_painter.setPen(ToQColor(m_textColour));
    m_painter.translate(topLeft.x, topLeft.y);
    if (m_font.escapement != 0)
        m_painter.rotate(-m_font.escapement / 10.0);
    m_painter.drawText(QPoint(0, BaselineOffset(m_font)), text);
    if (m_font.underline) {
        const int y = static_cast<int>(m_font.height * kUnderlineDepth);
        m_painter.drawLine(0, y, QFontMetrics(m_qfont).horizontalAdvance(text), y);
    }
    m_painter.restore();
}

Size QtSurface::TextExtent(std::string_view utf8)
{
    const QFontMetrics metrics(m_qfont, m_painter.device());
    return Size{metrics.horizontalAdvance(FromUtf8(utf8)), m_font.height};
}

int QtSurface::PixelsPerInch() const
{
    const QPaintDevice* device = m_painter.device();
    return device ? device->logicalDpiY() : 96;
}

} // namespace quendral
