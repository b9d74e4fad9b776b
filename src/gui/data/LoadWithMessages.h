#pragma once

#include "data/ExperimentLoad.h"
#include "import/CsvImport.h"

#include <filesystem>
#include <optional>

class QWidget;

namespace quendral {

class Services;

/// Loads the data file at `path` after `previous` (see LoadExperiment) and
/// tells the user when it cannot: a missing file shows
/// "数据文件不存在,请重新下载完整的版本" ("提示"), a damaged one
/// "数据文件遭到破坏,请重新下载!" ("系统警告"), each owned by `messageOwner`
/// (none: no window). The new experiment, or nothing after a message.
std::optional<LoadedExperiment> LoadWithMessages(Services& services,
                                                 const std::filesystem::path& path,
                                                 const LoadedExperiment& previous,
                                                 QWidget* messageOwner);

/// The same for a file the user named (opened, dropped or given on the
/// command line): each message has the file's path on a second line. A file
/// that starts as a stored data file loads as one; any other is imported in
/// memory as a table of measurements. For a plain table, which cannot tell
/// its experiment, the user is asked first, starting from `tableChoices`,
/// which keep the answer for the next question; cancelling loads nothing and
/// shows nothing. A table that is refused counts as damaged, the reason on a
/// third line.
std::optional<LoadedExperiment> LoadFileWithMessages(Services& services,
                                                     const std::filesystem::path& path,
                                                     const LoadedExperiment& previous,
                                                     QWidget* messageOwner,
                                                     ImportOptions& tableChoices);

} // namespace quendral
