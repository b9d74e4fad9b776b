#pragma once

#include "core/data/DataPlaces.h"
#include "core/data/ExperimentLoad.h"
#include "core/import/CsvImport.h"
#include "gui/data/LoadWithMessages.h"

#include <filesystem>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace quendral {

class Services;

/// How the main window comes to a recording: a start-up slot, a slot of the
/// data selection dialog, a file opened or dropped. A load that succeeds
/// replaces the window's experiment and calls `shown`; one that fails tells
/// the user (in a message owned by the widget given, none before the window
/// is shown) and changes nothing.
class OpenFlow {
public:
    /// `fileDone` runs after every attempt to load a file the user named,
    /// with the widget that owned its messages.
    OpenFlow(Services& services, SlotPlaces places, AskTableOptions askTableOptions,
             LoadedExperiment& experiment, std::function<void()> shown,
             std::function<void(QWidget* messageOwner)> fileDone);

    const SlotPlaces& places() const { return m_places; }
    /// The file the experiment was last loaded from; empty before a load.
    const std::filesystem::path& loadedPath() const { return m_loadedPath; }

    /// `startupFile` when one is given, else a slot chosen at random.
    void LoadStartup(const std::filesystem::path& startupFile);
    /// The data file of `slot`.
    bool LoadSlot(int slot, QWidget* messageOwner);
    /// A data file or table the user named; a table is asked about first.
    bool LoadFile(const std::filesystem::path& path, QWidget* messageOwner);
    /// "打开其他文件…": a file chosen in the file-open dialog, loaded.
    bool OpenOtherFile(QWidget* messageOwner);
    /// The data selection dialog, modal over `parent`.
    void SelectDataFile(QWidget* parent);

    /// The local file a drag carries (the first of several), if any.
    static std::optional<std::filesystem::path> DraggedFile(const QMimeData& data);

private:
    bool ShowIfLoaded(std::optional<LoadedExperiment> loaded, const std::filesystem::path& path);

    Services& m_services;
    SlotPlaces m_places;
    // What the user last told about a plain table: the next one starts from it.
    AskTableOptions m_askTableOptions;
    ImportOptions m_tableChoices;
    LoadedExperiment& m_experiment;
    std::function<void()> m_shown;
    std::function<void(QWidget*)> m_fileDone;
    std::filesystem::path m_loadedPath;
};

} // namespace quendral
