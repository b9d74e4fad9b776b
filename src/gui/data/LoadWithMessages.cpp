#include "LoadWithMessages.h"

#include "ImportOptionsDlg.h"
#include "core/data/LoadMessages.h"
#include "core/files/FilePath.h"
#include "core/files/WholeFile.h"
#include "core/open/OpenFile.h"
#include "platform/QtConversions.h"
#include "platform/Services.h"

#include <QStringList>

namespace quendral {
namespace {

const QString kMissingCaption = QStringLiteral("提示");
const QString kDamagedCaption = QStringLiteral("系统警告");
// What a load changed in the values it read (a moved origin) is a notice.
const QString kNoticeCaption = QStringLiteral("提示");
// A table the import refused is the user's own file, not a damaged one.
const QString kTableCaption = QStringLiteral("提示");

// Reports a failed load; `detail` (when not empty) follows the fixed text
// on a line of its own.
void ShowFailure(Services& services, LoadStatus status, const QString& detail,
                 QWidget* messageOwner)
{
    const bool missing = status == LoadStatus::Missing;
    QString text = FromUtf8(missing ? kMissingDataFileText : kDamagedDataFileText);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    services.ShowMessage(messageOwner, text, missing ? kMissingCaption : kDamagedCaption,
                         missing ? Services::MessageIcon::Information
                                 : Services::MessageIcon::Warning);
}

// A path as messages show it: with the platform's separators, whichever way
// it came (a dropped file's URL and a typed path use '/' on Windows too).
std::filesystem::path Shown(const std::filesystem::path& path)
{
    return std::filesystem::path(path).make_preferred();
}

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(PathToUtf8(Shown(path)));
}

void ShowNoSamples(Services& services, const QString& detail, QWidget* messageOwner)
{
    QString text = FromUtf8(kNoSamplesText);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    services.ShowMessage(messageOwner, text, kDamagedCaption, Services::MessageIcon::Warning);
}

// A file cut short is loaded as far as it goes; the user is told how far.
void ShowIfIncomplete(Services& services, const QString& detail, std::int32_t held,
                      std::int32_t declared, QWidget* messageOwner)
{
    if (held >= declared)
        return;
    QString text = QString::fromStdString(IncompleteDataFileText(held, declared));
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    services.ShowMessage(messageOwner, text, kMissingCaption, Services::MessageIcon::Information);
}

} // namespace

std::optional<ImportOptions> AskWithImportDialog(QWidget* owner, const QString& fileName,
                                                 const TablePreview& preview,
                                                 const ImportOptions& initial)
{
    ImportOptionsDlg dialog(fileName, preview, initial, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}

std::optional<LoadedExperiment> LoadWithMessages(Services& services,
                                                 const std::filesystem::path& path,
                                                 const LoadedExperiment& previous,
                                                 QWidget* messageOwner)
{
    LoadResult result = LoadExperiment(path, previous);
    if (result.status == LoadStatus::Loaded) {
        ShowIfIncomplete(services, QString(), result.experiment.record.sampleCount,
                         result.declaredSamples, messageOwner);
        return std::move(result.experiment);
    }
    if (result.status == LoadStatus::NoSamples)
        ShowNoSamples(services, QString(), messageOwner);
    else
        ShowFailure(services, result.status, QString(), messageOwner);
    return std::nullopt;
}

std::optional<LoadedExperiment>
LoadFileWithMessages(Services& services, const std::filesystem::path& path,
                     const LoadedExperiment& previous, QWidget* messageOwner,
                     const AskTableOptions& ask, ImportOptions& tableChoices)
{
    OpenResult opened = OpenExperimentFile(path, previous, [&](const PlainTableFile& table) {
        std::optional<ImportOptions> answer =
            ask(messageOwner, PathText(table.path.filename()), table.preview, tableChoices);
        if (answer) {
            // The next table has columns of its own.
            tableChoices = *answer;
            tableChoices.timeColumn.clear();
            tableChoices.positionColumn.clear();
            tableChoices.position2Column.clear();
        }
        return answer;
    });
    switch (opened.status) {
    case OpenStatus::Loaded: {
        QStringList notices;
        for (const std::string& notice : {RowsLeftOutText(opened.rowsLeftOut), opened.notice})
            if (!notice.empty())
                notices.append(QString::fromStdString(notice));
        if (!notices.isEmpty())
            services.ShowMessage(messageOwner, notices.join(QLatin1Char('\n')), kNoticeCaption,
                                 Services::MessageIcon::Information);
        ShowIfIncomplete(services, PathText(path), opened.experiment.record.sampleCount,
                         opened.declaredSamples, messageOwner);
        return std::move(opened.experiment);
    }
    case OpenStatus::Cancelled:
        break;
    case OpenStatus::NoSamples:
        ShowNoSamples(services, PathText(path), messageOwner);
        break;
    case OpenStatus::Missing:
        ShowFailure(services, LoadStatus::Missing, PathText(path), messageOwner);
        break;
    case OpenStatus::Damaged:
        ShowFailure(services, LoadStatus::NotAccepted, PathText(path), messageOwner);
        break;
    case OpenStatus::Refused:
        services.ShowMessage(messageOwner,
                             FromUtf8(kTableRefusedText) + QLatin1Char('\n') + PathText(path) +
                                 QLatin1Char('\n') +
                                 QString::fromStdString(RefusalText(opened.refusal)),
                             kTableCaption, Services::MessageIcon::Warning);
        break;
    case OpenStatus::Unreadable:
    case OpenStatus::NotAFile:
    case OpenStatus::TooLarge:
        services.ShowMessage(messageOwner,
                             QString::fromStdString(FileReadText(opened.read, Shown(path))),
                             kMissingCaption, Services::MessageIcon::Information);
        break;
    }
    return std::nullopt;
}

} // namespace quendral
