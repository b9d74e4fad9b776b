#pragma once

#include <cstddef>
#include <string_view>

namespace quendral {

/// Reads the lines of a text one after the other, without copying them.
/// Lines end at LF, CR LF or a lone CR; the last line needs no ending.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    /// The next line without its ending; false at the end of the text.
    bool Next(std::string_view& line);

    /// The number of the line Next() gave last, counted from 1.
    std::size_t number() const { return m_number; }

    /// Where the rest of the text starts (for an estimate of what is left).
    std::size_t position() const { return m_pos; }

private:
    std::size_t NextOf(char c, std::size_t& cached) const;

    std::string_view m_text;
    std::size_t m_nextLf = 0;
    std::size_t m_nextCr = 0;
    std::size_t m_pos = 0;
    std::size_t m_number = 0;
};

} // namespace quendral
