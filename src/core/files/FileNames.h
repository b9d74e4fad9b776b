#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quendral {

/// Longest name SafeFileName() returns, in bytes: well below the 255 that
/// Linux and Windows allow, so that an extension still fits after it.
inline constexpr std::size_t kSafeFileNameMaxBytes = 200;

/// A file name (no folder) made from `text` (UTF-8) that Linux and Windows
/// both accept as it is:
/// - each of / \ : * ? " < > |, each control character (U+0000 to U+001F and
///   U+007F) and each byte that is not part of valid UTF-8 becomes "_";
/// - leading spaces and trailing spaces and dots are dropped (Windows drops
///   the trailing ones itself, so the saved name would differ from the shown);
/// - a name that Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9,
///   LPT1 to LPT9, in any case, alone or before a dot) gets a leading "_";
/// - a longer name is cut to kSafeFileNameMaxBytes at a character boundary.
/// Returns "" when nothing is left (an empty text, only spaces and dots).
std::string SafeFileName(std::string_view text);

/// The default name, without extension, of a file saved from a record: its
/// experiment name and test date (UTF-8) joined by "_" (either alone when
/// the other is empty), through SafeFileName(); "实验数据" when nothing
/// usable is left.
std::string RecordFileName(std::string_view experimentName, std::string_view testDate);

/// The default name, without extension, of a report saved from a record:
/// school, class, experiment name and test date (UTF-8), joined by "_" as
/// RecordFileName() joins its two; "实验报告" when nothing usable is left.
std::string ReportFileName(std::string_view school, std::string_view className,
                           std::string_view experimentName, std::string_view testDate);

/// `path` (UTF-8) with "." and `extension` added when its file name, the part
/// after the last "/" or "\\", holds no "." at all: a name typed without an
/// extension gets it, one with an extension of its own keeps that. A path
/// that ends in a separator is returned as it is.
std::string WithDefaultExtension(std::string_view path, std::string_view extension);

} // namespace quendral
