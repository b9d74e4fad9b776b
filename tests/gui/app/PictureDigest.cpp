// Writes a digest of what the program draws for each of the 24 bundled data
// files: one SHA-256 per picture. Two builds that must draw the same (before
// and after a refactoring) give the same file byte for byte. Not a test; see
// CONTRIBUTING.md.
//
//   picture_digest <output file> [--images DIR]
//
// Each file opens in a main window of its own at the window tests' client
// size, which is then driven as a user drives it, by keys and the mouse:
//   f8     F8 runs the analysis that suits the experiment;
//   range  a fit range dragged across the displacement pane (it refits), the
//          cursor moved over that pane and the tangent shown (T);
//   zoom   the time axis zoomed in twice (+);
//   whole  the whole time shown again (Home).
// Each state gives a grab of the three panes (distance, velocity, acceler).
// The first two also give the drawing calls of the report page, for the
// screen preview and for the printer (report-preview, report-print), made
// from the fits and the range the window holds then.
//
// A line reads "<file> <state> <view> <sha256>": the hash of a grab's pixels
// (ARGB32) or of its report's calls as text. With --images the grabs are
// written as PNG and the calls as text into DIR, for a person to look at.

#include "MainWindowFixture.h"
#include "core/charts/RecordingSurface.h"
#include "core/data/Catalogue.h"
#include "core/report/PreviewGeometry.h"
#include "core/report/ReportContent.h"
#include "core/report/ReportPage.h"
#include "platform/ReportPdfWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QSaveFile>

#include <array>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace quendral;
using namespace quendral::testing;

namespace {

constexpr int kBundledFiles = 24;
// A pane's border: a chart x or y is one less than the widget's.
constexpr int kBorder = 1;
// Where the fit range is dragged and the cursor put, as parts of the
// displacement pane's plot width.
constexpr double kRangeFrom = 0.3;
constexpr double kRangeTo = 0.7;
constexpr int kRangeMoves = 4;
constexpr double kCursorAt = 0.55;
// The screen the report preview is placed on, and the printed page: A4
// portrait at the printing resolution.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr double kPrintMarginMm = 10.0;

const std::array<const char*, 3> kPaneNames = {"distance", "velocity", "acceler"};

using PaneShots = std::array<QImage, 3>;

void Complain(const QString& file, const char* what)
{
    std::fprintf(stderr, "picture_digest: %s: %s\n", qPrintable(file), what);
}

// The lines of the digest, and the pictures behind them for --images.
class Digest {
public:
    explicit Digest(std::optional<QDir> imageDir) : m_imageDir(std::move(imageDir)) {}

    bool AddImage(const QString& file, const char* state, const char* view, const QImage& image)
    {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        AddLine(file, state, view,
                QByteArray::fromRawData(reinterpret_cast<const char*>(pixels.constBits()),
                                        static_cast<qsizetype>(pixels.sizeInBytes())));
        return !m_imageDir || pixels.save(ImagePath(file, state, view, "png"));
    }

    bool AddText(const QString& file, const char* state, const char* view, const std::string& text)
    {
        const QByteArray bytes = QByteArray::fromStdString(text);
        AddLine(file, state, view, bytes);
        if (!m_imageDir)
            return true;
        QSaveFile out(ImagePath(file, state, view, "txt"));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    }

    const QByteArray& lines() const { return m_lines; }

private:
    void AddLine(const QString& file, const char* state, const char* view, const QByteArray& bytes)
    {
        m_lines += file.toUtf8() + ' ' + state + ' ' + view + ' ' +
                   QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\n';
    }

    QString ImagePath(const QString& file, const char* state, const char* view,
                      const char* suffix) const
    {
        return m_imageDir->filePath(QStringLiteral("%1-%2-%3.%4")
                                        .arg(QFileInfo(file).completeBaseName(),
                                             QLatin1String(state), QLatin1String(view),
                                             QLatin1String(suffix)));
    }

