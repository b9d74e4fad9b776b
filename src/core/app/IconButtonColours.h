#pragma once

#include <cstdint>

namespace quendral {

/// The three backgrounds of an icon button, derived from the window
/// background colour (slot 3).
struct IconButtonColours {
    /// Pointer over the button: the complement, 255 − each component.
    std::uint32_t hover;
    /// Otherwise: the window background itself.
    std::uint32_t normal;
    /// Keyboard focus: 30 less in each component, modulo 256 (20 becomes 246).
    std::uint32_t focus;

    friend bool operator==(const IconButtonColours&, const IconButtonColours&) = default;
};

IconButtonColours IconButtonColoursFor(std::uint32_t windowBackground);

} // namespace quendral
