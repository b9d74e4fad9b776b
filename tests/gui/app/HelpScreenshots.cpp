// Takes the pictures of the help document from the program itself: the main
// window after each kind of analysis, at 150 % and in the high-contrast
// palette, and each dialog as it opens. Not a test; run it through
// scripts/help-screenshots.sh, which writes resources/help/images.
//
//   help_screenshots <output dir>

#include "AnalysisWindow.h"
#include "core/app/ViewScale.h"
#include "core/data/ExperimentKind.h"
#include "gui/charts/VelocityRichEdit.h"
#include "gui/data/ImportOptionsDlg.h"
#include "gui/report/OutputDlg.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>

using namespace quendral;
using namespace quendral::testing;

namespace {

QDir g_output;
bool g_failed = false;

// Lets a window take in everything asked of it (a layout, a resize, a
// repaint) before its picture is taken: shown on the screen, then every
// posted event handled. No fixed wait, so that a picture comes out the same
// from run to run.
void Settle(QWidget& widget)
{
    if (!QTest::qWaitForWindowExposed(widget.window())) {
        std::fprintf(stderr, "%s never showed\n", qPrintable(widget.window()->windowTitle()));
        g_failed = true;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Save(QWidget& widget, const char* name)
{
    const QString path = g_output.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        g_failed = true;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// Opens a modal window with `open`, saves it once it has settled (and is
// `ready`, for a window that fills itself in step by step), and closes it.
void SaveModal(const char* name, const std::function<void()>& open,
               const std::function<void(QWidget*)>& prepare = {},
               const std::function<bool(QWidget*)>& ready = {})
{
    WhenModal([name, prepare, ready](QWidget* modal) {
        if (prepare)
            prepare(modal);
        if (ready && !QTest::qWaitFor([&] { return ready(modal); })) {
            std::fprintf(stderr, "%s never got ready\n", name);
            g_failed = true;
        }
        Settle(*modal);
        Save(*modal, name);
        static_cast<QDialog*>(modal)->reject();
    });
    open();
}

bool Analyse(AnalysisWindow& window, int slot)
{
    window.LoadSlot(slot);
    QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
    if (!WaitForPaint(*window))
        return false;
    QTest::keyClick(window.get(), Qt::Key_F8);
    if (analyses.isEmpty() && !analyses.wait(5000)) {
        std::fprintf(stderr, "slot %d: no analysis ran\n", slot);
        return false;
    }
    Settle(*window);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1]));
    AnalysisWindow window;
    if (!window.Show())
        return 1;

    struct Shot {
        int slot;
        const char* name;
    };
    const Shot analyses[] = {
        {9, "main-window"},        {1, "analysis-line"},    {5, "analysis-pendulum"},
        {13, "analysis-momentum"}, {17, "analysis-newton"}, {21, "analysis-energy"},
    };
    for (const Shot& shot : analyses) {
        if (!Analyse(window, shot.slot))
            return 1;
        Save(*window, shot.name);
    }

    if (!Analyse(window, 9))
        return 1;
    SaveModal("select-data", [&] { window->SelectDataFile(); });
    // The raw data fills its table in steps, a progress bar showing how far.
    SaveModal(
        "raw-data", [&] { window->OpenRawData(); }, {},
        [](QWidget* modal) {
            const auto* progress = modal->findChild<QProgressBar*>(QStringLiteral("fillProgress"));
            return progress && progress->maximum() > 1 && progress->value() == progress->maximum();
        });
    SaveModal(
        "result-output", [&] { window->OpenResultOutput(); },
        [](QWidget* modal) {
            if (auto* output = qobject_cast<OutputDlg*>(modal))
                output->FillList();
        });
    // The colour dialog writes its sample texts once it is on screen.
    SaveModal(
        "pane-colours", [&] { window->velocityPane()->ChooseColours(); }, {},
        [](QWidget* modal) {
            const QList<QLineEdit*> samples = modal->findChildren<QLineEdit*>();
            return !samples.isEmpty() &&
                   std::all_of(samples.begin(), samples.end(),
                               [](const QLineEdit* edit) { return !edit->text().isEmpty(); });
        });

    // The report preview, from the result dialog.
    WhenModal([](QWidget* modal) {
        auto* output = qobject_cast<OutputDlg*>(modal);
        if (!output)
            return;
        output->FillList();
        SaveModal("report-preview", [output] { output->OnPreview(); });
        output->reject();
    });
    window->OpenResultOutput();

    // Exploring a free fall with the mouse: a range, the cursor, the tangent
    // and the area under the velocity.
    if (!Analyse(window, 9))
        return 1;
    const ExperimentRecord& record = window->Record();
    const double last = record.time[static_cast<std::size_t>(record.sampleCount - 1)];
    window->Explore(RangeDrag{0.2 * last, 0.8 * last, true});
    Settle(*window);
    Save(*window, "explore-range");
    window->Explore(CursorAt{0.55 * last});
    Settle(*window);
    Save(*window, "explore-cursor");
    window->Explore(ExploreAction::ToggleTangent);
    Settle(*window);
    Save(*window, "explore-tangent");
    window->Explore(ExploreAction::ToggleTangent);
    Save(*window->velocityPane(), "explore-area");
    // Zoomed in two wheel notches near the range's end, which stays in view.
    window->Explore(TimeZoom{0.75 * last, 1.25 * 1.25});
    Settle(*window);
    Save(*window, "explore-zoom");
    window->Explore(ExploreAction::ZoomWhole);
    window->Explore(ExploreAction::ClearRange);

    // The import dialog, as a pendulum table from a video tool opens it.
    {
        ImportOptions options;
        options.kind = ExperimentKind::Pendulum;
        options.massGrams1 = 32.6;
        options.diameterMm1 = 20.0;
        options.lengthMm = 1000.0;
        // A fixed date, so that the picture does not change from day to day.
        options.details.testDate = "2026年9月1日";
        const auto preview = PreviewTable("t (s),x (m),y (m)\n0.000,0.1523,0.0012\n"
                                          "0.033,0.1498,0.0011\n0.067,0.1421,0.0009\n"
                                          "0.100,0.1297,0.0008\n0.133,0.1128,0.0006\n",
                                          12);
        ImportOptionsDlg dialog(QStringLiteral("tracker-pendulum.csv"),
                                std::get<TablePreview>(preview), options, window.get());
        // Its header names two positions: the dialog takes x, the one that
        // moves, and says why.
        dialog.show();
        Settle(dialog);
        Save(dialog, "import-dialog");
    }

    // At 150 % and in the high-contrast palette.
    window->SetScalePercent(150);
    if (!Analyse(window, 9))
        return 1;
    Save(*window, "scale-150");
    window->SetScalePercent(ViewScale::kSmallest);
    window->SetHighContrast(true);
    if (!Analyse(window, 13))
        return 1;
    Save(*window, "high-contrast");
    return g_failed ? 1 : 0;
}
