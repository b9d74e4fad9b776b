// quendral-report -o OUT.pdf [--summary OUT.csv] [--range T1:T2] FILE...
//
// Loads each data file in the order given, prepares its report as the result
// output dialog does and adds the printed page to OUT.pdf; with --summary also
// writes the results table. With --range every file's fit takes only its
// samples from T1 to T2 seconds, as a range chosen in the main window does.
// Needs no display. Progress and skipped files go to standard error. Exit code
// 0 when every file made a page, 2 when some were skipped, 1 when no page
// could be made (or the output could not be written).
#include "data/ExperimentLoad.h"
#include "data/LoadMessages.h"
#include "platform/FilePaths.h"
#include "platform/Fonts.h"
#include "platform/ReportPdfWriter.h"
#include "report/ClassSummary.h"
#include "report/ReportContent.h"
#include "table/SafeFileWriter.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QStringList>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

using namespace quendral;

namespace {

constexpr int kAllMade = 0;
constexpr int kNoneMade = 1;
constexpr int kSomeSkipped = 2;
const char* const kDocumentName = "printinformation";

struct Arguments {
    QString pdf;
    QString summary;
    std::optional<FitRange> range;
    QStringList files;
};

// "T1:T2" in seconds, both finite and T1 < T2.
std::optional<FitRange> ParseRange(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool ok1 = false;
    bool ok2 = false;
    const double t1 = parts[0].toDouble(&ok1);
    const double t2 = parts[1].toDouble(&ok2);
    if (!ok1 || !ok2 || !std::isfinite(t1) || !std::isfinite(t2) || !(t1 < t2))
        return std::nullopt;
    return FitRange{t1, t2};
}

void PrintUsage()
{
    std::fprintf(stderr,
                 "用法: quendral-report -o OUT.pdf [--summary OUT.csv] [--range T1:T2] FILE...\n");
}

std::optional<Arguments> ParseArguments(const QStringList& arguments)
{
    Arguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if ((argument == QLatin1String("-o") || argument == QLatin1String("--output")) && hasValue)
            parsed.pdf = arguments[++i];
        else if (argument == QLatin1String("--summary") && hasValue)
            parsed.summary = arguments[++i];
        else if (argument == QLatin1String("--range") && hasValue) {
            parsed.range = ParseRange(arguments[++i]);
            if (!parsed.range)
                return std::nullopt;
        } else if (argument == QLatin1String("--"))
            parsed.files += arguments.mid(i + 1), i = arguments.size();
        else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1)
            return std::nullopt;
        else
            parsed.files += argument;
    }
    if (parsed.pdf.isEmpty() || parsed.files.isEmpty())
        return std::nullopt;
    return parsed;
}

void Complain(const QString& file, std::string_view message)
{
    std::fprintf(stderr, "%s: %.*s\n", qPrintable(file), static_cast<int>(message.size()),
                 message.data());
}

bool WriteWhole(const QString& path, std::string_view bytes)
{
    if (SaveFileWhole(ToFileSystemPath(path), bytes))
        return true;
    std::fprintf(stderr, "写文件%s失败！\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A batch run needs no display: draw offscreen whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();

    const std::optional<Arguments> arguments = ParseArguments(QCoreApplication::arguments());
    if (!arguments) {
        PrintUsage();
        return kNoneMade;
    }

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ReportPdfWriter writer(pdf, QString::fromLatin1(kDocumentName));
    std::vector<std::vector<GbkText>> rows;
    const qsizetype total = arguments->files.size();
    int skipped = 0;
    for (qsizetype i = 0; i < total; ++i) {
        const QString& file = arguments->files[i];
        const QString name = QFileInfo(file).fileName();
        std::fprintf(stderr, "[%lld/%lld] %s\n", static_cast<long long>(i + 1),
                     static_cast<long long>(total), qPrintable(name));

        const LoadResult loaded = LoadExperiment(ToFileSystemPath(file));
        if (loaded.status != LoadStatus::Loaded) {
            Complain(file, loaded.status == LoadStatus::Missing ? kMissingDataFileText
                                                                : kDamagedDataFileText);
            ++skipped;
            continue;
        }
        const ExperimentRecord& record = loaded.experiment.record;

        FitResults results;
        const ReportContent content = PrepareReportContent(record, results, arguments->range);
        writer.AddPage([&](const Rect& page, Surface& surface) {
            RenderPrintedReport(page, surface, record, content);
        });
        rows.push_back(SummaryRow(name.toStdString(), record, content));
    }

    if (writer.pageCount() == 0) {
        std::fprintf(stderr, "没有生成任何报告页\n");
        return kNoneMade;
    }
    if (!writer.Finish()) {
        std::fprintf(stderr, "写文件%s失败！\n", qPrintable(arguments->pdf));
        return kNoneMade;
    }
    const QByteArray& bytes = pdf.data();
    if (!WriteWhole(arguments->pdf, std::string_view(bytes.constData(), bytes.size())))
        return kNoneMade;
    if (!arguments->summary.isEmpty() && !WriteWhole(arguments->summary, FormatSummaryCsv(rows)))
        return kNoneMade;
    return skipped > 0 ? kSomeSkipped : kAllMade;
}
