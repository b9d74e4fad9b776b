/*
 * Loads an experiment into the window from one of several sources: a start-up file or random slot,
 * a numbered slot, a file the user names, a file-open dialog, or a dropped file. Every route ends
 * in ShowIfLoaded, which on success overwrites the shared experiment, records the path and calls
 * `shown`; on failure nothing changes. File loads also pass the stored table options and choices
 * to the loader and always end with `fileDone`.
 */
#include "OpenFlow.h"

#include "core/app/StartupSlot.h"
#include "core/files/FilePath.h"
#include "gui/data/SelectDataDlg.h"
#include "platform/SaveFolder.h"
#include "platform/Services.h"

#include <QMimeData>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <utility>

namespace quendral {

// An empty `askTableOptions` falls back to AskWithImportDialog. The experiment is held by
// reference, so the caller's object must outlive this flow.
OpenFlow::OpenFlow(Services& services, SlotPlaces places, AskTableOptions askTableOptions,
                   LoadedExperiment& experiment, std::function<void()> shown,
                   std::function<void(QWidget*)> fileDone)
    : m_services(services), m_places(std::move(places)),
      m_askTableOptions(askTableOptions ? std::move(askTableOptions)
                                        : AskTableOptions(AskWithImportDialog)),
      m_experiment(experiment), m_shown(std::move(shown)), m_fileDone(std::move(fileDone))
{
}

void OpenFlow::LoadStartup(const std::filesystem::path& startupFile)
{
    // Before the window is shown, its messages belong to no window.
    if (!startupFile.empty()) {
        LoadFile(startupFile, nullptr);
        return;
    }
    // The clock's tick count seeds the slot choice, so the start-up slot can differ from run to
    // run.
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    LoadSlot(ChooseStartupSlot(seed), nullptr);
}

bool OpenFlow::LoadSlot(int slot, QWidget* messageOwner)
{
    const std::filesystem::path path = SlotFilePath(m_places, slot);
    // A failed load leaves both the experiment and loadedPath as they were.
    return ShowIfLoaded(LoadWithMessages(m_services, path, m_experiment, messageOwner), path);
}

bool OpenFlow::LoadFile(const std::filesystem::path& path, QWidget* messageOwner)
{
    const bool shown =
        ShowIfLoaded(LoadFileWithMessages(m_services, path, m_experiment, messageOwner,
                                          m_askTableOptions, m_tableChoices),
                     path);
    // This runs after every attempt, failed or not, and after `shown` when the load succeeded.
    m_fileDone(messageOwner);
    return shown;
}

bool OpenFlow::ShowIfLoaded(std::optional<LoadedExperiment> loaded,
                            const std::filesystem::path& path)
{
    if (!loaded)
        return false;
    // The experiment and path are both set before `shown` runs, so the callback sees the new
    // state.
    m_experiment = std::move(*loaded);
    m_loadedPath = path;
    m_shown();
    return true;
}

bool OpenFlow::OpenOtherFile(QWidget* messageOwner)
{
    const std::optional<QString> chosen = m_services.GetOpenFileName(
        messageOwner,
        {QStringLiteral("数据文件和表格 (*.txt *.csv *.tsv)"), QStringLiteral("数据文件 (*.txt)"),
         QStringLiteral("CSV 文件 (*.csv)"), QStringLiteral("所有文件 (*)")},
        OpenFolder());
    if (!chosen)
        return false;
    // The folder is remembered as soon as a file is chosen, even if loading it then fails.
    RememberOpenFolder(*chosen);
    return LoadFile(PathFromUtf8(chosen->toStdString()), messageOwner);
}

void OpenFlow::SelectDataFile(QWidget* parent)
{
    // exec() blocks until the dialog closes, so the captured `this` is used only during this call;
    // the dialog passes its own widget as the message owner.
    SelectDataDlg dialog([this](int slot, QWidget* owner) { return LoadSlot(slot, owner); },
                         [this](QWidget* owner) { return OpenOtherFile(owner); }, parent);
    dialog.exec();
}

std::optional<std::filesystem::path> OpenFlow::DraggedFile(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    // Only the first URL counts: if it is not a local file the drag is refused, even if a later
    // one is.
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return std::nullopt;
    return PathFromUtf8(urls.constFirst().toLocalFile().toStdString());
}

} // namespace quendral
