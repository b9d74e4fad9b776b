#include "LoadWithMessages.h"

#include "ImportOptionsDlg.h"
#include "core/files/FilePath.h"
#include "core/open/OpenFile.h"
#include "core/open/OpenMessage.h"
#include "platform/Services.h"

#include <QStringList>

namespace quendral {
namespace {

// Shows each message as a message box: its lines one below the other.
void Show(Services& services, const std::vector<OpenMessage>& messages, QWidget* messageOwner)
{
    for (const OpenMessage& message : messages) {
        QStringList lines;
        for (const std::string& line : message.lines)
            lines.append(QString::fromStdString(line));
        services.ShowMessage(
            messageOwner, lines.join(QLatin1Char('\n')), QString::fromStdString(message.title),
            message.severity == MessageSeverity::Warning ? Services::MessageIcon::Warning
                                                         : Services::MessageIcon::Information);
    }
}

// The experiment of a loaded file, after its messages.
std::optional<LoadedExperiment> AfterMessages(Services& services, OpenResult opened,
                                              MessageForm form, QWidget* messageOwner)
{
    Show(services, OpenMessages(opened, form), messageOwner);
    if (opened.status != OpenStatus::Loaded)
        return std::nullopt;
    return std::move(opened.experiment);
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
    return AfterMessages(services, OpenDataFile(path, previous), MessageForm::ChosenFile,
                         messageOwner);
}

std::optional<LoadedExperiment>
LoadFileWithMessages(Services& services, const std::filesystem::path& path,
                     const LoadedExperiment& previous, QWidget* messageOwner,
                     const AskTableOptions& ask, ImportOptions& tableChoices)
{
    OpenResult opened = OpenExperimentFile(path, previous, [&](const PlainTableFile& table) {
        std::optional<ImportOptions> answer =
            ask(messageOwner,
                QString::fromStdString(PathToUtf8(table.path.filename().make_preferred())),
                table.preview, tableChoices);
        if (answer) {
            // The next table has columns of its own.
            tableChoices = *answer;
            tableChoices.timeColumn.clear();
            tableChoices.positionColumn.clear();
            tableChoices.position2Column.clear();
        }
        return answer;
    });
    return AfterMessages(services, std::move(opened), MessageForm::NamedFile, messageOwner);
}

} // namespace quendral
