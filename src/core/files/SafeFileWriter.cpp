#include "SafeFileWriter.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quendral {
namespace {

namespace fs = std::filesystem;

// A few tries are plenty: a clash needs another file with the same random name.
constexpr int kTemporaryNameTries = 16;

// A temporary file is the target's name, this marker, six hexadecimal digits
// and ".tmp": "table.csv.quendral-3fa9c1.tmp".
constexpr std::string_view kTemporaryMarker = ".quendral-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporaryDigits = 6;

// A temporary this old whose writer is gone was left by a writer that was
// killed or lost its machine; a live writer's file is younger or locked.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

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

using NativeName = fs::path::string_type;

// The longest name a folder entry may have: 255 bytes on Linux, 255 UTF-16
// units on Windows.
constexpr std::size_t kLongestName = 255;

NativeName Native(std::string_view ascii)
{
    return NativeName(ascii.begin(), ascii.end());
}

// What a temporary file's name starts with: the target's name, or as much of
// it as leaves room for the rest within kLongestName, cut between two
// characters. Two long names alike in their first 235 units share it.
NativeName TemporaryStem(const fs::path& target)
{
    NativeName name = target.filename().native();
    const std::size_t room =
        kLongestName - (kTemporaryMarker.size() + kTemporaryDigits + kTemporaryEnd.size());
    if (name.size() <= room)
        return name;
    std::size_t cut = room;
#ifdef _WIN32
    // Never half of a surrogate pair.
    if (name[cut - 1] >= 0xD800 && name[cut - 1] <= 0xDBFF)
        --cut;
#else
    // Never inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
#endif
    name.resize(cut);
    return name;
}

// Whether `name` is that of a temporary file of a target whose stem is `stem`.
bool IsTemporaryOf(const NativeName& name, const NativeName& stem)
{
    const std::size_t length =
        stem.size() + kTemporaryMarker.size() + kTemporaryDigits + kTemporaryEnd.size();
    if (name.size() != length || !name.starts_with(stem) || !name.ends_with(Native(kTemporaryEnd)))
        return false;
    const NativeName rest = name.substr(stem.size());
    if (!rest.starts_with(Native(kTemporaryMarker)))
        return false;
    const NativeName digits = rest.substr(kTemporaryMarker.size(), kTemporaryDigits);
    return digits.find_first_not_of(Native("0123456789abcdef")) == NativeName::npos;
}

// A running writer holds a lock on its temporary file until the file has
// been renamed into place; the system drops the lock when the writer dies,
// however it dies. (On Windows an open file cannot be removed, so the open
// file is the hold.)
class TemporaryHold {
public:
    explicit TemporaryHold(const fs::path& temporary)
    {
#ifndef _WIN32
        m_fd = open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (m_fd >= 0)
            flock(m_fd, LOCK_EX | LOCK_NB);
#else
        (void)temporary;
#endif
    }
    ~TemporaryHold()
    {
#ifndef _WIN32
        if (m_fd >= 0)
            close(m_fd);
#endif
    }
    TemporaryHold(const TemporaryHold&) = delete;
    TemporaryHold& operator=(const TemporaryHold&) = delete;

private:
    int m_fd = -1;
};

// Removes `path` unless a running writer holds it.
void RemoveIfNotHeld(const fs::path& path)
{
    std::error_code ignored;
#ifndef _WIN32
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        fs::remove(path, ignored);
    close(fd);
#else
    fs::remove(path, ignored);
#endif
}

// Removes what earlier writes of `target` left behind when they were killed:
// temporary files older than kLeftoverAge that no running writer holds.
void RemoveLeftoverTemporaries(const fs::path& target)
{
    const NativeName stem = TemporaryStem(target);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsTemporaryOf(entry->path().filename().native(), stem))
            continue;
        std::error_code ignored;
        if (!entry->is_regular_file(ignored))
            continue;
        const auto written = entry->last_write_time(ignored);
        if (!ignored && now - written > kLeftoverAge)
            RemoveIfNotHeld(entry->path());
    }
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
        std::snprintf(suffix, sizeof suffix, "%06x", digits(generator));
        temporary = target.parent_path() / (TemporaryStem(target) + Native(kTemporaryMarker) +
                                            Native(suffix) + Native(kTemporaryEnd));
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

// The file a write to the symbolic link `target` lands in, as the system
// follows the link: by its own rules, which on Linux refuse a link that
// another user planted in a shared folder such as /tmp, never by reading the
// link here. A link to nothing gets the empty file it names, as a write
// through it would (`created` then). Nothing when the system refuses.
std::optional<fs::path> FollowedBySystem(const fs::path& target, bool& created)
{
    created = false;
#ifdef __linux__
    int fd = open(target.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        created = fd >= 0;
    }
    if (fd < 0)
        return std::nullopt;
    // The kernel names the file it opened; without /proc mounted the link
    // is read here, now that the system has allowed following it.
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    std::error_code error;
    fs::path followed = fs::read_symlink(link, error);
    if (error)
        followed = fs::weakly_canonical(target, error);
    close(fd);
    if (error)
        return std::nullopt;
    return followed;
#else
    // Windows has no folders shared this way, and a link there needs rights
    // an ordinary user lacks: the link is read here.
    std::error_code error;
    fs::path followed = fs::weakly_canonical(target, error);
    if (error)
        return std::nullopt;
    return followed;
#endif
}

