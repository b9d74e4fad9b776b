#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quendral {

/// What the user is told when a data file cannot be loaded (UTF-8): a file
/// that is missing or cannot be read, and one whose first line is not that
/// of a data file.
inline constexpr std::string_view kMissingDataFileText = "数据文件不存在,请重新下载完整的版本";
inline constexpr std::string_view kDamagedDataFileText = "数据文件遭到破坏,请重新下载!";
/// A data file with no sample in it: refused, there is nothing to analyse.
inline constexpr std::string_view kNoSamplesText = "数据文件中没有可用的采集数据,无法打开";

/// A file whose reading ran out of memory (an absurd header or millions of
/// empty lines): refused alone, the program and a batch go on.
inline constexpr std::string_view kOutOfMemoryText = "内存不足,无法打开此文件(文件过大或内容异常)";

/// A data file that holds fewer samples than its header declares: loaded as
/// far as it goes, and said with both counts.
inline std::string IncompleteDataFileText(std::int32_t held, std::int32_t declared)
{
    return "数据文件不完整:应有 " + std::to_string(declared) + " 组采集数据,只读到 " +
           std::to_string(held) + " 组,已载入这些数据";
}

} // namespace quendral
