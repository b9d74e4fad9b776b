#include "MorvaneDlg.h"

#include "AppIcons.h"
#include "HelpWindow.h"
#include "IconButton.h"
#include "SplitterTrackingBar.h"
#include "core/app/IconButtonColours.h"
#include "core/app/StartupSlot.h"
#include "core/app/SummaryLine.h"
#include "core/charts/AnalysisRun.h"
#include "core/data/Catalogue.h"
#include "core/files/FilePath.h"
#include "gui/app/KeyCommands.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/VelocityRichEdit.h"
#include "gui/colour/SetThreeColorDlg.h"
#include "gui/colour/SetTwoColorDlg.h"
#include "gui/data/LoadWithMessages.h"
#include "gui/data/SelectDataDlg.h"
#include "gui/report/OutputDlg.h"
#include "gui/table/DisplayDataDlg.h"
#include "platform/QtConversions.h"
#include "platform/SaveFolder.h"
#include "platform/Services.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>

namespace quendral {
namespace {

constexpr int kSelectDataButton = 1004;
constexpr int kResultOutputButton = 1005;
constexpr int kHelpButton = 1006;
constexpr int kExitButton = 1009;

constexpr int kStartupDelayMs = 10;
constexpr int kOuterWidth = 850;
constexpr int kOuterHeight = 700;
const char* const kHelpFileName = "Kestrune.html";

struct ButtonLook {
    const char* icon;
    const char* hoverIcon;
    const char* tooltip;
};
// Buttons 1004, 1005, 1006, then the exit button 1009.
const ButtonLook kButtonLooks[] = {
    {"folder", "folder-hover", "选择数据文件"},
    {"printer", "printer-hover", "实验结果输出"},
    {"help", "help-hover", "帮助系统,快捷键F6"},
    {"exit", "exit-hover", "退出软件"},
};

} // namespace

MorvaneDlg::MorvaneDlg(const Environment& environment, QWidget* parent)
    : QDialog(parent), m_services(environment.services), m_profile(environment.profile),
      m_programDir(environment.programDir),
      m_makerUrl(environment.makerUrl), m_slotPlaces{environment.dataDirs.empty()
                                                         ? std::vector{environment.programDir}
                                                         : environment.dataDirs,
                                                     environment.programDir},
      m_settings(LoadSettings(environment.profile))
{
    m_askTableOptions = environment.askTableOptions ? environment.askTableOptions
                                                    : AskTableOptions(AskWithImportDialog);
    setWindowTitle(QStringLiteral("Quendral"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon(QStringLiteral("app")));
    setFont(QFont(QStringLiteral("宋体"), 9));
    // The client area looks the same whether the window is active or not:
    // only the frame shows activation, so gaining it repaints nothing.
    QPalette palette = this->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Inactive, colourRole,
                         palette.brush(QPalette::Active, colourRole));
    }
    setPalette(palette);
    // Moves over the free client area drive the splitter cursors.
    setMouseTracking(true);

    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The line carries texts from the data file, which must not be read as markup.
    m_summaryLabel->setTextFormat(Qt::PlainText);
    m_summaryLabel->setAutoFillBackground(true);
    m_summaryFont = m_summaryLabel->font();
    m_view = LoadViewScale(m_profile);

    // Tab order follows creation: the panes, then the four buttons.
    m_distancePane = new DistanceRichEdit(*this, this);
    m_velocityPane = new VelocityRichEdit(*this, this);
    m_accelerPane = new AccelerRichEdit(*this, this);
    m_panes = {{m_distancePane, m_velocityPane, m_accelerPane}};
    for (ChartPane* pane : m_panes)
        pane->setFocusPolicy(Qt::StrongFocus);

