#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

/// Writes `bytes` as the whole content of the file at `target`, so that the
/// file is either replaced whole or left exactly as it was.
///
/// A regular file (new or existing) is written to a temporary file in the same
/// directory, flushed to disk and closed, then renamed over the target; an
/// existing file keeps its permissions (the temporary file has them before it
/// holds any data). A symbolic link is followed, so the file it names is
/// replaced and the link stays; the system follows it (on Linux refusing a
/// link planted by another user in a shared sticky folder such as /tmp, when
/// fs.protected_symlinks is on), never this writer by reading the link. A target that exists but is
/// not a regular file (a device such as /dev/null) is written in place.
///
/// A regular file is never rewritten in place: where the directory refuses the
/// temporary file or the rename (no write permission on a directory, or a
/// sticky directory and a file of another owner), the save is refused even
/// if the file itself is writable, since a write in place that fails
/// half-way (a full disk) would leave the file cut short.
///
/// Returns false when the target cannot be opened for writing (a missing
/// directory, a directory, a read-only file), when the directory refuses the
/// temporary file or the rename, or when any write, flush or close fails (a
/// full disk); the target is then untouched, save for a device, and no
/// temporary file is left behind.
///
/// The temporary file is named after the target: "NAME.quendral-XXXXXX.tmp"
/// (six hexadecimal digits) in the target's folder, NAME cut short where the
/// whole would be longer than a name may be (255 bytes, or 255 UTF-16 units
/// on Windows); the writer holds a
/// lock on it until it is renamed. A writer that is killed leaves it behind;
/// the next write to the same target removes any such file older than a
/// minute that no running writer holds.
bool SaveFileWhole(const std::filesystem::path& target, std::string_view bytes);

/// Why a file could not be saved whole; the file was left as it was.
enum class SaveFailure {
    CannotOpen,    ///< a missing directory, a directory, a read-only file
    FolderRefused, ///< the directory takes no new file or rename (permissions)
    WriteFailed,   ///< a write, flush or close failed (a full disk)
    RenameFailed,  ///< the new file could not replace the old for another reason
};

/// The reason of a failure, for a message after the path (UTF-8).
std::string SaveFailureText(SaveFailure failure);

/// Takes the bytes of a file piece by piece, in order; false when they could
/// not be written (the producer then stops).
using ByteSink = std::function<bool(std::string_view piece)>;

/// Hands the whole content of a file to a sink; false when the sink refused a
/// piece. It is called once.
using ByteSource = std::function<bool(const ByteSink& sink)>;

/// The same as above for content made while it is written, so that a long
/// file never has to be held in memory whole. On failure `failure`, when
/// given, says why.
bool SaveFileWhole(const std::filesystem::path& target, const ByteSource& source,
                   SaveFailure* failure = nullptr);

/// A file for SaveFilesWhole(): where it goes and what it holds.
struct FileToSave {
    std::filesystem::path target;
    ByteSource source;
};

/// What SaveFilesWhole() did.
struct SavedFiles {
    /// The index of the first file that could not be saved; none when all were.
    std::optional<std::size_t> failed;
    /// Why that file could not be saved.
    SaveFailure failure = SaveFailure::CannotOpen;
    /// How many files, from the first, are in place with their new content:
    /// none when a file failed while being written, the ones before it when
    /// its rename failed, all when none failed.
    std::size_t replaced = 0;
};

/// Saves several files as SaveFileWhole() does, so that no target is replaced
/// before every new content is complete: all are written to their temporary
/// files first, and only then renamed into place one after the other, in
/// order. A system cannot rename two files as one step: a run stopped between
/// two renames (killed, or the machine lost) leaves the first files new and
/// the others as they were, each whole, and the new content of the next one
/// in its temporary file, which a later save of it removes (see above).
/// `afterReplacing`, when given, is called with each file's index once it is
/// in place.
SavedFiles SaveFilesWhole(const std::vector<FileToSave>& files,
                          const std::function<void(std::size_t replaced)>& afterReplacing = {});

} // namespace quendral
