#include "DataFile.h"

#include "Catalogue.h"
#include "ExperimentKind.h"
#include "core/files/FilePath.h"
#include "core/files/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quendral {
namespace {

// Sample i sits on line kFirstSampleLine + i; lines 12 and 13 (blank line and
// column heading) are not read.
constexpr size_t kFirstSampleLine = 14;

// Line starts reserved before the header is read: enough for a small file.
constexpr size_t kIndexedAtFirst = 4096;

enum HeaderLine : size_t {
    kSchoolLine = 1,
    kBallParameterLine = 9,
    kApparatusLine = 10,
    kSampleCountLine = 11,
};

std::string_view LineAt(const DataLines& lines, size_t index)
{
    return index < lines.size() ? lines[index] : std::string_view();
}

void ScrambleRange(char* bytes, size_t size)
{
    // Eight bytes at a time: a stored file is tens of megabytes.
    constexpr std::uint64_t key8 = 0x0101010101010101ull * kScrambleKey;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        word ^= key8;
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < size; ++i)
        bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ kScrambleKey);
}

// Walks the fields of a sample line in order without allocating; past the
// last field every further field reads as empty.
class FieldCursor {
public:
    FieldCursor(std::string_view line, char separator) : m_rest(line), m_separator(separator) {}

    std::string_view Next()
    {
        if (m_done)
            return {};
        const size_t end = m_rest.find(m_separator);
        const std::string_view field = m_rest.substr(0, end);
        if (end == std::string_view::npos)
            m_done = true;
        else
            m_rest.remove_prefix(end + 1);
        return field;
    }

private:
    std::string_view m_rest;
    char m_separator;
    bool m_done = false;
};

#ifdef _WIN32
// The C runtime MinGW links by default reads no hexadecimal floats; they are
// read here as strtod reads them. Empty for any other text.
std::optional<double> ParseHexadecimal(std::string_view field)
{
    const size_t start = field.find_first_not_of(" \t\n\v\f\r");
    std::string_view number = field.substr(std::min(start, field.size()));
    const bool negate = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || number.front() == '-'))
        number.remove_prefix(1);
    if (number.size() < 2 || number[0] != '0' || (number[1] != 'x' && number[1] != 'X'))
        return std::nullopt;
    number.remove_prefix(2);
    double value = 0.0;
    // Without hexadecimal digits after the "0x", strtod reads the "0" alone.
    if (number.empty() || number.front() == '-' ||
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::hex)
                .ec != std::errc())
        value = 0.0;
    return negate ? -value : value;
}
#endif

double ParseDecimalWithCLibrary(std::string_view field)
{
    // The user's locale may use a decimal comma; data files never do.
#ifdef _WIN32
    if (const auto hexadecimal = ParseHexadecimal(field))
        return *hexadecimal;
    static const _locale_t cLocale = _create_locale(LC_NUMERIC, "C");
    const std::string text(field);
    return _strtod_l(text.c_str(), nullptr, cLocale);
#else
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const std::string text(field);
    return strtod_l(text.c_str(), nullptr, cLocale);
#endif
}

bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

const std::string& AcceptedFirstKey()
{
    static const std::string key = GbkText::FromUtf8("数据文件").bytes();
    return key;
}

std::string GetProgramDir()
{
#ifdef _WIN32
    // A name that fills the buffer may have been cut short: try a larger one.
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, buffer.data(),
                                        static_cast<DWORD>(buffer.size()))) == buffer.size())
        buffer.resize(buffer.size() * 2);
    if (length == 0)
        return "./";
    buffer.resize(length);
    std::filesystem::path exe(buffer);
#else
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "./";
#endif
    std::string dir = PathToUtf8(exe.parent_path());
    if (dir.empty() || dir.back() != std::filesystem::path::preferred_separator)
        dir += std::filesystem::path::preferred_separator;
    return dir;
}

std::filesystem::path DataFilePath(int slot)
{
    return PathFromUtf8(GetProgramDir()) / DataFileName(slot);
}

