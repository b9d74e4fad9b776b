#pragma once

#include "core/data/ValueTypes.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string_view>

namespace quendral {

// Conversions between the core's value types and Qt's.

/// The opaque QColor of a colour word.
inline QColor ToQColor(Colour colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

/// The colour word of a QColor; alpha is dropped.
inline Colour FromQColor(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

/// The QRect covering the same pixels: same left and top, same width and
/// height.
inline QRect ToQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

inline Point FromQPoint(const QPoint& point)
{
    return {point.x(), point.y()};
}

/// UTF-8 text as a QString.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quendral
