/*
 * Splits table lines into fields. SeparatorOf picks the separator from one sample row, and
 * FieldSplitter::Split then cuts each line: SplitFields walks it field by field and hands quoted
 * fields to SplitQuoted. A field is a view into the caller's line, into m_inside for a line quoted
 * whole, or into m_unescaped for a quoted field with doubled quotes. That is why every field
 * lapses at the next Split. Trailing empty fields are dropped, and a line with content past
 * kMaxFieldsPerLine fields is refused.
 */
#include "FieldSplitter.h"

#include <algorithm>

namespace quendral {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string_view Trim(std::string_view text, bool keepTabs)
{
    // When tabs separate, a leading or trailing tab marks an empty field, so only spaces are
    // trimmed then.
    const auto blank = [keepTabs](char c) { return c == ' ' || (!keepTabs && c == '\t'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsEmptyLine(std::string_view line)
{
    // Commas and semicolons count as blank too, so a spreadsheet's padded row ",,," is empty
    // whatever the table's separator.
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return IsBlank(c) || c == ',' || c == ';'; });
}

char SeparatorOf(std::string_view sampleRow)
{
    if (sampleRow.find('\t') != std::string_view::npos)
        return '\t';
    if (sampleRow.find(';') != std::string_view::npos)
        return ';';
    // A space separates only when there is no comma and a space remains inside the trimmed row.
    // For example, "0.1 2.5" gives ' ', while "1,5 2" and "0.1" give ','.
    if (sampleRow.find(',') == std::string_view::npos &&
        Trim(sampleRow).find(' ') != std::string_view::npos)
        return ' ';
    return ',';
}

bool FieldSplitter::Split(std::string_view line, char separator)
{
    m_unescaped.clear();
    if (!SplitFields(line, separator))
        return false;
    const std::string_view trimmed = Trim(line, separator == '\t');
    // Only a line that is one field wholly in quotes and holds a separator inside is split again.
    // A quoted title such as "Run 1" in a comma table stays one field.
    if (m_fields.size() == 1 && trimmed.size() >= 2 && trimmed.front() == '"' &&
        trimmed.back() == '"' && m_fields.front().find(separator) != std::string_view::npos) {
        // The inner fields then point into m_inside and stay valid until the next Split.
        m_inside.assign(m_fields.front());
        return SplitFields(m_inside, separator);
    }
    return true;
}

bool FieldSplitter::SplitFields(std::string_view line, char separator)
{
    m_fields.clear();
    const bool keepTabs = separator == '\t';
    // Columns aligned with spaces: a run of blanks is one separator.
    const bool blanks = separator == ' ';
    std::size_t nonEmpty = 0;
    std::size_t pos = 0;
    for (;;) {
        std::size_t start = pos;
        // Leading blanks are skipped, but a blank that is itself the separator is not, unless
        // blanks separate. With tab separators, a tab ends an empty field rather than padding the
        // next one.
        while (start < line.size() && (blanks || line[start] != separator) &&
               (line[start] == ' ' || (!keepTabs && line[start] == '\t')))
            ++start;
        if (start < line.size() && line[start] == '"') {
            pos = SplitQuoted(line, start, separator);
        } else {
            std::size_t end = line.find(separator, start);
            if (end == std::string_view::npos)
                end = line.size();
            m_fields.push_back(Trim(line.substr(start, end - start), keepTabs));
            pos = end;
        }
        if (!m_fields.back().empty())
            nonEmpty = m_fields.size();
        // The scan stops at the first field past the limit. It refuses when that field has content
        // or when anything but blanks and separators follows it.
        if (m_fields.size() > kMaxFieldsPerLine) {
            // Padding a row with empty fields is no reason to refuse it: only
            // a field with content beyond the limit counts.
            if (nonEmpty > kMaxFieldsPerLine)
                return false;
            if (!IsEmptyLine(line.substr(pos)))
                return false;
            break;
        }
        if (pos >= line.size())
            break;
        ++pos; // past the separator
    }
    // Cuts the trailing empty fields. For example, "1,2,," yields "1", "2", "" and ""; nonEmpty is
    // 2, so two fields remain, and a blank line yields none.
    m_fields.resize(nonEmpty);
    return true;
}

std::size_t FieldSplitter::SplitQuoted(std::string_view line, std::size_t quote, char separator)
{
    std::size_t pos = quote + 1;
    std::size_t close = line.size();
    bool doubled = false;
    // Finds the closing quote, stepping over each doubled quote. Without a closing quote, the
    // field runs to the end of the line.
    while (pos < line.size()) {
        const std::size_t found = line.find('"', pos);
        if (found == std::string_view::npos)
            break;
        if (found + 1 < line.size() && line[found + 1] == '"') {
            doubled = true;
            pos = found + 2;
            continue;
        }
        close = found;
        break;
    }
    const std::string_view inside = line.substr(quote + 1, close - quote - 1);
    if (doubled) {
        std::string field;
        field.reserve(inside.size());
        for (std::size_t k = 0; k < inside.size(); ++k) {
            // Keeps one quote of each pair, so the inside a""b becomes a"b.
            field += inside[k];
            if (inside[k] == '"')
                ++k; // the second of a doubled quote
        }
        m_unescaped.push_back(std::move(field));
        m_fields.emplace_back(m_unescaped.back());
    } else {
        m_fields.push_back(inside);
    }
    // Anything between the closing quote and the separator is ignored.
    const std::size_t end = line.find(separator, close);
    // Returns the separator's position (or the line's end), which SplitFields then steps past.
    return end == std::string_view::npos ? line.size() : end;
}

} // namespace quendral
