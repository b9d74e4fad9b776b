#include "DataDirectories.h"

#include "FilePaths.h"
#include "core/data/DataFile.h"

#include <QDir>
#include <QStandardPaths>

namespace quendral {

std::vector<std::filesystem::path> DataDirectories()
{
    std::vector<std::filesystem::path> dirs;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!userData.isEmpty())
        // Native separators: the path is shown in messages as it stands.
        dirs.push_back(ToFileSystemPath(QDir::toNativeSeparators(userData)) / "Quendral");
    const std::filesystem::path programDir = std::filesystem::path(GetProgramDir()).parent_path();
    dirs.push_back(programDir);
    dirs.push_back((programDir / ".." / "share" / "quendral").lexically_normal());
    return dirs;
}

} // namespace quendral
