#pragma once

#include "core/analysis/FitResults.h"
#include "core/app/HighContrast.h"
#include "core/app/Settings.h"
#include "core/app/ViewScale.h"
#include "core/app/WindowLayout.h"
#include "core/data/ExperimentLoad.h"
#include "core/import/CsvImport.h"
#include "gui/app/ColourMenu.h"
#include "gui/app/OpenFlow.h"
#include "gui/app/SplitterDrag.h"
#include "gui/app/WindowScale.h"
#include "gui/charts/PaneHost.h"
#include "gui/data/LoadWithMessages.h"

#include <QDialog>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

class QLabel;

namespace quendral {

class AccelerRichEdit;
class ChartPane;
class DistanceRichEdit;
class HelpWindow;
class IconButton;
class Services;
class VelocityRichEdit;

/// The main window: the summary line, the three chart panes, the four icon
/// buttons, the splitter bars between the panes and the colour menu of the
/// strip below them. It owns the one experiment record, the fit results, the
/// colour slots and the layout ratios; it reads the settings when it is built
/// and writes them, then opens the maker's page, when it is destroyed.
class MorvaneDlg final : public QDialog, public PaneHost {
    Q_OBJECT
public:
    /// What the window takes from outside: the modal services, the profile,
    /// the program directory (the help document's, and where a slot file
    /// found nowhere is reported missing), the web page opened on exit
    /// (empty: none) and the directories searched for slot files in order
    /// (empty: the program directory alone).
    struct Environment {
        Services& services;
        Profile& profile;
        std::filesystem::path programDir;
        QString makerUrl;
        std::vector<std::filesystem::path> dataDirs = {};
        /// A data file to load at start-up instead of a random slot (empty:
        /// none). When it fails to load, the user is told and the window
        /// starts with an empty record.
        std::filesystem::path startupFile = {};
        /// How a plain table the user opens is asked about (empty: the
        /// import dialog).
        AskTableOptions askTableOptions = {};
    };

    /// Builds the window, reads the settings and loads a start-up experiment
    /// (reporting a missing or damaged file); 10 ms after the event loop
    /// starts, runs the experiment's analysis once and focuses the exit button.
    explicit MorvaneDlg(const Environment& environment, QWidget* parent = nullptr);
    ~MorvaneDlg() override;

    // PaneHost
    const ExperimentRecord& Record() const override { return m_experiment.record; }
    const SeriesRange& VelocityRange() const override { return m_experiment.velocityRange; }
    const SeriesRange& AccelerRange() const override { return m_experiment.accelerRange; }
    bool IsPaneMaximised(PaneId pane) const override;
    void TogglePaneMaximised(PaneId pane) override;
    void RunAnalysis(AnalysisKind analysis) override;
    void OpenRawData() override;
    std::optional<PaneColours> ChoosePaneColours(PaneId pane, const PaneColours& current) override;
    PaneColours PaneColoursOf(PaneId pane) const override;
    void SetPaneColours(PaneId pane, const PaneColours& colours) override;
    const Exploration& Explored() const override { return m_exploration; }
    /// Applies the input to what is explored and acts on its effects: the
    /// overlays shown again, the panes redrawn with the analysis shown last
    /// drawn over them again, the experiment's analysis run again.
    void Explore(const ExploreInput& input) override;

    /// The range every analysis fits: the one last dragged, once its drag has
    /// ended; nothing after Esc or a load.
    std::optional<FitRange> fitRange() const;

    /// Lays out every control from the client size and the two ratios and
    /// refreshes the button colours and the summary line.
    void LayoutControls();
    /// The summary line from the record, in slot 2's colour on slot 3.
    void ShowSummary();
    /// Colours, icons and tooltips of the four icon buttons.
    void SetupButtons();

    /// F8 and the start-up timer: the analysis that suits the loaded
    /// experiment; nothing for an unknown kind or an empty record.
    void RunKindDispatch();
    /// Button "选择数据文件": the data selection dialog; a confirmed
    /// selection that loads replaces the experiment and redraws the panes and
    /// the summary.
    void SelectDataFile();
    /// "打开其他文件…" of the data selection dialog: a data or CSV file
    /// chosen in the file-open dialog is loaded and shown; true on success.
    bool OpenOtherFile(QWidget* messageOwner);
    /// Loads a file the user named (opened or dropped) and shows it; a
    /// failure is reported with the file's path and changes nothing.
    bool LoadFileAndShow(const std::filesystem::path& path, QWidget* messageOwner);
    /// Button "实验结果输出".
    void OpenResultOutput();
    /// F6 and button "帮助系统,快捷键F6": the help document in the help
    /// window, which is raised when it is open already; a missing document
    /// is reported ("帮助文件" + path + "不存在！").
    void OpenHelp();
    /// "选择颜色" of the strip's menu: slots 2 and 3 through the two-colour
    /// dialog.
    void SelectColour();
    /// "高对比度" of the strip's menu, checked: every pane, the window and
    /// the summary line in the high-contrast palette, the colours in use kept;
    /// unchecked: those colours again.
    void SetHighContrast(bool on);
    /// "恢复默认颜色" of the strip's menu: the colours of a first run, the
    /// high-contrast palette off.
    void RestoreDefaultColours();
    const HighContrast& highContrast() const { return m_highContrast; }

