#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace quendral::bench {

/// Writes a table of a free fall as another tool exports one: a header
/// with units, then `rows` rows of time and height with six decimals,
/// line by line, so that writing it leaves no large buffer behind.
/// Returns the file's size in bytes.
inline std::uintmax_t WriteFallTable(const std::filesystem::path& path, int rows)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "Time (s),Height (m)\n";
    char line[64];
    for (int i = 0; i < rows; ++i) {
        const double t = i * 0.0005;
        const int length = std::snprintf(line, sizeof line, "%f,%f\n", t, 1.2 - 4.9 * t * t);
        out.write(line, length);
    }
    out.close();
    return std::filesystem::file_size(path);
}

/// The whole file, in one allocation of its size that is not cleared
/// before the read fills it, as a whole-file reader reads.
class FileBytes {
public:
    explicit FileBytes(const std::filesystem::path& path)
        : m_size(static_cast<std::size_t>(std::filesystem::file_size(path))),
          m_bytes(std::make_unique_for_overwrite<char[]>(m_size))
    {
        std::ifstream in(path, std::ios::binary);
        in.read(m_bytes.get(), static_cast<std::streamsize>(m_size));
    }

    std::string_view view() const { return {m_bytes.get(), m_size}; }

private:
    std::size_t m_size;
    std::unique_ptr<char[]> m_bytes;
};

} // namespace quendral::bench