    for (size_t k = 0; k < m_buttons.size(); ++k)
        m_buttons[k] = new IconButton(this);
    m_exitButton = new IconButton(this);
    connect(m_buttons[0], &QPushButton::clicked, this, &MorvaneDlg::SelectDataFile);
    connect(m_buttons[1], &QPushButton::clicked, this, &MorvaneDlg::OpenResultOutput);
    connect(m_buttons[2], &QPushButton::clicked, this, &MorvaneDlg::OpenHelp);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::reject);

    m_trackingBarWidget = new SplitterTrackingBar(this);
    for (size_t k = 0; k < m_buttonIcons.size(); ++k)
        m_buttonIcons[k] = {AppIcon(QString::fromLatin1(kButtonLooks[k].icon)),
                            AppIcon(QString::fromLatin1(kButtonLooks[k].hoverIcon))};

    ApplyPaneColours();
    qApp->installEventFilter(this);

    // The window's outer frame is 850 × 700 at the screen's top-left corner;
    // showEvent corrects the size for the frame once it is known.
    move(0, 0);
    resize(kOuterWidth, kOuterHeight);
    // Full screen from the first frame, so that the start-up analysis is
    // drawn on panes of their final size.
    if (m_view.fullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);

    setAcceptDrops(true);
    LoadStartupExperiment(environment.startupFile);
    LayoutControls();
}

MorvaneDlg::~MorvaneDlg()
{
    qApp->removeEventFilter(this);
    CopyPaneColoursBack();
    SaveViewScale(m_view, m_profile);
    SaveSettings(m_settings, m_profile);
    if (!m_makerUrl.isEmpty())
        m_services.OpenDocument(QUrl(m_makerUrl));
}

// --- Settings and colours --------------------------------------------------

void MorvaneDlg::ApplyPaneColours()
{
    for (const PaneId pane : kAllPanes)
        m_panes[pane]->PresetColours(m_settings.colorSlots.PaneColoursOf(pane));
}

void MorvaneDlg::CopyPaneColoursBack()
{
    // The panes' own colour commands change only the panes.
    for (const PaneId pane : kAllPanes)
        m_settings.colorSlots.SetPaneColours(pane, m_panes[pane]->colours());
}

void MorvaneDlg::SelectColour()
{
    SetTwoColorDlg dialog(m_services, this);
    dialog.setForegroundColour(m_settings.colorSlots[ColorSlots::kSummaryText]);
    dialog.setBackgroundColour(m_settings.colorSlots[ColorSlots::kWindowBackground]);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.colorSlots[ColorSlots::kSummaryText] = dialog.foregroundColour();
    m_settings.colorSlots[ColorSlots::kWindowBackground] = dialog.backgroundColour();
    update();
    SetupButtons();
    ShowSummary();
}

void MorvaneDlg::UseHighContrast()
{
    // The panes' own colours first, so the palette starts from what is shown.
    CopyPaneColoursBack();
    m_settings.colorSlots = m_settings.colorSlots.WithHighContrast();
    ApplyPaneColours();
    update();
    SetupButtons();
    ShowSummary();
}

std::optional<PaneColours> MorvaneDlg::ChoosePaneColours(PaneId, const PaneColours& current)
{
    SetThreeColorDlg dialog(m_services, this);
    dialog.setCurveColour(current.curveColour);
    dialog.setBackgroundColour(current.backgroundColour);
    dialog.setAxisColour(current.axisColour);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PaneColours chosen;
    chosen.curveColour = dialog.curveColour();
    chosen.backgroundColour = dialog.backgroundColour();
    chosen.axisColour = dialog.axisColour();
    return chosen;
}

// --- Layout and skin -------------------------------------------------------

IconButton* MorvaneDlg::button(int id) const
{
    switch (id) {
    case kSelectDataButton:
        return m_buttons[0];
    case kResultOutputButton:
        return m_buttons[1];
    case kHelpButton:
        return m_buttons[2];
    case kExitButton:
        return m_exitButton;
    default:
        return nullptr;
    }
}

QWidget* MorvaneDlg::trackingBar() const
{
    return m_trackingBarWidget;
}

Point MorvaneDlg::LayoutPoint(const QPoint& point) const
{
    return UnscaledPoint(FromQPoint(point), m_view.factor());
}

QRect MorvaneDlg::WidgetRect(const Rect& rect) const
{
    return ToQRect(ScaledRect(rect, m_view.factor()));
}