// One file being replaced: written first to its temporary file, renamed into
// place only when asked to; a temporary not renamed is removed when it goes.
class Replacement {
public:
    Replacement() = default;
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement()
    {
        std::error_code ignored;
        if (!m_temporary.empty())
            fs::remove(m_temporary, ignored);
        // The empty file a link to nothing was given, when nothing came of it.
        if (m_created && !m_committed)
            fs::remove(m_destination, ignored);
    }

    // Writes the new content where it waits for Commit(): beside the target,
    // or nowhere yet when the target can only be written in place (a device).
    // False when the target cannot be written whole; nothing is changed then
    // and failure() says why.
    bool Prepare(const fs::path& target, const ByteSource& source)
    {
        if (!target.has_filename())
            return false;
        std::error_code error;
        m_destination = target;
        if (fs::is_symlink(target, error)) {
            std::optional<fs::path> followed = FollowedBySystem(target, m_created);
            if (!followed)
                return false;
            m_destination = std::move(*followed);
        }

        const fs::file_status status = fs::status(m_destination, error);
        m_exists = fs::exists(status);
        if (fs::is_directory(status))
            return false;
        if (m_exists && !fs::is_regular_file(status)) {
            // A device or pipe cannot be replaced; write to it as it is.
            m_inPlace = true;
            return true;
        }
        if (m_exists) {
            // The rename would replace even a read-only file; a file the user
            // cannot write to must stay as it is, as if it were opened directly.
            std::FILE* probe = Open(m_destination, "r+b");
            if (probe == nullptr)
                return false;
            std::fclose(probe);
        }

        RemoveLeftoverTemporaries(m_destination);
        fs::path temporary;
        std::FILE* file = CreateTemporary(m_destination, temporary);
        if (file == nullptr) {
            // A folder that refuses new files may still hold a file we could
            // write, but rewriting it where it is would leave it cut short
            // when the write fails half-way (a full disk): it is refused.
            const std::error_code refusal(errno, std::generic_category());
            m_failure =
                FolderRefused(refusal) ? SaveFailure::FolderRefused : SaveFailure::CannotOpen;
            return false;
        }
        m_temporary = temporary;
        m_hold.emplace(m_temporary);
        // The replacement takes the old file's permissions before it holds any
        // data, so that a private file is never readable by others meanwhile.
        if (m_exists)
            fs::permissions(m_temporary, status.permissions(), fs::perm_options::replace, error);
        if (!WriteAndClose(file, source)) {
            m_failure = SaveFailure::WriteFailed;
            return false;
        }
        return true;
    }

    // Puts the new content in place; `source` gives it again for a write in
    // place.
    bool Commit(const ByteSource& source)
    {
        if (m_inPlace) {
            if (WriteInPlace(m_destination, source)) {
                m_committed = true;
                return true;
            }
            m_failure = SaveFailure::WriteFailed;
            return false;
        }
        std::error_code error;
        fs::rename(m_temporary, m_destination, error);
        if (!error) {
            m_temporary.clear();
            m_committed = true;
            return true;
        }
        // In a folder with the sticky bit only a file's owner may replace it,
        // though others may be allowed to write it; it is then left as it is.
        m_failure = FolderRefused(error) ? SaveFailure::FolderRefused : SaveFailure::RenameFailed;
        return false;
    }

    SaveFailure failure() const { return m_failure; }

private:
    fs::path m_destination;
    fs::path m_temporary;
    std::optional<TemporaryHold> m_hold;
    bool m_exists = false;
    bool m_inPlace = false;
    bool m_created = false;
    bool m_committed = false;
    SaveFailure m_failure = SaveFailure::CannotOpen;
};

} // namespace

bool SaveFileWhole(const fs::path& target, std::string_view bytes)
{
    return SaveFileWhole(target, [bytes](const ByteSink& sink) { return sink(bytes); });
}

bool SaveFileWhole(const fs::path& target, const ByteSource& source, SaveFailure* failure)
{
    Replacement replacement;
    if (replacement.Prepare(target, source) && replacement.Commit(source))
        return true;
    if (failure != nullptr)
        *failure = replacement.failure();
    return false;
}

SavedFiles SaveFilesWhole(const std::vector<FileToSave>& files,
                          const std::function<void(std::size_t replaced)>& afterReplacing)
{
    std::vector<Replacement> replacements(files.size());
    SavedFiles saved;
    const auto failed = [&](std::size_t k) {
        saved.failed = k;
        saved.failure = replacements[k].failure();
        return saved;
    };
    for (std::size_t k = 0; k < files.size(); ++k)
        if (!replacements[k].Prepare(files[k].target, files[k].source))
            return failed(k);
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (!replacements[k].Commit(files[k].source))
            return failed(k);
        saved.replaced = k + 1;
        if (afterReplacing)
            afterReplacing(k);
    }
    return saved;
}

std::string SaveFailureText(SaveFailure failure)
{
    switch (failure) {
    case SaveFailure::CannotOpen:
        return "无法打开文件写入(文件夹不存在、是文件夹或文件只读)";
    case SaveFailure::FolderRefused:
        return "所在文件夹不允许新建或替换文件(没有写入权限),请换一个文件夹";
    case SaveFailure::WriteFailed:
        return "写入中途失败(磁盘可能已满)";
    case SaveFailure::RenameFailed:
        return "无法用新文件替换原文件";
    }
    return {};
}

} // namespace quendral
