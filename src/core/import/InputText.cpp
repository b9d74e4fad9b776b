/*
 * Decides whether a file's bytes can be a text table and gives them as UTF-8. NotTextReason looks
 * only at the first 4096 bytes and tests them in turn for a ZIP signature, UTF-16 and binary
 * content. Utf8Input keeps the bytes when they start with a UTF-8 byte-order mark or pass
 * IsValidUtf8, and converts them from GBK otherwise.
 */
#include "InputText.h"

#include "core/data/GbkText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quendral {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Enough of the start of a file to tell a text from what is not one.
constexpr std::size_t kSniffBytes = 4096;

bool IsLikelyUtf16(std::string_view head)
{
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF"))
        return true;
    // Without a byte-order mark: ASCII text in UTF-16 has a zero byte in
    // every other place, and text never has one.
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t k = 0; k < head.size(); ++k)
        if (head[k] == '\0')
            ++(k % 2 == 0 ? evenZeros : oddZeros);
    // Pairs are counted, not bytes: for 61 00 62 00 ("ab" in UTF-16LE) pairs is 2 and oddZeros 2,
    // and 2 × 10 ≥ 2 × 8. At least 80% of the pairs must have a zero on the same side.
    const std::size_t pairs = head.size() / 2;
    return pairs >= 2 && std::max(evenZeros, oddZeros) * 10 >= pairs * 8;
}

bool IsBinary(std::string_view head)
{
    // Bytes below 0x20 other than LF, CR, tab and form feed count as control; the head is binary
    // when they are more than one in twenty of it, e.g. over 204 of 4096 bytes.
    std::size_t control = 0;
    for (char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return true;
        if (byte < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f')
            ++control;
    }
    return control * 20 > head.size();
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of a table, are passed eight bytes at a time.
        std::uint64_t eight = 0;
        while (i + sizeof eight <= text.size()) {
            // memcpy reads the eight bytes at any alignment; a set high bit in any of them ends
            // the fast scan.
            std::memcpy(&eight, text.data() + i, sizeof eight);
            if (eight & 0x8080808080808080u)
                break;
            i += sizeof eight;
        }
        if (i >= text.size())
            break;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned minimum = 0;
        // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 up only code
        // points past U+10FFFF, so they are refused here.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        unsigned code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<std::string> NotTextReason(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, kSniffBytes);
    if (head.starts_with("PK\x03\x04") || head.starts_with("PK\x05\x06"))
        return std::string("这是 ZIP 压缩文件(例如 phyphox 的导出包),不是文本表格: "
                           "请先解压,再导入其中的 CSV 文件");
    // UTF-16 is tested before binary content because its zero bytes would make IsBinary report it
    // as binary.
    if (IsLikelyUtf16(head))
        return std::string("这是 UTF-16 编码的文本: 请在电子表格中另存为 UTF-8 或 GBK 编码的 "
                           "CSV 文件后再导入");
    if (IsBinary(head))
        return std::string("这是二进制文件,不是文本表格");
    return std::nullopt;
}

Utf8Input::Utf8Input(std::string_view bytes)
{
    // m_text views the caller's bytes, which must outlive this object, or after a conversion it
    // views m_converted, which is why copying is deleted.
    if (bytes.starts_with(kUtf8Bom)) {
        m_text = bytes.substr(kUtf8Bom.size());
    } else if (IsValidUtf8(bytes)) {
        m_text = bytes;
    } else {
        m_converted = ToUtf8(GbkText(std::string(bytes)));
        m_text = m_converted;
    }
}

} // namespace quendral