void MorvaneDlg::LayoutControls()
{
    // The layout is computed at 100 % for the client area the scale shows,
    // and every control is placed and drawn at the scale.
    const double factor = m_view.factor();
    m_layout = quendral::LayoutControls(
        static_cast<int>(width() / factor), static_cast<int>(height() / factor),
        m_settings.fDistanceBottomScale, m_settings.fVelocityRightScale);
    QFont summaryFont = m_summaryFont;
    if (m_summaryFont.pixelSize() > 0)
        summaryFont.setPixelSize(static_cast<int>(m_summaryFont.pixelSize() * factor + 0.5));
    else
        summaryFont.setPointSizeF(m_summaryFont.pointSizeF() * factor);
    m_summaryLabel->setFont(summaryFont);
    m_summaryLabel->setGeometry(WidgetRect(m_layout.labelRect));
    m_summaryLabel->show();
    for (const PaneId pane : kAllPanes) {
        const PanePlacement placement = PlacePane(m_layout, m_maximised, pane);
        m_panes[pane]->SetViewScale(factor);
        m_panes[pane]->setGeometry(WidgetRect(placement.rect));
        m_panes[pane]->setVisible(placement.visible);
    }
    m_exitButton->setGeometry(WidgetRect(m_layout.exitButtonRect));
    m_exitButton->SetIconScale(factor);
    m_exitButton->show();
    for (size_t k = 0; k < m_buttons.size(); ++k) {
        m_buttons[k]->setGeometry(WidgetRect(m_layout.buttonRects[k]));
        m_buttons[k]->SetIconScale(factor);
        m_buttons[k]->show();
    }
    update();
    SetupButtons();
    ShowSummary();
}

void MorvaneDlg::SetupButtons()
{
    const IconButtonColours colours =
        IconButtonColoursFor(m_settings.colorSlots[ColorSlots::kWindowBackground]);
    IconButton* const ordered[] = {m_buttons[0], m_buttons[1], m_buttons[2], m_exitButton};
    for (size_t k = 0; k < std::size(ordered); ++k) {
        ordered[k]->SetColours(colours);
        ordered[k]->SetIcons(m_buttonIcons[k].first, m_buttonIcons[k].second);
        ordered[k]->setToolTip(QString::fromUtf8(kButtonLooks[k].tooltip));
    }
}

void MorvaneDlg::ShowSummary()
{
    QPalette palette = m_summaryLabel->palette();
    palette.setColor(QPalette::WindowText,
                     ToQColor(m_settings.colorSlots[ColorSlots::kSummaryText]));
    palette.setColor(QPalette::Window,
                     ToQColor(m_settings.colorSlots[ColorSlots::kWindowBackground]));
    m_summaryLabel->setPalette(palette);
    m_summaryLabel->setText(QString::fromStdString(SummaryText(m_experiment.record)));
}

void MorvaneDlg::paintEvent(QPaintEvent*)
{
    // The free client area: everything but the label, the panes and the
    // buttons, so that nothing is painted twice.
    QRegion region(rect());
    for (const Rect& hole : BackgroundHoles(m_layout, m_maximised))
        region -= QRegion(WidgetRect(hole));
    QPainter painter(this);
    painter.setClipRegion(region);
    painter.fillRect(rect(), ToQColor(m_settings.colorSlots[ColorSlots::kWindowBackground]));
}

void MorvaneDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutControls();
}

void MorvaneDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_placedOnScreen)
        return;
    m_placedOnScreen = true;
    // The first frame shown is the analysed one: a frame of the charts alone
    // would be painted over 10 ms later, and the window system would have
    // to take both.
    setUpdatesEnabled(false);
    WhenFramed(this, [this](QSize frame) { PlaceOnScreen(frame); });
}

