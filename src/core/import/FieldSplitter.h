#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// The most fields a line of a table may hold. Tables from other tools
/// carry a few dozen columns at most; a longer line is refused rather
/// than held in memory field by field.
inline constexpr std::size_t kMaxFieldsPerLine = 1000;

/// `text` without the spaces (and, unless `keepTabs`, tabs) around it.
std::string_view Trim(std::string_view text, bool keepTabs = false);

/// True for a line of nothing but blanks and separators.
bool IsEmptyLine(std::string_view line);

/// The separator of a table, from one of its sample rows: a tab, else a
/// semicolon, else a comma, else (columns written with spaces between them,
/// as numpy's savetxt does) a space, where a run of blanks separates.
char SeparatorOf(std::string_view sampleRow);

/// Splits lines into fields. A field in double quotes may hold separators
/// and doubled quotes; blanks around a field are dropped (tabs too, unless
/// they separate). Trailing empty fields, which spreadsheets pad rows with,
/// are dropped as well. A line that a spreadsheet quoted whole
/// ("0.1,0.2" in quotes, one field holding separators) is split inside its
/// quotes.
class FieldSplitter {
public:
    /// The fields of `line`; they stay valid until the next call. False
    /// when the line holds more than kMaxFieldsPerLine fields that are not
    /// empty padding; `fields` is then incomplete.
    bool Split(std::string_view line, char separator);

    const std::vector<std::string_view>& fields() const { return m_fields; }

private:
    bool SplitFields(std::string_view line, char separator);
    std::size_t SplitQuoted(std::string_view line, std::size_t quote, char separator);

    std::vector<std::string_view> m_fields;
    // Unescaped fields; a deque keeps them in place as it grows.
    std::deque<std::string> m_unescaped;
    // The inside of a line quoted whole.
    std::string m_inside;
};

} // namespace quendral
