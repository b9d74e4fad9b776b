#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendral {

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
/// code points beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

/// Why `bytes` cannot be a text table, in the words the interface uses
/// ("这是 ZIP 压缩文件…", "这是 UTF-16 编码的文本…", "这是二进制文件…"), or
/// nothing when they may be one. Only the first few kilobytes are looked at.
std::optional<std::string> NotTextReason(std::string_view bytes);

/// The bytes of a table as UTF-8: a view of them when they already are (a
/// byte-order mark dropped), otherwise their conversion from GBK.
class Utf8Input {
public:
    explicit Utf8Input(std::string_view bytes);
    Utf8Input(const Utf8Input&) = delete;
    Utf8Input& operator=(const Utf8Input&) = delete;

    std::string_view text() const { return m_text; }

private:
    std::string m_converted;
    std::string_view m_text;
};

} // namespace quendral
