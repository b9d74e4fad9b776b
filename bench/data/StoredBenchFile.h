#pragma once

#include "core/data/DataFile.h"
#include "core/data/GbkText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace quendral::bench {

/// Writes a stored (scrambled) free-fall data file of `samples` samples at
/// `path`, one line at a time so that writing it leaves no large buffer
/// behind; with `separators`, the ball text and both parameter lines end in
/// that many '#' and '/'. Returns the file's size in bytes.
inline std::uintmax_t WriteStoredFreeFall(const std::filesystem::path& path, int samples,
                                          std::size_t separators = 0)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto put = [&out](std::string line) {
        ScrambleBytes(line);
        out << line;
    };
    put(AcceptedFirstKey() + ":bench\r\n");
    for (int line = 1; line <= 6; ++line)
        put("a:b\r\n");
    put(GbkText::FromUtf8("实验项目:自由落体运动实验\r\n").bytes());
    put("a:ball" + std::string(separators, '#') + "\r\na:2500/6400" + std::string(separators, '/') +
        "\r\na:0/0" + std::string(separators, '/') + "\r\n");
    put("a:" + std::to_string(samples) + "\r\n\r\nh\r\n");
    char line[96];
    for (int i = 0; i < samples; ++i) {
        const double t = i * 0.002;
        std::snprintf(line, sizeof line, "%d,%f,%f\r\n", i + 1, t, 4.9 * t * t);
        put(line);
    }
    out.close();
    return std::filesystem::file_size(path);
}

} // namespace quendral::bench
