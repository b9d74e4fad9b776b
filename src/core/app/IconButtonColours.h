#pragma once

#include "core/data/ValueTypes.h"

namespace quendral {

/// The three backgrounds of an icon button, derived from the window
/// background colour (slot 3).
struct IconButtonColours {
    /// Pointer over the button: the complement, 255 − each component.
    Colour hover;
    /// Otherwise: the window background itself.
    Colour normal;
    /// Keyboard focus: 30 less in each component, modulo 256 (20 becomes 246).
    Colour focus;

    friend bool operator==(const IconButtonColours&, const IconButtonColours&) = default;
};

IconButtonColours IconButtonColoursFor(Colour windowBackground);

} // namespace quendral
