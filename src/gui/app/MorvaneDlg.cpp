#include "MorvaneDlg.h"

#include "AppIcons.h"
#include "HelpWindow.h"
#include "IconButton.h"
#include "core/app/IconButtonColours.h"
#include "core/app/SummaryLine.h"
#include "core/charts/AnalysisRun.h"
#include "core/files/FilePath.h"
#include "gui/app/KeyCommands.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/VelocityRichEdit.h"
#include "gui/data/LoadWithMessages.h"
#include "gui/report/OutputDlg.h"
#include "gui/table/DisplayDataDlg.h"
#include "platform/QtConversions.h"
#include "platform/Services.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace quendral {
namespace {

constexpr int kStartupDelayMs = 10;
constexpr int kOuterWidth = 850;
constexpr int kOuterHeight = 700;
const char* const kHelpFileName = "Kestrune.html";

constexpr int kExitButtonId = 1009;

// The buttons of the strip below the panes, in the tab chain's order: the
// three at its left, then the exit button at its right.
struct ButtonLook {
    int id;
    const char* icon;
    const char* hoverIcon;
    const char* tooltip;
    void (MorvaneDlg::*command)();
};
const ButtonLook kButtons[] = {
    {1004, "folder", "folder-hover", "选择数据文件", &MorvaneDlg::SelectDataFile},
    {1005, "printer", "printer-hover", "实验结果输出", &MorvaneDlg::OpenResultOutput},
    {1006, "help", "help-hover", "帮助系统,快捷键F6", &MorvaneDlg::OpenHelp},
    {kExitButtonId, "exit", "exit-hover", "退出软件", &MorvaneDlg::reject},
};

Rect ButtonRect(const WindowLayout& layout, std::size_t button)
{
    return button < layout.buttonRects.size() ? layout.buttonRects[button] : layout.exitButtonRect;
}

} // namespace

MorvaneDlg::MorvaneDlg(const Environment& environment, QWidget* parent)
    : QDialog(parent), m_services(environment.services), m_profile(environment.profile),
      m_programDir(environment.programDir), m_makerUrl(environment.makerUrl),
      m_settings(LoadSettings(environment.profile)),
      m_highContrast(LoadHighContrast(environment.profile)),
      m_scale(*this, QSize(kOuterWidth, kOuterHeight), LoadViewScale(environment.profile)),
      m_splitter(*this),
      m_colourMenu(*this,
                   {[this] { SelectColour(); }, [this](bool on) { SetHighContrast(on); },
                    [this] { RestoreDefaultColours(); }, [this] { return m_highContrast.on(); }}),
      m_open(
          environment.services,
          {environment.dataDirs.empty() ? std::vector{environment.programDir}
                                        : environment.dataDirs,
           environment.programDir},
          environment.askTableOptions, m_experiment, [this] { ShowLoadedExperiment(); },
          [this](QWidget* messageOwner) {
              // Asked from another dialog (the data selection), that
              // dialog gives the focus back when it closes.
              if (messageOwner == this)
                  TakeBackFocus();
          })
{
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

    // Tab order follows creation: the panes, then the four buttons.
    m_panes = {{new DistanceRichEdit(*this, this), new VelocityRichEdit(*this, this),
                new AccelerRichEdit(*this, this)}};
    for (ChartPane* pane : m_panes)
        pane->setFocusPolicy(Qt::StrongFocus);
    for (std::size_t k = 0; k < m_buttons.size(); ++k) {
        const ButtonLook& look = kButtons[k];
        m_buttons[k] = {new IconButton(this), AppIcon(QString::fromLatin1(look.icon)),
                        AppIcon(QString::fromLatin1(look.hoverIcon))};
        connect(m_buttons[k].widget, &QPushButton::clicked, this, look.command);
    }
    // Over the panes and buttons while a splitter is dragged.
    m_splitter.trackingBar()->raise();

    qApp->installEventFilter(this);

    // The window's outer frame is 850 × 700 at the screen's top-left corner;
    // showEvent corrects the size for the frame once it is known.
    move(0, 0);
    resize(kOuterWidth, kOuterHeight);
    m_scale.ApplyBeforeShow();

    setAcceptDrops(true);
    m_open.LoadStartup(environment.startupFile);
    LayoutControls();
}

MorvaneDlg::~MorvaneDlg()
{
    qApp->removeEventFilter(this);
    SaveViewScale(m_scale.view(), m_profile);
    SaveHighContrast(m_highContrast, m_profile);
    SaveSettings(m_settings, m_profile);
    if (!m_makerUrl.isEmpty())
        m_services.OpenDocument(QUrl(m_makerUrl));
}

