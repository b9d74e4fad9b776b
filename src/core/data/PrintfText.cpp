#include "core/data/PrintfText.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#ifndef _WIN32
#include <locale.h>
#endif

namespace quendral {
namespace {

// Formats numbers in the "C" locale for as long as it lives, on this thread
// only, whatever locale the process runs in: a user's regional settings must
// never turn the decimal point into a comma.
class CNumericLocale {
public:
#ifdef _WIN32
    CNumericLocale() : m_perThread(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE))
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        if (current && std::strcmp(current, "C") != 0) {
            m_saved = current;
            std::setlocale(LC_NUMERIC, "C");
        }
    }
    ~CNumericLocale()
    {
        if (!m_saved.empty())
            std::setlocale(LC_NUMERIC, m_saved.c_str());
        _configthreadlocale(m_perThread);
    }

private:
    int m_perThread;
    std::string m_saved;
#else
    CNumericLocale() : m_saved(uselocale(CLocale()))
    {
    }
    ~CNumericLocale()
    {
        uselocale(m_saved);
    }

private:
    static locale_t CLocale()
    {
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
        return c;
    }
    locale_t m_saved;
#endif
public:
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;
};

void AppendV(std::string& out, const char* format, va_list args)
{
    const CNumericLocale cLocale;
    // Most texts fit the stack buffer; "%f" of a huge value needs more.
    char buffer[128];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0)
        return;
    if (static_cast<size_t>(length) < sizeof buffer) {
        out.append(buffer, static_cast<size_t>(length));
        return;
    }
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(length) + 1);
    std::vsnprintf(out.data() + start, static_cast<size_t>(length) + 1, format, args);
    out.resize(start + static_cast<size_t>(length));
}

} // namespace

std::string PrintfText(const char* format, ...)
{
    std::string out;
    va_list args;
    va_start(args, format);
    AppendV(out, format, args);
    va_end(args);
    return out;
}

void AppendPrintf(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendV(out, format, args);
    va_end(args);
}

} // namespace quendral
