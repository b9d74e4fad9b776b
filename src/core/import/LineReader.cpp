#include "LineReader.h"

#include <algorithm>

#include <cstring>

namespace quendral {

std::size_t LineReader::NextOf(char c, std::size_t& cached) const
{
    // Each kind of line end is searched for once per occurrence, with a
    // fast scan, however the two alternate.
    if (cached != std::string_view::npos && cached < m_pos)
        cached = m_text.find(c, m_pos);
    return cached;
}

bool LineReader::Next(std::string_view& line)
{
    if (m_pos >= m_text.size())
        return false;
    if (m_number == 0) {
        m_nextLf = m_text.find('\n');
        m_nextCr = m_text.find('\r');
    }
    const std::size_t lf = NextOf('\n', m_nextLf);
    const std::size_t cr = NextOf('\r', m_nextCr);
    const std::size_t end = std::min({lf, cr, m_text.size()});
    line = m_text.substr(m_pos, end - m_pos);
    m_pos = std::min(end + 1, m_text.size());
    if (end == cr && cr + 1 == lf)
        ++m_pos;
    ++m_number;
    return true;
}

} // namespace quendral