// --- Settings and colours --------------------------------------------------

PaneColours MorvaneDlg::PaneColoursOf(PaneId pane) const
{
    return m_settings.colorSlots.PaneColoursOf(pane);
}

void MorvaneDlg::SetPaneColours(PaneId pane, const PaneColours& colours)
{
    m_settings.colorSlots.SetPaneColours(pane, colours);
}

void MorvaneDlg::SelectColour()
{
    if (!ChooseWindowColours(m_services, this, m_settings.colorSlots))
        return;
    update();
    SetupButtons();
    ShowSummary();
}

void MorvaneDlg::SetHighContrast(bool on)
{
    SwitchHighContrast(m_highContrast, m_settings.colorSlots, on);
    ShowColours();
}

void MorvaneDlg::RestoreDefaultColours()
{
    quendral::RestoreDefaultColours(m_highContrast, m_settings.colorSlots);
    ShowColours();
}

void MorvaneDlg::ShowColours()
{
    for (ChartPane* pane : m_panes)
        pane->Invalidate();
    update();
    SetupButtons();
    ShowSummary();
}

std::optional<PaneColours> MorvaneDlg::ChoosePaneColours(PaneId, const PaneColours& current)
{
    return ChoosePaneColoursInDialog(m_services, this, current);
}

// --- Layout and skin -------------------------------------------------------

IconButton* MorvaneDlg::button(int id) const
{
    for (std::size_t k = 0; k < m_buttons.size(); ++k)
        if (kButtons[k].id == id)
            return m_buttons[k].widget;
    return nullptr;
}

DistanceRichEdit* MorvaneDlg::distancePane() const
{
    return static_cast<DistanceRichEdit*>(m_panes[PaneId::Distance]);
}

VelocityRichEdit* MorvaneDlg::velocityPane() const
{
    return static_cast<VelocityRichEdit*>(m_panes[PaneId::Velocity]);
}

AccelerRichEdit* MorvaneDlg::accelerPane() const
{
    return static_cast<AccelerRichEdit*>(m_panes[PaneId::Acceler]);
}

QWidget* MorvaneDlg::trackingBar() const
{
    return m_splitter.trackingBar();
}

Point MorvaneDlg::LayoutPoint(const QPoint& point) const
{
    return UnscaledPoint(FromQPoint(point), m_scale.factor());
}

QRect MorvaneDlg::WidgetRect(const Rect& rect) const
{
    return ToQRect(ScaledRect(rect, m_scale.factor()));
}

void MorvaneDlg::LayoutControls()
{
    // The layout is computed at 100 % for the client area the scale shows,
    // and every control is placed and drawn at the scale.
    const double factor = m_scale.factor();
    m_layout = quendral::LayoutControls(
        static_cast<int>(width() / factor), static_cast<int>(height() / factor),
        m_settings.fDistanceBottomScale, m_settings.fVelocityRightScale);
    m_summaryLabel->setFont(m_scale.Scaled(m_summaryFont));
    m_summaryLabel->setGeometry(WidgetRect(m_layout.labelRect));
    m_summaryLabel->show();
    for (const PaneId pane : kAllPanes) {
        const PanePlacement placement = PlacePane(m_layout, m_maximised, pane);
        m_panes[pane]->SetViewScale(factor);
        m_panes[pane]->setGeometry(WidgetRect(placement.rect));
        m_panes[pane]->setVisible(placement.visible);
    }
    for (std::size_t k = 0; k < m_buttons.size(); ++k) {
        m_buttons[k].widget->setGeometry(WidgetRect(ButtonRect(m_layout, k)));
        m_buttons[k].widget->SetIconScale(factor);
        m_buttons[k].widget->show();
    }
    update();
    SetupButtons();
    ShowSummary();
}

