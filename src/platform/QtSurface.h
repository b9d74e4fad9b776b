#pragma once

#include "core/charts/Surface.h"

#include <QFont>
#include <QPainter>

namespace quendral {

/// The drawing surface over a QPainter (a pane's canvas, an image, a page).
///
/// Lines, shapes and pixels are drawn without antialiasing, so each lands on
/// the pixel its coordinates name; text is antialiased. Fonts are given in the
/// terms of the Chinese system faces the charts ask for ("宋体", "黑体"),
/// whose em equals their cell height and whose average character is half an
/// em wide: a description's height becomes the em of the installed
/// substitute, its width a horizontal stretch, its escapement a rotation about
/// the text's top-left, its underline a line 1.1 cell heights below the top.
///
/// The painter's pen, brush, font and render hints are set as needed; the
/// painter must outlive the surface.
class QtSurface final : public Surface {
public:
    explicit QtSurface(QPainter& painter);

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
    int PixelsPerInch() const override;

    /// The Qt font a description maps to.
    static QFont ToQFont(const FontSpec& font);

private:
    void ApplyPen();

    QPainter& m_painter;
    Pen m_pen;
    FontSpec m_font;
    QFont m_qfont;
    Colour m_textColour = 0;
    Point m_position;
};

} // namespace quendral