std::string_view FieldOf(std::string_view text, char separator, std::size_t index)
{
    FieldCursor fields(text, separator);
    for (std::size_t k = 0; k < index; ++k)
        fields.Next();
    return fields.Next();
}

void ScrambleBytes(std::string& bytes)
{
    ScrambleRange(bytes.data(), bytes.size());
}

void ScrambleBytes(char* bytes, size_t size)
{
    ScrambleRange(bytes, size);
}

bool StartsAsStoredDataFile(std::string_view bytes)
{
    static const std::string storedStart = [] {
        std::string start = AcceptedFirstKey() + ':';
        ScrambleBytes(start);
        return start;
    }();
    return bytes.starts_with(storedStart);
}

bool ScrambleFile(const std::filesystem::path& path)
{
    WholeFile file = ReadWholeFile(path);
    if (!file.ok())
        return false;
    ScrambleRange(file.data(), file.size);
    return SaveFileWhole(path, file.bytes());
}

DataLines::DataLines(std::string_view plain) : m_bytes(plain.size()), m_size(plain.size())
{
    // An empty text has no buffer to copy into (memcpy takes no null pointer).
    if (!plain.empty())
        std::memcpy(m_bytes.data(), plain.data(), plain.size());
    IndexLines();
}

DataLines DataLines::FromStored(WholeFile&& file)
{
    DataLines lines;
    lines.m_size = file.size;
    lines.m_bytes = std::move(file.buffer);
    file.size = 0;
    ScrambleRange(lines.m_bytes.data(), lines.m_size);
    lines.IndexLines();
    return lines;
}

void DataLines::IndexLines()
{
    const char* const bytes = m_bytes.data();
    m_starts.clear();
    m_starts.reserve(std::min<std::size_t>(m_size / 16 + 2, kIndexedAtFirst));
    m_starts.push_back(0);
    // Lines past the samples the header declares are never read: a file of
    // millions of empty lines costs no index of eight bytes per byte.
    std::size_t wanted = kFirstSampleLine;
    bool counted = false;
    for (const char* at = bytes;
         m_size != 0 && (at = static_cast<const char*>(
                             std::memchr(at, '\n', m_size - (at - bytes)))) != nullptr;) {
        ++at;
        m_starts.push_back(static_cast<std::size_t>(at - bytes));
        if (!counted && size() > kSampleCountLine) {
            counted = true;
            wanted +=
                static_cast<std::size_t>(std::max<std::int32_t>(DeclaredSampleCount(*this), 0));
            // A sample line holds 20 bytes or more: one allocation for a
            // sound file, whatever count a damaged header declares.
            m_starts.reserve(std::min(wanted + 1, m_size / 16 + kIndexedAtFirst));
        }
        if (counted && size() >= wanted)
            return;
    }
    // The last line ends at the end of the text, as if an LF followed it;
    // a text ending in LF already ends its last line there.
    if (m_size == 0 || bytes[m_size - 1] != '\n')
        m_starts.push_back(m_size + 1);
}

DataLines SplitLines(std::string_view plain)
{
    return DataLines(plain);
}

LoadStatus LoadDataFile(const std::filesystem::path& path, DataLines& lines)
{
    lines = DataLines();
    WholeFile file = ReadWholeFile(path);
    if (file.status == FileReadStatus::OutOfMemory)
        return LoadStatus::OutOfMemory;
    if (!file.ok())
        return LoadStatus::Missing;
    lines = DataLines::FromStored(std::move(file));
    return LoadStatus::Loaded;
}

std::string_view HeaderKey(std::string_view line)
{
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
}

std::string_view HeaderValue(std::string_view line)
{
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ? line : line.substr(colon + 1);
}

bool IsAcceptedDataFile(const DataLines& lines)
{
    return !lines.empty() && HeaderKey(lines.front()) == AcceptedFirstKey();
}