void MorvaneDlg::SetupButtons()
{
    const IconButtonColours colours =
        IconButtonColoursFor(m_settings.colorSlots[ColorSlots::kWindowBackground]);
    for (std::size_t k = 0; k < m_buttons.size(); ++k) {
        m_buttons[k].widget->SetColours(colours);
        m_buttons[k].widget->SetIcons(m_buttons[k].icon, m_buttons[k].hoverIcon);
        m_buttons[k].widget->setToolTip(QString::fromUtf8(kButtons[k].tooltip));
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
    m_scale.Framed(frame);
    QTimer::singleShot(kStartupDelayMs, this, &MorvaneDlg::OnStartupTimer);
    // The charts the analysis draws over are drawn while it waits.
    for (ChartPane* pane : m_panes)
        pane->RedrawIfStale();
}

void MorvaneDlg::SetScalePercent(int percent)
{
    m_scale.SetPercent(percent);
    LayoutControls();
}

void MorvaneDlg::ToggleFullScreen()
{
    m_scale.ToggleFullScreen();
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
        if (IsOwnWidget(watched) && !m_splitter.dragging()) {
            const bool overChild =
                watched == m_summaryLabel ||
                std::find(m_panes.begin(), m_panes.end(), watched) != m_panes.end();
            const QPoint globalPos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_splitter.TrackPointer(m_layout, m_maximised.Any(), overChild,
                                    LayoutPoint(mapFromGlobal(globalPos)));
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton || !IsOwnWidget(watched) ||
            watched == m_colourMenu.menu())
            break;
        const QPoint globalPos = mouse->globalPosition().toPoint();
        const QPoint point = mapFromGlobal(globalPos);
        if (m_layout.menuStripRect.Contains(LayoutPoint(point)))
            m_colourMenu.Popup(globalPos);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void MorvaneDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_splitter.Press(m_layout, LayoutPoint(event->position().toPoint()), m_scale.factor());
    QDialog::mousePressEvent(event);
}

void MorvaneDlg::mouseMoveEvent(QMouseEvent* event)
{
    m_splitter.Move(m_layout, LayoutPoint(event->position().toPoint()), m_scale.factor());
    QDialog::mouseMoveEvent(event);
}

void MorvaneDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton &&
        m_splitter.Release(m_layout, LayoutPoint(event->position().toPoint()), m_settings))
        LayoutControls();
    QDialog::mouseReleaseEvent(event);
}

// --- Experiments and commands ------------------------------------------------

bool MorvaneDlg::LoadFileAndShow(const std::filesystem::path& path, QWidget* messageOwner)
{
    return m_open.LoadFile(path, messageOwner);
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
        focus = button(kExitButtonId);
    focus->setFocus(Qt::OtherFocusReason);
}

bool MorvaneDlg::OpenOtherFile(QWidget* messageOwner)
{
    return m_open.OpenOtherFile(messageOwner);
}

void MorvaneDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (OpenFlow::DraggedFile(*event->mimeData()))
        event->acceptProposedAction();
}

void MorvaneDlg::dropEvent(QDropEvent* event)
{
    const std::optional<std::filesystem::path> path = OpenFlow::DraggedFile(*event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    LoadFileAndShow(*path, this);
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
    button(kExitButtonId)->setFocus();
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
    // It shows its own results alone: what an earlier one drew goes first,
    // or a fit that fails (and draws nothing over the velocity and
    // acceleration panes) would leave the earlier fit's curves standing.
    // One with nothing to run on leaves the panes as they are.
    if (m_shownAnalysis && AnalysisRuns(analysis, m_experiment.record))
        for (ChartPane* pane : m_panes)
            pane->Invalidate();
    {
        ChartPane::AnalysisCanvas distance(*m_panes[PaneId::Distance]);
        ChartPane::AnalysisCanvas velocity(*m_panes[PaneId::Velocity]);
        ChartPane::AnalysisCanvas acceler(*m_panes[PaneId::Acceler]);
        const std::optional<DrawnFits> drawn =
            quendral::RunAnalysis(analysis, m_experiment.record, m_fitResults,
                                  {distance.Target(), velocity.Target(), acceler.Target()},
                                  distancePane()->oneBallScale(), fitRange());
        if (drawn) {
            distance.KeepFittedCurve((*drawn)[PaneId::Distance]);
            velocity.KeepFittedCurve((*drawn)[PaneId::Velocity]);
            acceler.KeepFittedCurve((*drawn)[PaneId::Acceler]);
        }
    }
    m_shownAnalysis = analysis;
    emit analysisRun(analysis);
}

void MorvaneDlg::SelectDataFile()
{
    m_open.SelectDataFile(this);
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
    return ResolveDataFile(m_open.places().dirs, kHelpFileName)
        .value_or(m_programDir / kHelpFileName);
}

void MorvaneDlg::OpenHelp()
{
    ShowHelpWindow(m_helpWindow, HelpPath(), m_services, this);
}

} // namespace quendral