    /// Ctrl+= and Ctrl+-: the projector scale one step larger or smaller;
    /// Ctrl+0: back to 100 %. The window's size follows unless it fills the
    /// screen.
    void SetScalePercent(int percent);
    /// F11: the window fills the screen, or takes its scaled size again.
    void ToggleFullScreen();
    const ViewScale& viewScale() const { return m_scale.view(); }

    const WindowLayout& layout() const { return m_layout; }
    const Settings& settings() const { return m_settings; }
    const PaneMaximised& maximised() const { return m_maximised; }
    const FitResults& fitResults() const { return m_fitResults; }
    DistanceRichEdit* distancePane() const;
    VelocityRichEdit* velocityPane() const;
    AccelerRichEdit* accelerPane() const;
    QLabel* summaryLabel() const { return m_summaryLabel; }
    /// The buttons by identifier: 1004, 1005, 1006, 1009.
    IconButton* button(int id) const;
    /// The strip's colour menu while it is open.
    QMenu* colourMenu() const { return m_colourMenu.menu(); }
    bool isDragging() const { return m_splitter.dragging(); }
    QWidget* trackingBar() const;

    /// The help document's path.
    std::filesystem::path HelpPath() const;
    /// The data file the record was last loaded from; empty before a load.
    const std::filesystem::path& loadedPath() const { return m_open.loadedPath(); }

signals:
    /// Emitted each time an analysis runs, from the dispatch or a pane's menu.
    void analysisRun(AnalysisKind analysis);
    /// Emitted once, when the start-up analysis has run (or found nothing to run).
    void startupFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Local files dragged over the window are accepted; the first one
    /// dropped is loaded and shown (no analysis runs).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    /// Sizes the window so that with `frame` (what the window manager adds
    /// around the client area) it has its outer size, then starts the
    /// start-up analysis. Runs once, when the frame of the shown window is
    /// known, or at once where no frame will come.
    void PlaceOnScreen(QSize frame);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsOwnWidget(QObject* object) const;
    /// Every pane, the window and the summary line in the colours now held.
    void ShowColours();
    void OnStartupTimer();
    /// After a dialog of the open path closed: this window active, the
    /// focus on the control that had it (the exit button when none did).
    void TakeBackFocus();
    void ShowLoadedExperiment();
    /// A point of the window in the layout's drawing units.
    Point LayoutPoint(const QPoint& point) const;
    /// A rectangle of the layout in the window's units.
    QRect WidgetRect(const Rect& rect) const;

    Services& m_services;
    Profile& m_profile;
    std::filesystem::path m_programDir;
    QString m_makerUrl;

    WindowLayout m_layout;
    Settings m_settings;
    HighContrast m_highContrast;
    WindowScale m_scale;
    // The summary line's font at 100 %.
    QFont m_summaryFont;
    PaneMaximised m_maximised;
    bool m_placedOnScreen = false;

    LoadedExperiment m_experiment;
    FitResults m_fitResults;
    Exploration m_exploration;
    /// The analysis drawn over the panes, redrawn when they are zoomed.
    std::optional<AnalysisKind> m_shownAnalysis;

    QLabel* m_summaryLabel;
    /// The displacement, velocity and acceleration panes.
    PerPane<ChartPane*> m_panes{};
    /// A button of the strip with its normal and hover icon.
    struct Button {
        IconButton* widget = nullptr;
        QIcon icon;
        QIcon hoverIcon;
    };
    /// Buttons 1004, 1005, 1006 and the exit button 1009, as kButtons lists them.
    std::array<Button, 4> m_buttons{};
    SplitterDrag m_splitter;
    ColourMenu m_colourMenu;
    QPointer<HelpWindow> m_helpWindow;
    // Declared last: it replaces m_experiment and calls back into the window.
    OpenFlow m_open;
};

} // namespace quendral
