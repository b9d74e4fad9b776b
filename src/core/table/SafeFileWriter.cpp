#include "SafeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quendral {
namespace {

namespace fs = std::filesystem;

// A few tries are plenty: a clash needs another file with the same random name.
constexpr int kTemporaryNameTries = 16;

std::FILE* Open(const fs::path& path, const char* mode)
{
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool SyncToDisk(std::FILE* file)
{
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    // A device such as a terminal or /dev/null cannot be synced; that is no failure.
    return fsync(fileno(file)) == 0 || errno == EINVAL || errno == ENOTSUP;
#endif
}

// Writes, flushes, syncs and closes; the file is closed whatever happens.
bool WriteAndClose(std::FILE* file, const ByteSource& source)
{
    bool ok = source([file](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    });
    ok = ok && std::fflush(file) == 0;
    ok = ok && SyncToDisk(file);
    const bool closed = std::fclose(file) == 0;
    return ok && closed;
}

// Creates a new file beside `target` that did not exist before ("x": fail if
// it does), so that no other file is ever truncated by mistake.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary)
{
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06x.tmp", digits(generator));
        temporary = target;
        temporary += suffix;
        if (std::FILE* file = Open(temporary, "wbx"))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// The folder will not take a new file (no write permission on it) while the
// target itself may still be writable.
bool FolderRefused(const std::error_code& error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

bool WriteInPlace(const fs::path& destination, const ByteSource& source)
{
    std::FILE* file = Open(destination, "wb");
    return file != nullptr && WriteAndClose(file, source);
}

} // namespace

bool SaveFileWhole(const fs::path& target, std::string_view bytes)
{
    return SaveFileWhole(target, [bytes](const ByteSink& sink) { return sink(bytes); });
}

bool SaveFileWhole(const fs::path& target, const ByteSource& source)
{
    if (!target.has_filename())
        return false;
    std::error_code error;
    fs::path destination = target;
    if (fs::is_symlink(target, error)) {
        destination = fs::weakly_canonical(target, error);
        if (error)
            return false;
    }

    const fs::file_status status = fs::status(destination, error);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        // A device or pipe cannot be replaced; write to it as it is.
        return WriteInPlace(destination, source);
    }
    if (exists) {
        // The rename would replace even a read-only file; a file the user
        // cannot write to must stay as it is, as if it were opened directly.
        std::FILE* probe = Open(destination, "r+b");
        if (probe == nullptr)
            return false;
        std::fclose(probe);
    }

    fs::path temporary;
    std::FILE* file = CreateTemporary(destination, temporary);
    if (file == nullptr) {
        // A folder that refuses new files may still hold a file we can
        // write: then the file is rewritten where it is, which is not atomic
        // but is all the folder allows.
        const std::error_code refusal(errno, std::generic_category());
        return exists && FolderRefused(refusal) && WriteInPlace(destination, source);
    }
    // The replacement takes the old file's permissions before it holds any
    // data, so that a private file is never readable by others meanwhile.
    if (exists)
        fs::permissions(temporary, status.permissions(), fs::perm_options::replace, error);
    if (!WriteAndClose(file, source)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, destination, error);
    if (error) {
        const bool refused = FolderRefused(error);
        fs::remove(temporary, error);
        // In a folder with the sticky bit only a file's owner may replace it,
        // though others may be allowed to write it.
        return exists && refused && WriteInPlace(destination, source);
    }
    return true;
}

} // namespace quendral