    std::optional<QDir> m_imageDir;
    QByteArray m_lines;
};

// --- The report's drawing calls as text ---------------------------------------

void AppendPoints(std::string& text, const std::vector<Point>& points)
{
    char field[32];
    for (const Point& point : points) {
        std::snprintf(field, sizeof field, " %d,%d", point.x, point.y);
        text += field;
    }
}

// One call a line, with what the call draws from: its points or rectangle,
// its pen, its colour, its font and text.
std::string CallsText(const RecordingSurface& surface)
{
    using Kind = RecordedOp::Kind;
    std::string text;
    char field[128];
    for (const RecordedOp& op : surface.ops()) {
        const Rect& r = op.rect;
        const Pen& pen = op.pen;
        const FontSpec& font = op.font;
        const auto rect = [&] {
            std::snprintf(field, sizeof field, " %d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
            text += field;
        };
        const auto colour = [&](const char* name, Colour value) {
            std::snprintf(field, sizeof field, " %s=%06" PRIx32, name, value);
            text += field;
        };
        const auto penField = [&] {
            std::snprintf(field, sizeof field, " pen=%s/%d/%06" PRIx32,
                          pen.style == PenStyle::Dotted ? "dotted" : "solid", pen.width,
                          pen.colour);
            text += field;
        };
        switch (op.kind) {
        case Kind::FillRect:
        case Kind::ShadeRect:
            text += op.kind == Kind::FillRect ? "fill" : "shade";
            rect();
            colour("colour", op.colour);
            break;
        case Kind::Line:
        case Kind::Polyline:
            text += op.kind == Kind::Line ? "line" : "polyline";
            AppendPoints(text, op.points);
            penField();
            break;
        case Kind::Ellipse:
            text += "ellipse";
            rect();
            penField();
            if (op.filled)
                colour("fill", op.colour);
            break;
        case Kind::Polygon:
            text += "polygon";
            AppendPoints(text, op.points);
            penField();
            colour("fill", op.colour);
            break;
        case Kind::Pixel:
            text += "pixel";
            AppendPoints(text, op.points);
            colour("colour", op.colour);
            break;
        case Kind::Text:
            text += "text";
            AppendPoints(text, op.points);
            colour("colour", op.colour);
            std::snprintf(field, sizeof field, " font=%d/%d/%d/%d/%d/", font.height, font.width,
                          font.weight, font.escapement, font.underline ? 1 : 0);
            text += field + font.face + " \"" + op.text + '"';
            break;
        }
        text += '\n';
    }
    return text;
}

Rect PreviewPage()
{
    const Rect window = PreviewPlacement(kScreenWidth, kScreenHeight).window;
    return {0, 0, window.width(), window.height()};
}

Rect PrintedPage()
{
    const QPageLayout layout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
        QPageLayout::Millimeter);
    return PrintedPageRect(layout, kReportPrintResolution);
}

// The report of what the window holds, as the result output makes it.
bool AddReport(Digest& digest, const QString& file, const char* state, const MorvaneDlg& window)
{
    const ExperimentRecord& record = window.Record();
    FitResults fits = window.fitResults();
    const ReportContent content = PrepareReportContent(record, fits, window.fitRange());
    const ReportPageData data{content.output.texts, content.cells, record,
                              content.output.fits,  kOneBallScale, content.output.range};
    RecordingSurface preview;
    RenderPage(PreviewPage(), preview, false, data);
    RecordingSurface printer;
    printer.SetPixelsPerInch(kReportPrintResolution);
    RenderPage(PrintedPage(), printer, true, data);
    return digest.AddText(file, state, "report-preview", CallsText(preview)) &&
           digest.AddText(file, state, "report-print", CallsText(printer));
}

// --- The window, driven by keys and the mouse --------------------------------

PaneShots GrabPanes(const MorvaneDlg& window)
{
    QCoreApplication::processEvents();
    const std::array<QWidget*, 3> panes = {window.distancePane(), window.velocityPane(),
                                           window.accelerPane()};
    PaneShots shots;
    for (std::size_t i = 0; i < panes.size(); ++i)
        shots[i] = panes[i]->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return shots;
}

// The widget point at `part` of the pane's plot width, halfway down the plot.
QPoint PlotPoint(const ChartPane& pane, double part)
{
    const Rect& plot = pane.chartGeometry().plotRect;
    const int x = plot.left + static_cast<int>(part * plot.width());
    return {x + kBorder, (plot.top + plot.bottom) / 2 + kBorder};
}

// The pointer moved over a pane with no button held. (QTest would move the
// system cursor, which the offscreen platform does not report.)
void HoverAt(QWidget* pane, const QPoint& point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(pane->mapToGlobal(point)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &move);
}

// The left button pressed at kRangeFrom of the plot, moved in steps and
// released at kRangeTo: a fit range, refitted on release.
void DragAcross(ChartPane* pane)
{
    QTest::mousePress(pane, Qt::LeftButton, {}, PlotPoint(*pane, kRangeFrom));
    for (int step = 1; step <= kRangeMoves; ++step)
        QTest::mouseMove(
            pane, PlotPoint(*pane, kRangeFrom + (kRangeTo - kRangeFrom) * step / kRangeMoves));
    QTest::mouseRelease(pane, Qt::LeftButton, {}, PlotPoint(*pane, kRangeTo));
}

// One data file in a window of its own, and its panes as last grabbed.
class Session {
public:
    Session(Digest& digest, const QString& file) : m_digest(digest), m_file(file) {}

