#include "GbkText.h"

#include <cerrno>
#include <iconv.h>

namespace quendral {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// One converter per direction and thread; iconv_open is far too slow to call
// for every text a chart or a table shows.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    /// Converts input, writing `replacement` for each sequence that cannot be
    /// converted and resuming one byte later.
    std::string Convert(std::string_view input, std::string_view replacement)
    {
        std::string out;
        if (!valid()) {
            out.assign(input);
            return out;
        }
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &in, &inLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (rc != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG)
                continue;
            // EILSEQ (invalid sequence) or EINVAL (truncated at the end).
            out.append(replacement);
            ++in;
            --inLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

} // namespace

GbkText GbkText::FromUtf8(std::string_view utf8)
{
    thread_local Converter toGbk("GBK", "UTF-8");
    return GbkText(toGbk.Convert(utf8, "?"));
}

std::string ToUtf8(const GbkText& text)
{
    thread_local Converter toUtf8("UTF-8", "GBK");
    return toUtf8.Convert(text.bytes(), kReplacementCharacter);
}

} // namespace quendral
