// quendral-report -o OUT.pdf [--summary OUT.csv] [--range T1:T2] [import options] FILE...
// quendral-report --help
//
// Opens each file in the order given as the program opens a file the user
// names (a data file, a raw-data export or a plain table, which takes the
// import options given: --kind, --mass, --time, ...), prepares its report as
// the result output dialog does and adds the printed page to OUT.pdf; with
// --summary also writes the results table. With --range every file's fit
// takes only its samples from T1 to T2 seconds, as a range chosen in the main
// window does. OUT.pdf and the summary are both written whole to temporary
// files first, then OUT.pdf and then the summary are renamed into place; a
// run stopped between those two renames leaves a new OUT.pdf beside the
// earlier summary (see SaveFilesWhole()). Needs no display. Progress and skipped files go to
// standard error. Exit code 0 when every file made a page, 2 when some were skipped or held fewer
// samples than they declare, 1 when no page could be made (or the output could not be written, or
// would be the same file as an input or as the other output, or its name holds a control character:
// then nothing is read or written).
#include "core/data/LoadMessages.h"
#include "core/files/FilePath.h"
#include "core/files/OutputClash.h"
#include "core/files/SafeFileWriter.h"
#include "core/import/ImportArguments.h"
#include "core/open/OpenFile.h"
#include "core/open/OpenMessage.h"
#include "core/report/ClassSummary.h"
#include "core/report/RangeArgument.h"
#include "core/report/ReportContent.h"
#include "platform/FilePaths.h"
#include "platform/Fonts.h"
#include "platform/QuietQt.h"
#include "platform/ReportPdfWriter.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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
    ImportOptions options;
};

void PrintUsage(std::FILE* stream)
{
    std::fprintf(stream,
                 "用法: quendral-report -o OUT.pdf [--summary OUT.csv] [--range T1:T2] [选项] "
                 "FILE...\n"
                 "表格文件(不是数据文件或原始数据导出)按以下选项导入:\n%s",
                 ImportOptionsUsage().c_str());
}

// "--help" or "-h" before any "--" asks for the usage alone.
bool AsksForHelp(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i)
        if (arguments[i] == QLatin1String("--help") || arguments[i] == QLatin1String("-h"))
            return true;
    return false;
}

std::optional<Arguments> ParseArguments(const QStringList& arguments)
{
    std::vector<std::string> utf8;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        utf8.push_back(arguments[i].toStdString());
    // Import options after "--" are file names too.
    const auto end = std::find(utf8.begin(), utf8.end(), "--");
    auto taken = TakeImportOptions(std::vector<std::string>(utf8.begin(), end));
    if (const auto* error = std::get_if<std::string>(&taken)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return std::nullopt;
    }
    ImportArguments& options = std::get<ImportArguments>(taken);
    std::vector<std::string> rest = std::move(options.rest);
    rest.insert(rest.end(), end, utf8.end());

    Arguments parsed;
    parsed.options = options.options;
    for (size_t i = 0; i < rest.size(); ++i) {
        const QString argument = QString::fromStdString(rest[i]);
        const bool hasValue = i + 1 < rest.size();
        if ((argument == QLatin1String("-o") || argument == QLatin1String("--output")) && hasValue)
            parsed.pdf = QString::fromStdString(rest[++i]);
        else if (argument == QLatin1String("--summary") && hasValue)
            parsed.summary = QString::fromStdString(rest[++i]);
        else if (argument == QLatin1String("--range") && hasValue) {
            auto range = ParseRange(rest[++i]);
            if (const auto* error = std::get_if<std::string>(&range)) {
                std::fprintf(stderr, "%s\n", error->c_str());
                return std::nullopt;
            }
            parsed.range = std::get<FitRange>(range);
        } else if (argument == QLatin1String("--range")) {
            std::fprintf(stderr, "--range 后缺少 T1:T2\n");
            return std::nullopt;
        } else if (argument == QLatin1String("--"))
            for (++i; i < rest.size(); ++i)
                parsed.files += QString::fromStdString(rest[i]);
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
    std::fprintf(stderr, "%s: %.*s\n", file.toUtf8().constData(), static_cast<int>(message.size()),
                 message.data());
}

} // namespace

