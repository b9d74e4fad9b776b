#pragma once

#include "core/data/ExperimentLoad.h"
#include "core/import/CsvImport.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace quendral {

class Services;

/// Asks the user about the plain table in the file `fileName`, whose start
/// is `preview`: which columns to take and what experiment it holds,
/// starting from `initial`. Every value the user can see comes back set,
/// also those the chosen kind does not use; nothing when the user cancelled.
using AskTableOptions = std::function<std::optional<ImportOptions>(
    QWidget* owner, const QString& fileName, const TablePreview& preview,
    const ImportOptions& initial)>;

/// The question as the program asks it: the import dialog (ImportOptionsDlg).
std::optional<ImportOptions> AskWithImportDialog(QWidget* owner, const QString& fileName,
                                                 const TablePreview& preview,
                                                 const ImportOptions& initial);

/// Loads the data file at `path`, which the program chose, after `previous`
/// (OpenDataFile()) and shows the messages about it (OpenMessages() in
/// MessageForm::ChosenFile): a missing file
/// "数据文件不存在,请重新下载完整的版本" ("提示"), a damaged one
/// "数据文件遭到破坏,请重新下载!" ("系统警告"), each owned by
/// `messageOwner` (none: no window). The new experiment, or nothing after a
/// message.
std::optional<LoadedExperiment> LoadWithMessages(Services& services,
                                                 const std::filesystem::path& path,
                                                 const LoadedExperiment& previous,
                                                 QWidget* messageOwner);

/// Opens a file the user named (opened, dropped or given on the command
/// line) with OpenExperimentFile() and shows the messages about it
/// (OpenMessages() in MessageForm::NamedFile): the messages above with the
/// file's path on a second line; a refused table "无法导入此表格" ("提示")
/// with the path and the line and reason; a folder, a device, a file that
/// may not be read or one over 1 GiB is named as such ("提示"). A plain
/// table is asked about with `ask`, starting from `tableChoices`, which keep
/// the answer but its columns for the next question; cancelling loads
/// nothing and shows nothing. What a loaded table's import changed (rows
/// left out, a moved origin) is told in one notice ("提示").
std::optional<LoadedExperiment>
LoadFileWithMessages(Services& services, const std::filesystem::path& path,
                     const LoadedExperiment& previous, QWidget* messageOwner,
                     const AskTableOptions& ask, ImportOptions& tableChoices);

} // namespace quendral