std::int32_t ParseInteger(std::string_view field)
{
    const std::string text(field);
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

double ParseDecimal(std::string_view field)
{
    // Fast path for the plain decimals every sample line holds; anything
    // unusual (hexadecimal, out of range) goes to the C library itself so that
    // the result is always the one strtod gives.
    size_t start = 0;
    while (start < field.size() && IsCSpace(field[start]))
        ++start;
    std::string_view number = field.substr(start);
    bool negate = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negate = number.front() == '-';
        number.remove_prefix(1);
        if (!number.empty() && (number.front() == '+' || number.front() == '-'))
            return 0.0;
    }
    if (number.size() > 1 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X'))
        return ParseDecimalWithCLibrary(field);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument)
        return 0.0;
    if (error != std::errc())
        return ParseDecimalWithCLibrary(field);
    (void)end;
    return negate ? -value : value;
}

std::int32_t DeclaredSampleCount(const DataLines& lines)
{
    return ParseInteger(HeaderValue(LineAt(lines, kSampleCountLine)));
}

void ParseDataFile(const DataLines& lines, ExperimentRecord& record, SeriesRange& velocityRange,
                   SeriesRange& accelerRange)
{
    size_t line = kSchoolLine;
    for (const HeaderTextItem& item : kHeaderTextItems)
        record.*item.text = GbkText(std::string(HeaderValue(LineAt(lines, line++))));

    const bool momentum = IsMomentum(record);
    const std::string_view ball = HeaderValue(LineAt(lines, kBallParameterLine));
    record.ballDiameter1 = ParseInteger(FieldOf(ball, '/', 0));
    record.ballMass1 = ParseInteger(FieldOf(ball, '/', 1));
    if (momentum) {
        record.ballDiameter2 = ParseInteger(FieldOf(ball, '/', 2));
        record.ballMass2 = ParseInteger(FieldOf(ball, '/', 3));
    }

    const std::string_view apparatus = HeaderValue(LineAt(lines, kApparatusLine));
    record.pendulumLength = ParseInteger(FieldOf(apparatus, '/', 0));
    record.railAngle = ParseDecimal(FieldOf(apparatus, '/', 1)) / 1000000.0;

    const std::int32_t declared = DeclaredSampleCount(lines);
    size_t present = lines.size() > kFirstSampleLine ? lines.size() - kFirstSampleLine : 0;
    // A file cut short mostly ends inside a sample line; what is left of it
    // is no sample (its missing fields would read as 0).
    if (present > 0 && present < static_cast<size_t>(std::max<std::int32_t>(declared, 0))) {
        const std::string_view last = lines[kFirstSampleLine + present - 1];
        const auto separators = std::count(last.begin(), last.end(), ',');
        if (separators < (momentum ? 3 : 2))
            --present;
    }
    const auto n = static_cast<std::int32_t>(
        std::min<size_t>(static_cast<size_t>(std::max<std::int32_t>(declared, 0)), present));
    record.sampleCount = n;
    record.halfCount = n / 2;

    // Every sample below overwrites time and displacement, and the derivation
    // overwrites every velocity and acceleration when there are two samples or
    // more; only what nothing writes is set to 0, so a reload of a record of
    // the same size touches each series once.
    const auto size = static_cast<size_t>(n);
    for (auto* series : {&record.time, &record.disp1, &record.disp2, &record.vel1, &record.vel2,
                         &record.acc1, &record.acc2})
        series->resize(size);
    if (!momentum)
        std::fill(record.disp2.begin(), record.disp2.end(), 0.0);
    if (n < 2) {
        for (auto* series : {&record.vel1, &record.vel2, &record.acc1, &record.acc2})
            std::fill(series->begin(), series->end(), 0.0);
    }

    for (std::int32_t i = 0; i < n; ++i) {
        FieldCursor fields(lines[kFirstSampleLine + static_cast<size_t>(i)], ',');
        fields.Next(); // the serial number is not read
        record.time[i] = ParseDecimal(fields.Next());
        record.disp1[i] = ParseDecimal(fields.Next());
        if (momentum)
            record.disp2[i] = ParseDecimal(fields.Next());
    }

    DeriveKinematics(record, velocityRange, accelerRange);
}

} // namespace quendral
