#pragma once

#include "LargeBuffer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quendral {

/// The largest file a data file or a table may be (1 GiB): a recording of a
/// million samples is about 40 MB, so anything larger is no recording and
/// would only exhaust memory.
inline constexpr std::uint64_t kMaxInputFileBytes = std::uint64_t{1} << 30;

enum class FileReadStatus {
    Read,
    Missing,     ///< nothing is at the path (or a folder on the way is missing)
    Unreadable,  ///< it exists but may not be read, or reading failed
    NotAFile,    ///< a folder, a device, a pipe: anything but a regular file
    TooLarge,    ///< a regular file larger than the limit
    OutOfMemory, ///< the system gave no memory to hold it
};

/// The bytes of a whole file, or why there are none.
struct WholeFile {
    FileReadStatus status = FileReadStatus::Missing;
    LargeBuffer buffer; ///< at least `size` bytes; the rest is not part of the file
    std::size_t size = 0;

    bool ok() const { return status == FileReadStatus::Read; }
    std::string_view bytes() const { return {buffer.data(), size}; }
    char* data() { return buffer.data(); }
};

/// Reads the whole regular file at `path` into one buffer, in large blocks.
/// Never throws and never blocks on a pipe: anything that is not a regular
/// file is refused before a byte is read, and a file is read only up to
/// `limit` bytes (a file found larger, also one that grows while it is read,
/// is refused whole). A file that shrinks while it is read keeps what was
/// read. Memory runs out: Unreadable.
WholeFile ReadWholeFile(const std::filesystem::path& path,
                        std::uint64_t limit = kMaxInputFileBytes);

/// What the user is told about a file that could not be read (UTF-8), naming
/// its path: "文件不存在: PATH", "无法读取文件: PATH", "不是文件: PATH" or
/// "文件过大(超过 N MB): PATH". Empty for Read.
std::string FileReadText(FileReadStatus status, const std::filesystem::path& path,
                         std::uint64_t limit = kMaxInputFileBytes);

} // namespace quendral