    bool Run(const std::filesystem::path& path, const std::filesystem::path& programDir)
    {
        MainWindowFixture fixture;
        const MorvaneDlg::Environment environment{
            fixture.services,     fixture.profile, programDir, QString(), {}, path,
            fixture.imports.Ask()};
        const std::unique_ptr<MorvaneDlg> window = fixture.ShowWindow(environment);
        if (!fixture.services.messages.empty()) {
            Complain(m_file, qPrintable(fixture.services.messages.front().text));
            return false;
        }
        if (!MainWindowFixture::StartupDone(*window) || window->Record().sampleCount <= 0) {
            Complain(m_file, "did not open");
            return false;
        }
        return Drive(*window);
    }

private:
    bool Drive(MorvaneDlg& window)
    {
        ChartPane* distance = window.distancePane();
        const auto key = [&window](Qt::Key k) { QTest::keyClick(&window, k); };
        m_shots = GrabPanes(window);

        if (!Step(window, "F8", [&] { key(Qt::Key_F8); }) || !AddPanes("f8") ||
            !AddReport(m_digest, m_file, "f8", window))
            return false;

        if (!Step(window, "the dragged range", [&] { DragAcross(distance); }))
            return false;
        if (!window.fitRange()) {
            Complain(m_file, "the drag left no fit range");
            return false;
        }
        if (!Step(window, "the cursor",
                  [&] { HoverAt(distance, PlotPoint(*distance, kCursorAt)); }) ||
            !Step(window, "T", [&] { key(Qt::Key_T); }) || !AddPanes("range") ||
            !AddReport(m_digest, m_file, "range", window))
            return false;

        const auto zoomIn = [&] {
            key(Qt::Key_Plus);
            key(Qt::Key_Plus);
        };
        return Step(window, "+ +", zoomIn) && AddPanes("zoom") &&
               Step(window, "Home", [&] { key(Qt::Key_Home); }) && AddPanes("whole");
    }

    // Runs `act`, then grabs the panes; false when none of them changed: the
    // keys or the mouse missed, and the pictures would prove nothing.
    bool Step(const MorvaneDlg& window, const char* what, const std::function<void()>& act)
    {
        act();
        PaneShots shots = GrabPanes(window);
        if (shots == m_shots) {
            Complain(m_file, QByteArray(what).append(" changed no pane").constData());
            return false;
        }
        m_shots = std::move(shots);
        return true;
    }

    bool AddPanes(const char* state)
    {
        for (std::size_t i = 0; i < m_shots.size(); ++i)
            if (!m_digest.AddImage(m_file, state, kPaneNames[i], m_shots[i])) {
                Complain(m_file, "cannot write a grab");
                return false;
            }
        return true;
    }

    Digest& m_digest;
    QString m_file;
    PaneShots m_shots;
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    std::optional<QDir> imageDir;
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--images"))
        imageDir = QDir(arguments[2]);
    if (arguments.isEmpty() || arguments[0].startsWith(QLatin1Char('-')) ||
        (arguments.size() != 1 && !imageDir)) {
        std::fprintf(stderr, "usage: %s <output file> [--images DIR]\n", argv[0]);
        return 2;
    }
    if (imageDir && !imageDir->mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picture_digest: cannot make %s\n", qPrintable(imageDir->path()));
        return 1;
    }

    // The bundled files lie beside the program in the build tree.
    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
    int found = 0;
    for (int slot = 0; slot < kSlotCount; ++slot)
        found += std::filesystem::is_regular_file(programDir / DataFileName(slot)) ? 1 : 0;
    if (found < kBundledFiles) {
        std::fprintf(stderr, "picture_digest: %d of the %d bundled data files in %s\n", found,
                     kBundledFiles, programDir.string().c_str());
        return 1;
    }

    Digest digest(imageDir);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string name = DataFileName(slot);
        Session session(digest, QString::fromStdString(name));
        if (!session.Run(programDir / name, programDir))
            return 1;
    }
    if (!WriteFile(arguments[0], digest.lines())) {
        std::fprintf(stderr, "picture_digest: cannot write %s\n", qPrintable(arguments[0]));
        return 1;
    }
    return 0;
}