void MorvaneDlg::PlaceOnScreen(QSize frame)
{
    // The outer frame is 850 × 700 at the top-left corner. The start-up
    // analysis is timed from here: run earlier, this resize would redraw the
    // panes and wipe it off again.
    m_frame = frame;
    if (!m_view.fullScreen) {
        SizeForScale();
        move(0, 0);
    }
    QTimer::singleShot(kStartupDelayMs, this, &MorvaneDlg::OnStartupTimer);
    // The charts the analysis draws over are drawn while it waits.
    for (ChartPane* pane : m_panes)
        pane->RedrawIfStale();
}

void MorvaneDlg::SizeForScale()
{
    // Enlarged, the window stops at the screen's edges (and the layout
    // shares what there is); at 100 % it keeps its size whatever the screen.
    const QSize normal(kOuterWidth, kOuterHeight);
    QSize outer = normal * m_view.factor();
    if (const QScreen* screen = this->screen())
        outer = outer.boundedTo(screen->availableSize().expandedTo(normal));
    resize(outer - m_frame);
}

void MorvaneDlg::SetScalePercent(int percent)
{
    m_view.percent = std::clamp(percent, ViewScale::kSmallest, ViewScale::kLargest);
    if (!m_view.fullScreen)
        SizeForScale();
    LayoutControls();
}

void MorvaneDlg::ToggleFullScreen()
{
    m_view.fullScreen = !m_view.fullScreen;
    if (m_view.fullScreen) {
        showFullScreen();
    } else {
        showNormal();
        SizeForScale();
    }
    LayoutControls();
}

bool MorvaneDlg::IsPaneMaximised(PaneId pane) const
{
    return m_maximised[pane];
}

void MorvaneDlg::TogglePaneMaximised(PaneId pane)
{
    ToggleMaximised(m_maximised, pane);
    LayoutControls();
}

// --- Pointer, splitters and the colour menu --------------------------------

bool MorvaneDlg::IsOwnWidget(QObject* object) const
{
    return object && object->isWidgetType() && static_cast<QWidget*>(object)->window() == this;
}

void MorvaneDlg::TrackPointer(QObject* target, const QPoint& globalPos)
{
    m_overChild = target == m_summaryLabel ||
                  std::find(m_panes.begin(), m_panes.end(), target) != m_panes.end();
    // With a pane enlarged the bars lie under it; the flags keep their values.
    if (!m_maximised.Any()) {
        const QPoint point = mapFromGlobal(globalPos);
        m_overVertSplit = m_layout.vertSplitRect.Contains(LayoutPoint(point));
        m_overHorzSplit = m_layout.horzSplitRect.Contains(LayoutPoint(point));
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (m_overVertSplit)
        shape = Qt::SizeHorCursor;
    else if (m_overHorzSplit)
        shape = Qt::SizeVerCursor;
    else if (!m_overChild) {
        unsetCursor();
        return;
    }
    setCursor(shape);
}

void MorvaneDlg::ShowColourMenu(const QPoint& globalPos)
{
    if (m_colourMenu)
        m_colourMenu->close();
    m_colourMenu = new QMenu(this);
    m_colourMenu->setAttribute(Qt::WA_DeleteOnClose);
    m_colourMenu->addSeparator();
    m_colourMenu->addAction(QStringLiteral("选择颜色"), this, &MorvaneDlg::SelectColour);
    m_colourMenu->addAction(QStringLiteral("高对比度"), this, &MorvaneDlg::UseHighContrast);
    m_colourMenu->addSeparator();
    m_colourMenu->popup(globalPos);
}

bool MorvaneDlg::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // The window's keys act wherever the focus is within it; an open
        // menu keeps the keys it has of its own.
        if (IsOwnWidget(watched) && RunKeyCommand(*this, *static_cast<QKeyEvent*>(event),
                                                  qobject_cast<QMenu*>(watched) != nullptr))
            return true;
        break;
    case QEvent::MouseMove:
        if (IsOwnWidget(watched) && !m_dragging)
            TrackPointer(watched, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton || !IsOwnWidget(watched) ||
            watched == m_colourMenu.data())
            break;
        const QPoint globalPos = mouse->globalPosition().toPoint();
        const QPoint point = mapFromGlobal(globalPos);
        if (m_layout.menuStripRect.Contains(LayoutPoint(point)))
            ShowColourMenu(globalPos);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void MorvaneDlg::PlaceTrackingBar()
{
    m_trackingBarWidget->setGeometry(WidgetRect(TrackingBarRect(m_trackingBar, m_dragKind)));
    m_trackingBarWidget->raise();
    m_trackingBarWidget->show();
}

void MorvaneDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !m_dragging) {
        if (const std::optional<SplitterKind> kind = SplitterAt(m_layout, LayoutPoint(point))) {
            m_dragKind = *kind;
            m_dragging = true;
            m_trackingBar = StartTrackingBar(m_layout, m_dragKind, LayoutPoint(point));
            PlaceTrackingBar();
        }
    }
    QDialog::mousePressEvent(event);
}

void MorvaneDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint point = event->position().toPoint();
        MoveTrackingBar(m_layout, m_dragKind, LayoutPoint(point), m_trackingBar);
        PlaceTrackingBar();
    }
    QDialog::mouseMoveEvent(event);
}

void MorvaneDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_trackingBarWidget->hide();
        const QPoint point = event->position().toPoint();
        float& ratio = m_dragKind == SplitterKind::Horizontal ? m_settings.fDistanceBottomScale
                                                              : m_settings.fVelocityRightScale;
        ratio = ReleaseRatio(m_layout, m_dragKind, LayoutPoint(point), ratio);
        LayoutControls();
        m_dragging = false;
    }
    QDialog::mouseReleaseEvent(event);
}

// --- Experiments and commands ------------------------------------------------

void MorvaneDlg::LoadStartupExperiment(const std::filesystem::path& startupFile)
{
    if (!startupFile.empty()) {
        LoadFileAndShow(startupFile, nullptr);
        return;
    }
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Before the window is shown, its messages belong to no window.
    LoadAndShow(SlotFilePath(m_slotPlaces, ChooseStartupSlot(seed)), nullptr);
}

bool MorvaneDlg::LoadAndShow(const std::filesystem::path& path, QWidget* messageOwner)
{
    return ShowIfLoaded(LoadWithMessages(m_services, path, m_experiment, messageOwner), path);
}

bool MorvaneDlg::LoadFileAndShow(const std::filesystem::path& path, QWidget* messageOwner)
{
    const bool shown =
        ShowIfLoaded(LoadFileWithMessages(m_services, path, m_experiment, messageOwner,
                                          m_askTableOptions, m_tableChoices),
                     path);
    // Asked from another dialog (the data selection), that dialog gives the
    // focus back when it closes.
    if (messageOwner == this)
        TakeBackFocus();
    return shown;
}

void MorvaneDlg::TakeBackFocus()
{
    // A dialog that closed (the import question, a message) hands the
    // activation back to whatever the window system picks, perhaps nothing
    // of ours; the keys (F8 above all) are meant for this window at once.
    if (!isVisible())
        return;
    activateWindow();
    QWidget* focus = focusWidget();
    if (!focus || !IsOwnWidget(focus))
        focus = m_exitButton;
    focus->setFocus(Qt::OtherFocusReason);
}

bool MorvaneDlg::ShowIfLoaded(std::optional<LoadedExperiment> loaded,
                              const std::filesystem::path& path)
{
    if (!loaded)
        return false;
    m_experiment = std::move(*loaded);
    m_loadedPath = path;
    ShowLoadedExperiment();
    return true;
}

bool MorvaneDlg::OpenOtherFile(QWidget* messageOwner)
{
    const std::optional<QString> chosen = m_services.GetOpenFileName(
        messageOwner,
        {QStringLiteral("数据文件和表格 (*.txt *.csv *.tsv)"), QStringLiteral("数据文件 (*.txt)"),
         QStringLiteral("CSV 文件 (*.csv)"), QStringLiteral("所有文件 (*)")},
        OpenFolder());
    if (!chosen)
        return false;
    RememberOpenFolder(*chosen);
    return LoadFileAndShow(PathFromUtf8(chosen->toStdString()), messageOwner);
}

