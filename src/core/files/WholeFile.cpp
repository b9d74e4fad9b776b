#include "WholeFile.h"

#include "FilePath.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quendral {
namespace {

// Large enough that a file of tens of megabytes takes a handful of calls.
constexpr std::size_t kBlockBytes = std::size_t{8} << 20;
// Room for a file whose size the system reports as 0 (some special files do).
constexpr std::size_t kFirstGuess = std::size_t{64} << 10;

// One open file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) {
#ifdef _WIN32
            _close(m_fd);
#else
            close(m_fd);
#endif
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const
    {
        return m_fd;
    }

private:
    int m_fd;
};

int OpenForReading(const std::filesystem::path& path)
{
#ifdef _WIN32
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
#else
    // Non-blocking, so that opening a pipe with no writer returns at once;
    // the descriptor is refused right after as no regular file.
    return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
#endif
}

FileReadStatus OpenFailure(const std::filesystem::path& path, int error)
{
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) {
        return FileReadStatus::Missing;
    }
    std::error_code ignored;
    // Windows refuses to open a folder as a file.
    if (std::filesystem::is_directory(path, ignored))
        return FileReadStatus::NotAFile;
    return FileReadStatus::Unreadable;
}

// The regular file's size in bytes; -1 when it is no regular file.
long long RegularFileSize(int fd)
{
#ifdef _WIN32
    struct _stat64 status;
    if (_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG)
        return -1;
#else
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
#endif
    return static_cast<long long>(status.st_size);
}

// Up to `count` bytes; 0 at the end of the file, -1 on an error.
long long ReadSome(int fd, char* into, std::size_t count)
{
#ifdef _WIN32
    return _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(count, kBlockBytes)));
#else
    for (;;) {
        const ssize_t got = read(fd, into, std::min(count, kBlockBytes));
        if (got >= 0 || errno != EINTR)
            return got;
    }
#endif
}

WholeFile Refused(FileReadStatus status)
{
    WholeFile file;
    file.status = status;
    return file;
}

} // namespace

WholeFile ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit)
{
    const Descriptor file(OpenForReading(path));
    if (file.fd() < 0)
        return Refused(OpenFailure(path, errno));
    const long long stated = RegularFileSize(file.fd());
    if (stated < 0)
        return Refused(FileReadStatus::NotAFile);
    if (static_cast<unsigned long long>(stated) > limit)
        return Refused(FileReadStatus::TooLarge);

    try {
        WholeFile whole;
        // One byte beyond the stated size shows at once whether the file grew.
        whole.buffer = LargeBuffer(stated > 0 ? static_cast<std::size_t>(stated) + 1 : kFirstGuess);
        for (;;) {
            if (whole.size == whole.buffer.size()) {
                if (whole.size > limit)
                    return Refused(FileReadStatus::TooLarge);
                // The file grew, or the system did not know its size.
                const std::size_t larger = static_cast<std::size_t>(
                    std::min<std::uint64_t>(std::uint64_t{whole.size} * 2, limit + 1));
                LargeBuffer bigger(larger);
                std::memcpy(bigger.data(), whole.buffer.data(), whole.size);
                whole.buffer = std::move(bigger);
            }
            const long long got = ReadSome(file.fd(), whole.buffer.data() + whole.size,
                                           whole.buffer.size() - whole.size);
            if (got < 0)
                return Refused(FileReadStatus::Unreadable);
            if (got == 0)
                break;
            whole.size += static_cast<std::size_t>(got);
        }
        if (whole.size > limit)
            return Refused(FileReadStatus::TooLarge);
        whole.status = FileReadStatus::Read;
        return whole;
    } catch (const std::bad_alloc&) {
        return Refused(FileReadStatus::OutOfMemory);
    }
}

std::string FileReadText(FileReadStatus status, const std::filesystem::path& path,
                         std::uint64_t limit)
{
    const std::string name = PathToUtf8(path);
    switch (status) {
    case FileReadStatus::Read:
        return {};
    case FileReadStatus::Missing:
        return "文件不存在: " + name;
    case FileReadStatus::Unreadable:
        return "无法读取文件: " + name;
    case FileReadStatus::NotAFile:
        return "不是文件: " + name;
    case FileReadStatus::OutOfMemory:
        return "内存不足,无法读取文件: " + name;
    case FileReadStatus::TooLarge: {
        char megabytes[32];
        std::snprintf(megabytes, sizeof megabytes, "%llu",
                      static_cast<unsigned long long>(limit >> 20));
        return std::string("文件过大(超过 ") + megabytes + " MB): " + name;
    }
    }
    return {};
}

} // namespace quendral
