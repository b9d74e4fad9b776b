#pragma once

#include <string>
#include <string_view>

namespace quendral {

/// Text held as the GBK bytes it was read as (or will be written as).
///
/// Data files and CSV exports are GBK. Keeping their texts in a type of their
/// own stops GBK bytes and UTF-8 strings from being mixed up by accident: a
/// GbkText only becomes UTF-8 through ToUtf8(), where it meets the screen.
class GbkText {
public:
    GbkText() = default;
    explicit GbkText(std::string bytes) : m_bytes(std::move(bytes)) {}

    /// The GBK form of a UTF-8 string. Characters GBK cannot hold become "?".
    static GbkText FromUtf8(std::string_view utf8);

    const std::string& bytes() const { return m_bytes; }
    bool empty() const { return m_bytes.empty(); }

    friend bool operator==(const GbkText&, const GbkText&) = default;

private:
    std::string m_bytes;
};

/// UTF-8 for display. Never fails: each byte sequence that is not valid GBK
/// shows as U+FFFD and decoding goes on after it; the GbkText is unchanged.
std::string ToUtf8(const GbkText& text);

} // namespace quendral