void MorvaneDlg::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void MorvaneDlg::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    LoadFileAndShow(PathFromUtf8(urls.constFirst().toLocalFile().toStdString()), this);
}

void MorvaneDlg::ShowLoadedExperiment()
{
    // A range, cursor or tangent belongs to the recording it was set on.
    m_exploration = Exploration{};
    m_shownAnalysis.reset();
    for (ChartPane* pane : m_panes)
        pane->Invalidate();
    ShowSummary();
}

void MorvaneDlg::OnStartupTimer()
{
    RunKindDispatch();
    setUpdatesEnabled(true);
    m_exitButton->setFocus();
    emit startupFinished();
}

void MorvaneDlg::RunKindDispatch()
{
    if (const std::optional<AnalysisKind> analysis = AnalysisFor(m_experiment.record))
        RunAnalysis(*analysis);
}

void MorvaneDlg::RunAnalysis(AnalysisKind analysis)
{
    // The analysis draws over the three canvases until their next redraw.
    {
        ChartPane::AnalysisCanvas distance(*m_distancePane);
        ChartPane::AnalysisCanvas velocity(*m_velocityPane);
        ChartPane::AnalysisCanvas acceler(*m_accelerPane);
        quendral::RunAnalysis(analysis, m_experiment.record, m_fitResults,
                              {distance.Target(), velocity.Target(), acceler.Target()},
                              m_distancePane->oneBallScale(), fitRange());
    }
    m_shownAnalysis = analysis;
    emit analysisRun(analysis);
}

void MorvaneDlg::SelectDataFile()
{
    SelectDataDlg dialog(
        [this](int slot, QWidget* messageOwner) {
            return LoadAndShow(SlotFilePath(m_slotPlaces, slot), messageOwner);
        },
        [this](QWidget* messageOwner) { return OpenOtherFile(messageOwner); }, this);
    dialog.exec();
    TakeBackFocus();
}

void MorvaneDlg::OpenResultOutput()
{
    OutputDlg::Run(m_experiment.record, m_fitResults, m_services, this, fitRange());
}

std::optional<FitRange> MorvaneDlg::fitRange() const
{
    return FitRangeOf(m_exploration);
}

void MorvaneDlg::Explore(const ExploreInput& input)
{
    const ExploreOutcome outcome = ApplyExplore(m_exploration, m_experiment.record, input);
    m_exploration = outcome.state;
    const ExploreEffects& effects = outcome.effects;
    // The overlays are drawn over the canvases at each paint of a pane.
    if (effects.overlays)
        for (ChartPane* pane : m_panes)
            pane->update();
    if (effects.chartsChanged) {
        for (ChartPane* pane : m_panes)
            pane->Invalidate();
        if (m_shownAnalysis)
            RunAnalysis(*m_shownAnalysis);
    }
    if (effects.refit)
        RunKindDispatch();
}

void MorvaneDlg::OpenRawData()
{
    DisplayDataDlg::Run(m_experiment.record, m_services, this);
}

std::filesystem::path MorvaneDlg::HelpPath() const
{
    // Found where the data files are; the program directory when nowhere.
    return ResolveDataFile(m_slotPlaces.dirs, kHelpFileName).value_or(m_programDir / kHelpFileName);
}

void MorvaneDlg::OpenHelp()
{
    if (m_helpWindow) {
        m_helpWindow->show();
        m_helpWindow->raise();
        m_helpWindow->activateWindow();
        return;
    }
    const std::u8string utf8 = HelpPath().u8string();
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                                           static_cast<qsizetype>(utf8.size()));
    if (!QFileInfo(path).isFile()) {
        m_services.ShowMessage(this,
                               QStringLiteral("帮助文件") + QDir::toNativeSeparators(path) +
                                   QStringLiteral("不存在！"),
                               QStringLiteral("提示"), Services::MessageIcon::Information);
        return;
    }
    m_helpWindow = new HelpWindow(path, this);
    m_helpWindow->show();
}

} // namespace quendral