int main(int argc, char** argv)
{
#ifndef Q_OS_WIN
    // A batch run needs no display: draw offscreen whatever the session has.
    // Windows always has its desktop, and there only the Windows platform
    // finds the installed fonts; it opens no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    KeepQtQuiet();
    QApplication app(argc, argv);
    UseUtf8Console();
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();

    if (AsksForHelp(QCoreApplication::arguments())) {
        PrintUsage(stdout);
        return kAllMade;
    }
    const std::optional<Arguments> arguments = ParseArguments(QCoreApplication::arguments());
    if (!arguments) {
        PrintUsage(stderr);
        return kNoneMade;
    }
    // Checked before any file is read, so that a mistyped output never
    // replaces a recording that cannot be made again.
    std::vector<std::filesystem::path> inputs;
    for (const QString& file : arguments->files)
        inputs.push_back(ToFileSystemPath(file));
    std::vector<std::filesystem::path> outputPaths = {ToFileSystemPath(arguments->pdf)};
    if (!arguments->summary.isEmpty())
        outputPaths.push_back(ToFileSystemPath(arguments->summary));
    if (const std::optional<OutputClash> clash = FindOutputClash(inputs, outputPaths)) {
        std::fprintf(stderr, "%s\n", OutputClashText(*clash).c_str());
        return kNoneMade;
    }

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ReportPdfWriter writer(pdf, QString::fromLatin1(kDocumentName));
    std::vector<std::vector<GbkText>> rows;
    const qsizetype total = arguments->files.size();
    int skipped = 0;
    // Files cut short still make their pages, but the run is not all well.
    int incomplete = 0;
    for (qsizetype i = 0; i < total; ++i) {
        const QString& file = arguments->files[i];
        const QString name = QFileInfo(file).fileName();
        std::fprintf(stderr, "[%lld/%lld] %s\n", static_cast<long long>(i + 1),
                     static_cast<long long>(total), name.toUtf8().constData());

        // A table of several runs side by side, none chosen, makes a page
        // for each run; its summary row names the run.
        std::size_t runs = 0;
        const auto open = [&](std::size_t run) {
            ImportOptions options = arguments->options;
            if (run > 0)
                options.run = run;
            return OpenExperimentFile(ToFileSystemPath(file), {}, [&](const PlainTableFile& table) {
                runs = table.preview.runs.size();
                return options;
            });
        };
        const bool eachRun = arguments->options.run == 0 && arguments->options.timeColumn.empty() &&
                             arguments->options.positionColumn.empty();
        OpenResult loaded = open(0);
        const std::size_t runCount = loaded.status == OpenStatus::Refused && eachRun ? runs : 0;
        for (std::size_t run = runCount > 0 ? 1 : 0; run <= runCount; ++run) {
            if (run > 0)
                loaded = open(run);
            for (const OpenMessage& message : OpenMessages(loaded, MessageForm::CommandLine))
                for (const std::string& line : message.lines)
                    Complain(file, line);
            if (loaded.status != OpenStatus::Loaded) {
                ++skipped;
                continue;
            }
            if (loaded.Incomplete())
                ++incomplete;
            const ExperimentRecord& record = loaded.experiment.record;
            const std::string rowName =
                name.toStdString() + (loaded.run.empty() ? "" : " " + loaded.run);

            // Memory that runs out while a file's results are worked out
            // skips that file alone; its page is drawn only once they are
            // complete.
            std::optional<ReportContent> content;
            std::vector<GbkText> row;
            try {
                FitResults results;
                content = PrepareReportContent(record, results, arguments->range);
                row = SummaryRow(rowName, record, *content);
            } catch (const std::bad_alloc&) {
                Complain(file, kOutOfMemoryText);
                ++skipped;
                continue;
            }
            writer.AddPage([&](const Rect& page, Surface& surface) {
                RenderPrintedReport(page, surface, record, *content);
            });
            rows.push_back(std::move(row));
        }
    }

    if (writer.pageCount() == 0) {
        std::fprintf(stderr, "没有生成任何报告页\n");
        return kNoneMade;
    }
    if (!writer.Finish()) {
        std::fprintf(stderr, "写文件%s失败！\n", arguments->pdf.toUtf8().constData());
        return kNoneMade;
    }
    const QByteArray& bytes = pdf.data();
    const std::string_view pdfBytes(bytes.constData(), static_cast<size_t>(bytes.size()));
    const std::string summary =
        arguments->summary.isEmpty() ? std::string() : FormatSummaryCsv(rows);
    std::vector<FileToSave> outputs = {
        {ToFileSystemPath(arguments->pdf), [&](const ByteSink& sink) { return sink(pdfBytes); }}};
    if (!arguments->summary.isEmpty())
        outputs.push_back({ToFileSystemPath(arguments->summary),
                           [&](const ByteSink& sink) { return sink(summary); }});
    const SavedFiles saved = SaveFilesWhole(outputs);
    if (saved.failed) {
        const QString& path = *saved.failed == 0 ? arguments->pdf : arguments->summary;
        std::fprintf(stderr, "写文件%s失败！%s\n", path.toUtf8().constData(),
                     SaveFailureText(saved.failure).c_str());
        // The report was already put in place when the summary's rename failed.
        if (saved.replaced > 0)
            std::fprintf(stderr, "%s 已是新的报告,%s 仍是原来的内容\n",
                         arguments->pdf.toUtf8().constData(),
                         arguments->summary.toUtf8().constData());
        return kNoneMade;
    }
    return skipped > 0 || incomplete > 0 ? kSomeSkipped : kAllMade;
}
