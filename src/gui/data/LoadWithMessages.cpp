#include "LoadWithMessages.h"

#include "data/DataFile.h"
#include "data/FilePath.h"
#include "data/LoadMessages.h"
#include "import/CsvLoad.h"
#include "platform/QtConversions.h"
#include "platform/Services.h"

#include <QString>

#include <fstream>
#include <iterator>
#include <sstream>

namespace quendral {
namespace {

const QString kMissingCaption = QStringLiteral("提示");
const QString kDamagedCaption = QStringLiteral("系统警告");
// What a load changed in the values it read (a moved origin) is a notice.
const QString kNoticeCaption = QStringLiteral("提示");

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

std::optional<std::string> ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(PathToUtf8(path));
}

} // namespace

std::optional<LoadedExperiment> LoadWithMessages(Services& services,
                                                 const std::filesystem::path& path,
                                                 const LoadedExperiment& previous,
                                                 QWidget* messageOwner)
{
    LoadResult result = LoadExperiment(path, previous);
    if (result.status == LoadStatus::Loaded)
        return std::move(result.experiment);
    ShowFailure(services, result.status, QString(), messageOwner);
    return std::nullopt;
}

std::optional<LoadedExperiment> LoadFileWithMessages(Services& services,
                                                     const std::filesystem::path& path,
                                                     const LoadedExperiment& previous,
                                                     QWidget* messageOwner,
                                                     ImportOptions& tableChoices)
{
    const auto refused = [&](const ImportRefusal& refusal) {
        ShowFailure(services, LoadStatus::NotAccepted,
                    PathText(path) + QLatin1Char('\n') +
                        QString::fromStdString(RefusalText(refusal)),
                    messageOwner);
    };

    LoadResult result;
    if (IsStoredDataFile(path)) {
        result = LoadExperiment(path, previous);
    } else if (const std::optional<std::string> bytes = ReadWhole(path); !bytes) {
        result.status = LoadStatus::Missing;
    } else {
        ImportOptions options;
        if (DetectCsvLayout(*bytes) == CsvLayout::PlainTable) {
            // Asked only about a table that imports: a file that is no table
            // at all is refused at once, whatever the experiment.
            if (auto check = ImportCsv(*bytes, options);
                const auto* refusal = std::get_if<ImportRefusal>(&check)) {
                refused(*refusal);
                return std::nullopt;
            }
            const std::optional<ImportOptions> answer = services.AskImportOptions(
                messageOwner, QString::fromStdString(PathToUtf8(path.filename())), tableChoices);
            if (!answer)
                return std::nullopt;
            tableChoices = *answer;
            options = KeepUsedParameters(*answer);
        }
        auto loaded = LoadCsvExperiment(*bytes, options, path, previous);
        if (const auto* refusal = std::get_if<ImportRefusal>(&loaded)) {
            refused(*refusal);
            return std::nullopt;
        }
        result = std::move(std::get<LoadResult>(loaded));
        if (result.status == LoadStatus::Loaded && !result.notice.empty())
            services.ShowMessage(messageOwner, QString::fromStdString(result.notice),
                                 kNoticeCaption, Services::MessageIcon::Information);
    }
    if (result.status == LoadStatus::Loaded)
        return std::move(result.experiment);
    ShowFailure(services, result.status, PathText(path), messageOwner);
    return std::nullopt;
}

} // namespace quendral
