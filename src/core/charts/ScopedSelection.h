#pragma once

#include "core/charts/Surface.h"

#include <optional>
#include <utility>

namespace quendral {

/// Selects pens and fonts on a surface for one scope and, when it ends, puts
/// back the pen and font the surface had before the first selection of
/// each. What it never selected it leaves alone.
class ScopedSelection {
public:
    explicit ScopedSelection(Surface& surface) : m_surface(surface) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection()
    {
        if (m_font)
            m_surface.SelectFont(*m_font);
        if (m_pen)
            m_surface.SelectPen(*m_pen);
    }

    void SelectPen(const Pen& pen)
    {
        const Pen previous = m_surface.SelectPen(pen);
        if (!m_pen)
            m_pen = previous;
    }
    void SelectFont(const FontSpec& font)
    {
        FontSpec previous = m_surface.SelectFont(font);
        if (!m_font)
            m_font = std::move(previous);
    }

private:
    Surface& m_surface;
    std::optional<Pen> m_pen;
    std::optional<FontSpec> m_font;
};

} // namespace quendral
