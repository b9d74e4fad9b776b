/*
 * Tests the result output dialog against a services double that answers its dialogs from queues.
 * PrintingServices forwards every call to a RecordingServices except the print dialog, which, when
 * accepted, points the printer at the next queued PDF path. Printing therefore writes real files,
 * which the tests read with poppler tools or, on Windows, by scanning the file's bytes for the
 * title. Each test builds a free-fall record, prepares the fit output, constructs an OutputDlg and
 * drives the overview, the timed list fill, the preview, printing, PDF export, or a comparison
 * with the batch renderer. The call that opens the preview returns only after the preview has
 * closed, so WhenPreviewOpens must be scheduled before that call.
 */
#include "PdfPageCount.h"
#include "RecordingServices.h"
#include "TestRecords.h"

#include "core/charts/RecordingSurface.h"
#include "core/report/PreviewGeometry.h"
#include "core/report/ReportContent.h"
#include "core/report/ResultList.h"
#include "gui/report/OutputDlg.h"
#include "gui/report/Preview.h"
#include "gui/report/ResultListModel.h"
#include "platform/Fonts.h"
#include "platform/ReportPdfWriter.h"
#include "platform/SaveFolder.h"
#include "platform/Services.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <deque>

namespace quendral {

namespace {

/// The services double for printing: answers the print dialog from a queue
/// and, when it accepts, points the printer at a PDF file.
class PrintingServices final : public Services {
public:
    // Every call except the print dialog goes straight to the recorder, so tests script answers
    // and read requests and messages through `recorded`.
    void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                     MessageIcon icon) override
    {
        recorded.ShowMessage(owner, text, caption, icon);
    }
    std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                           const QString& suffix, const QString& name) override
    {
        return recorded.GetSaveFileName(owner, filter, suffix, name);
    }
    std::optional<QString> GetOpenFileName(QWidget* owner, const QStringList& filters,
                                           const QString& startDir) override
    {
        return recorded.GetOpenFileName(owner, filters, startDir);
    }
    std::optional<QColor> PickColour(QWidget* owner, const QColor& initial) override
    {
        return recorded.PickColour(owner, initial);
    }
    // Stores the printer's document name before asking, so a cancelled dialog still leaves a
    // trace. On acceptance the printer writes a PDF to the front queued path, so pdfPaths must
    // hold one path for each accepted dialog; front() of an empty deque is undefined.
    bool RunPrintDialog(QWidget* owner, QPrinter& printer) override
    {
        documentNames.append(printer.docName());
        if (!recorded.RunPrintDialog(owner, printer))
            return false;
        // PDF output lets the print path run with no printer and leaves a file whose pages the
        // tests count.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPaths.front());
        pdfPaths.pop_front();
        return true;
    }
    bool OpenDocument(const QUrl& url) override { return recorded.OpenDocument(url); }

    // Answers and logs every dialog. Tests script it through printAnswers and savePaths and read
    // printDialogs, saveRequests and messages.
    testing::RecordingServices recorded;
    // Output files for accepted print dialogs, used front first.
    std::deque<QString> pdfPaths;
    // The printer's docName at each print dialog, accepted or not.
    QStringList documentNames;
};

// The text of a PDF as a reader extracts it (pdftotext, from poppler-utils).
QString PdfText(const QString& path)
{
    // pdftotext gets '-' as its output so the text arrives on standard output. A failure to start,
    // a 30-second timeout or a non-zero exit gives an empty string, which the content checks then
    // fail on.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

#ifdef Q_OS_WIN
// The document title as the file stores it in its information dictionary:
// poppler's pdfinfo is no Windows program. A title is a literal string of
// UTF-16BE after its byte-order mark, with '(', ')' and '\\' escaped.
QString PdfTitle(const QString& path)
{
    // Finds only the first literal '/Title (' in the raw bytes. A title the file keeps in another
    // form is not found and gives an empty string.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    const QByteArray key("/Title (");
    qsizetype at = bytes.indexOf(key);
    if (at < 0)
        return QString();
    QByteArray raw;
    // A backslash is dropped and the byte after it is kept, so an escaped ')' joins the title
    // without ending it. A backslash as the last byte of the file ends the scan.
    for (at += key.size(); at < bytes.size() && bytes[at] != ')'; ++at) {
        if (bytes[at] == '\\' && ++at == bytes.size())
            break;
        raw += bytes[at];
    }
    // Without the FE FF mark, or with an odd byte count that cannot form whole UTF-16 units, the
    // bytes are read as Latin-1.
    if (!raw.startsWith("\xfe\xff") || raw.size() % 2 != 0)
        return QString::fromLatin1(raw);
    QString title;
    // Skips the two-byte mark and joins each big-endian pair into one unit, e.g. bytes 0x00 0x41
    // give 'A'.
    for (qsizetype i = 2; i < raw.size(); i += 2)
        title += QChar(static_cast<char16_t>(static_cast<uchar>(raw[i]) << 8 |
                                             static_cast<uchar>(raw[i + 1])));
    return title;
}
#else
// The document title a reader shows (pdfinfo, from poppler-utils).
QString PdfTitle(const QString& path)
{
    // '-enc UTF-8' makes pdfinfo print the title as UTF-8, so Chinese names decode correctly. The
    // first line starting with 'Title:' is returned without that six-character label and without
    // padding.
    QProcess process;
    process.start(QStringLiteral("pdfinfo"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Title:")))
            return line.mid(6).trimmed();
    return QString();
}
#endif

// Samples the position 0.05 + 0.3t + 4.9t², an exact parabola, so the fit finds c2 = 4.9 and g = 2
// × 4.9 = 9.8 m/s² with R² of 1. School, class, people, date and time fill the overview and the
// proposed PDF name.
ExperimentRecord FallRecord(int count)
{
    ExperimentRecord record = testing::MakeRecord(
        "自由落体运动实验", count, 0.01, [](double t) { return 0.05 + 0.3 * t + 4.9 * t * t; });
    record.school = GbkText::FromUtf8("临江市第一中学");
    record.className = GbkText::FromUtf8("高一(3)班");
    record.teacher = GbkText::FromUtf8("王老师");
    record.students = GbkText::FromUtf8("李明");
    record.testDate = GbkText::FromUtf8("2024-05-10");
    record.testTime = GbkText::FromUtf8("10:30:15");
    record.ballText = GbkText::FromUtf8("钢球");
    // These values read back in the summary as 20.00mm and 33.00g, so the fields hold hundredths
    // of a unit.
    record.ballDiameter1 = 2000;
    record.ballMass1 = 3300;
    return record;
}

// Runs `check` on the preview once it is open, then closes it.
void WhenPreviewOpens(OutputDlg& dialog, std::function<void(Preview&)> check)
{
    // A zero-delay timer fires inside the event loop that the opening call runs, which is why this
    // must be queued first. `check` is copied into the lambda because this function returns at
    // once. QTRY_VERIFY waits for the preview to become visible. Clicking the close button then
    // lets the opening call return.
    QTimer::singleShot(0, &dialog, [&dialog, check] {
        Preview& preview = dialog.preview();
        QTRY_VERIFY(preview.isVisible());
        check(preview);
        preview.findChild<QPushButton*>(QStringLiteral("previewClose"))->click();
    });
}

} // namespace

class OutputDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test builds a dialog, so every layout and printout uses the
    // substituted fonts.
    void initTestCase() { InstallFontSubstitutes(); }

    // A FitRange given to PrepareResultOutput adds a last quality line with both ends to three
    // decimals, joined by an en dash.
    void fitRangeInTheOverview()
    {
        const ExperimentRecord record = FallRecord(100);
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results, FitRange{0.1, 0.5}),
                         services);
        auto* quality = dialog.findChild<QPlainTextEdit*>(QStringLiteral("fitQuality"));
        QVERIFY(quality->toPlainText().endsWith(QStringLiteral("\n拟合区间: 0.100–0.500 s")));
        QCOMPARE(quality->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // Inspects the dialog straight after construction, without show(). The overview is already
    // filled, but the list has columns and no rows, printing is off and the ball summary is empty,
    // because these wait for the fill.
    void overviewBeforeTheFill()
    {
        const ExperimentRecord record = FallRecord(100);
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("实验结果输出"));
        const auto text = [&](const char* name) {
            return dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("experimentName"), QStringLiteral("自由落体运动实验"));
        QCOMPARE(text("fitMethod"), QStringLiteral("抛物线拟合"));
        QCOMPARE(text("school"), QStringLiteral("临江市第一中学"));
        QCOMPARE(text("className"), QStringLiteral("高一(3)班"));
        QCOMPARE(text("teacher"), QStringLiteral("王老师"));
        QCOMPARE(text("students"), QStringLiteral("李明"));
        QCOMPARE(text("testDate"), QStringLiteral("2024-05-10"));
        QCOMPARE(text("testTime"), QStringLiteral("10:30:15"));
        // The record is an exact parabola: a perfect fit with no spread.
        auto* quality = dialog.findChild<QPlainTextEdit*>(QStringLiteral("fitQuality"));
        // U+200B characters are removed before the comparison, so only the visible text is
        // checked.
        QCOMPARE(quality->toPlainText().remove(QChar(0x200B)),
                 QStringLiteral("R²=1.00000  g=(9.800000±0.000000)m/s²"));
        QVERIFY(quality->isReadOnly());
        // It fits in the overview group, below the date and time and above
        // the report buttons.
        auto* group = dialog.findChild<QGroupBox*>();
        QVERIFY(group->geometry().contains(quality->geometry()));
        QVERIFY(quality->geometry().top() >
                dialog.findChild<QLineEdit*>(QStringLiteral("testTime"))->geometry().bottom());
        QVERIFY(quality->geometry().bottom() <
                dialog.findChild<QPushButton*>(QStringLiteral("previewButton"))->geometry().top());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("printButton"))->isEnabled());
        auto* list = dialog.findChild<QTableView*>(QStringLiteral("resultList"));
        QCOMPARE(list->model()->rowCount(), 0);
        // Free fall shows six columns. The last one, index 5, holds the acceleration and is 110
        // pixels wide.
        QCOMPARE(list->model()->columnCount(), 6);
        QCOMPARE(list->model()->headerData(5, Qt::Horizontal).toString(),
                 QStringLiteral("加速度(米/秒方)"));
        QCOMPARE(list->horizontalHeader()->sectionSize(5), 110);
        QVERIFY(dialog.findChild<QPlainTextEdit*>(QStringLiteral("ballSummary"))
                    ->toPlainText()
                    .isEmpty());
    }

    // Each kind sets the column count and the ball summary in two forms: the dialog's box and the
    // report text. A collision record lists both balls, and ball 2 shows 0.00g because FallRecord
    // sets no second mass.
    void oneShotFillAfterTheDialogShows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("reportSummary");
        QTest::newRow("free fall") << QStringLiteral("自由落体运动实验") << 6
                                   << QStringLiteral("实验球:钢球20.00mm/33.00g")
                                   << QStringLiteral("实验球:钢球20.00mm/33.00g");
        QTest::newRow("collision") << QStringLiteral("动量守恒定律实验") << 5
                                   << QStringLiteral("球1:钢球33.00g        球2:0.00g")
                                   << QStringLiteral("球1:钢球33.00g,球2:0.00g");
    }
    // The fill starts by itself after show(). The list is still empty right after it, and
    // QTRY_COMPARE processes events until all 120 rows have appeared.
    void oneShotFillAfterTheDialogShows()
    {
        QFETCH(QString, kind);
        QFETCH(int, columns);
        QFETCH(QString, summary);
        QFETCH(QString, reportSummary);
        ExperimentRecord record = FallRecord(120);
        record.experimentName = GbkText::FromUtf8(kind.toStdString());
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.show();
        auto* list = dialog.findChild<QTableView*>(QStringLiteral("resultList"));
        QCOMPARE(list->model()->rowCount(), 0);
        QTRY_COMPARE(list->model()->rowCount(), 120);
        QCOMPARE(list->model()->columnCount(), columns);

        // Cells are compared with a ResultList built from the same record and results, at the
        // first, a middle and the last row. The first column numbers rows from 1, so row 119 reads
        // 120.
        const ResultList expected(record, results, dialog.texts().fitMethod);
        for (const int row : {0, 57, 119}) {
            for (int column = 0; column < columns; ++column)
                QCOMPARE(list->model()->index(row, column).data().toString(),
                         QString::fromStdString(expected.Text(row, column)));
        }
        QCOMPARE(list->model()->index(119, 0).data().toString(), QStringLiteral("120"));
        // The progress range is the row count, and the bar ends full.
        auto* progress = dialog.findChild<QProgressBar*>(QStringLiteral("fillProgress"));
        QCOMPARE(progress->maximum(), 120);
        QCOMPARE(progress->value(), 120);
        QCOMPARE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("ballSummary"))->toPlainText(),
                 summary);
        // The report text joins the two balls with a comma, where the box separates them with
        // spaces.
        QCOMPARE(QString::fromStdString(dialog.texts().ballSummary), reportSummary);
    }

    // Rejecting the dialog right after show() must stop the fill before any row arrives.
    void closingBeforeTheFillLeavesTheListEmpty()
    {
        const ExperimentRecord record = FallRecord(50);
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.show();
        dialog.reject();
        // Once the fill timer is no longer pending, the list can never fill.
        auto* fillTimer = dialog.findChild<QTimer*>(QStringLiteral("fillTimer"));
        QVERIFY(fillTimer);
        // QTRY_VERIFY keeps processing events until the timer stops, so any fill step still queued
        // gets its chance to run before the rows are counted.
        QTRY_VERIFY(!fillTimer->isActive());
        QCOMPARE(dialog.findChild<QTableView*>(QStringLiteral("resultList"))->model()->rowCount(),
                 0);
    }

    // A default record has no samples. FillList makes no rows but still sets the energy
    // experiment's headers, and the progress bar stays at 0.
    void emptyRecordHasColumnsAndNoRows()
    {
        ExperimentRecord record;
        record.experimentName = GbkText::FromUtf8("能量守恒定律实验");
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        auto* list = dialog.findChild<QTableView*>(QStringLiteral("resultList"));
        QCOMPARE(list->model()->rowCount(), 0);
        QCOMPARE(list->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("动能(焦耳)"));
        QCOMPARE(dialog.findChild<QProgressBar*>(QStringLiteral("fillProgress"))->value(), 0);
    }

    // Opens the preview over a filled 300-row list and samples its rendered window. Opening a
    // preview enables printing but never asks for a print dialog.
    void previewShowsThePageAndEnablesPrinting()
    {
        const ExperimentRecord record = FallRecord(300);
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        bool drawn = false;
        WhenPreviewOpens(dialog, [&](Preview& preview) {
            QCOMPARE(preview.windowTitle(), QStringLiteral("打印预览"));
            const QImage page = preview.grab().toImage();
            // The page is laid out for this window: blue title, black table,
            // magenta values on white. The values are small antialiased text,
            // so their pixels are magenta blended with the white.
            const auto magentaInk = [](QRgb pixel) {
                // Red and blue must each exceed green by more than 80 and differ from each other
                // by less than 40. Pure magenta (255, 0, 255) passes, and so does a half blend
                // with white (255, 128, 255): 255 > 128 + 80.
                return qRed(pixel) > qGreen(pixel) + 80 && qBlue(pixel) > qGreen(pixel) + 80 &&
                       std::abs(qRed(pixel) - qBlue(pixel)) < 40;
            };
            int blue = 0, magenta = 0, white = 0;
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    const QRgb pixel = page.pixel(x, y);
                    blue += pixel == qRgb(0, 0, 255);
                    magenta += magentaInk(pixel);
                    white += pixel == qRgb(255, 255, 255);
                }
            }
            // Blue counts only exact pixels, and white must cover more than half the window.
            QVERIFY(blue > 0);
            QVERIFY(magenta > 0);
            QVERIFY(white > page.width() * page.height() / 2);
            QCOMPARE(QString::fromStdString(preview.texts().ballSummary),
                     QStringLiteral("实验球:钢球20.00mm/33.00g"));
            drawn = true;
        });
        dialog.findChild<QPushButton*>(QStringLiteral("previewButton"))->click();
        // `drawn` is set inside the check, so this shows that the click returned only after the
        // preview had opened and closed.
        QVERIFY(drawn);
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("printButton"))->isEnabled());
        QCOMPARE(services.recorded.printDialogs, 0);
    }

    void previewKeepsItsOuterSizeEveryTime_data()
    {
        // What the window system adds around the client area.
        QTest::addColumn<QSize>("frame");
        QTest::newRow("no frame") << QSize(0, 0);
        QTest::newRow("framed") << QSize(2, 25);
    }
    // Opens the preview twice, each time telling it the frame size. Its client area plus that
    // frame must equal the outer window from PreviewPlacement. With a 2 × 25 frame, for example,
    // the client is 2 pixels narrower and 25 pixels shorter than the placed window. The second
    // opening must give exactly the first opening's geometry.
    void previewKeepsItsOuterSizeEveryTime()
    {
        QFETCH(QSize, frame);
        const ExperimentRecord record = FallRecord(30);
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        QList<QRect> clients;
        for (int opening = 0; opening < 2; ++opening) {
            WhenPreviewOpens(dialog, [&](Preview& preview) {
                preview.FitFrame(frame);
                clients.append(preview.geometry());
            });
            dialog.OnPreview();
        }
        // Uses the screen the preview is on, because PreviewPlacement sizes the window from that
        // screen's width and height.
        const QRect screen = dialog.preview().screen()->geometry();
        const PreviewGeometry placement = PreviewPlacement(screen.width(), screen.height());
        const QSize outer(placement.window.width(), placement.window.height());
        QCOMPARE(clients.size(), 2);
        QCOMPARE(clients[0].size() + frame, outer);
        QCOMPARE(clients[1], clients[0]);
        // The close button's geometry must equal the placement's button rectangle.
        QCOMPARE(
            dialog.preview().findChild<QPushButton*>(QStringLiteral("previewClose"))->geometry(),
            QRect(placement.button.left, placement.button.top, placement.button.width(),
                  placement.button.height()));
    }

    // The dialog answers false, so the queued path is never given to the printer, and no file may
    // appear there.
    void cancelledPrintDialogPrintsNothing()
    {
        const ExperimentRecord record = FallRecord(80);
        FitResults results;
        PrintingServices services;
        QTemporaryDir dir;
        services.recorded.printAnswers = {false};
        services.pdfPaths = {dir.filePath(QStringLiteral("never.pdf"))};
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        dialog.OnPrint();
        QCOMPARE(services.recorded.printDialogs, 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("never.pdf"))));
    }

    // Two prints after one preview. Each accepts its dialog and writes its own one-page PDF, and
    // both printers carry the document name 'printinformation'.
    void confirmedPrintWritesOnePageEachTime()
    {
        const ExperimentRecord record = FallRecord(400);
        FitResults results;
        PrintingServices services;
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("report1.pdf"));
        const QString second = dir.filePath(QStringLiteral("report2.pdf"));
        services.recorded.printAnswers = {true, true};
        services.pdfPaths = {first, second};
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        WhenPreviewOpens(dialog, [](Preview&) {});
        dialog.OnPreview();
        auto* print = dialog.findChild<QPushButton*>(QStringLiteral("printButton"));
        print->click();
        print->click();
        QCOMPARE(services.recorded.printDialogs, 2);
        QCOMPARE(services.documentNames, (QStringList{QStringLiteral("printinformation"),
                                                      QStringLiteral("printinformation")}));
        QCOMPARE(testing::PdfPageCount(first), 1);
        QCOMPARE(testing::PdfPageCount(second), 1);
        QVERIFY(QFileInfo(first).size() > 10000);
        // Setting QUENDRAL_KEEP_REPORT_PDF to a path keeps a copy of the first report for a person
        // to inspect. QTemporaryDir removes its folder when the test ends.
        if (qEnvironmentVariableIsSet("QUENDRAL_KEEP_REPORT_PDF"))
            QFile::copy(first, qEnvironmentVariable("QUENDRAL_KEEP_REPORT_PDF"));
    }

    // The PDF is the printed page, saved through the save dialog of the
    // services as soon as the results are there (no preview needed): a name
    // made from the record, the extension added when typed without, the file
    // name as the document's title, text that reads back as the record's
    // characters, and a message saying where it went.
    void exportPdfSavesThePrintedPage()
    {
        const ExperimentRecord record = FallRecord(300);
        FitResults results;
        PrintingServices services;
        QTemporaryDir dir;
        // The scripted answer has no extension, so the saved file must gain '.pdf'.
        services.recorded.savePaths = {dir.filePath(QStringLiteral("报告"))};
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        auto* pdf = dialog.findChild<QPushButton*>(QStringLiteral("pdfButton"));
        auto* print = dialog.findChild<QPushButton*>(QStringLiteral("printButton"));
        QCOMPARE(pdf->text(), QStringLiteral("导出PDF"));
        // Export is off until FillList, then on, while printing stays off until a preview.
        QVERIFY(!pdf->isEnabled());
        dialog.FillList();
        QVERIFY(pdf->isEnabled());
        QVERIFY(!print->isEnabled());
        // The proposed name joins school, class, experiment and date with underscores, and
        // SaveStartPath places it. The logged request is filter, suffix and that start path,
        // joined by '|'.
        const QString start = SaveStartPath(
            QStringLiteral("临江市第一中学_高一(3)班_自由落体运动实验_2024-05-10.pdf"));
        pdf->click();

        QCOMPARE(services.recorded.saveRequests,
                 QStringList{QStringLiteral("PDF 文件 (*.pdf)|pdf|") + start});
        const QString saved = dir.filePath(QStringLiteral("报告.pdf"));
        QCOMPARE(services.recorded.messages.size(), std::size_t{1});
        QCOMPARE(services.recorded.messages[0].text, QStringLiteral("报告已成功被保存在") +
                                                         QDir::toNativeSeparators(saved) +
                                                         QStringLiteral("文件中!"));
        QCOMPARE(services.recorded.messages[0].caption, QStringLiteral("提示"));
        QCOMPARE(services.recorded.messages[0].icon, Services::MessageIcon::Information);
        // The folder holds only the final PDF, so no working file was left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("报告.pdf")});
        QCOMPARE(testing::PdfPageCount(saved), 1);
        QCOMPARE(PdfTitle(saved), QStringLiteral("报告.pdf"));
        // The next save starts in this folder.
        QCOMPARE(SaveFolder(), QFileInfo(saved).absolutePath());
#ifdef Q_OS_WIN
        // On Windows the test ends here, after every check that needs no external program.
        QSKIP("Reading the text back needs poppler's pdftotext, which a Windows program "
              "cannot start");
#endif
        // Every character as the record has it: no Kangxi radical (U+2F00 一
        // for U+4E00 一) from a font that draws both with one glyph.
        const QString text = PdfText(saved);
        QVERIFY2(text.contains(QStringLiteral("临江市第一中学动力学物理实验报告")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("实验项目：自由落体运动实验")));
        QVERIFY(text.contains(QStringLiteral("王老师")));
        // U+2E80 to U+2FDF covers the CJK radical blocks, so any character in that range fails the
        // check.
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 0x2E80 || c.unicode() > 0x2FDF, qPrintable(text));
    }

    // With an empty savePaths queue the save dialog cancels: one request is logged and no message
    // is shown.
    void exportPdfCancelledWritesNothing()
    {
        const ExperimentRecord record = FallRecord(50);
        FitResults results;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        dialog.OnExportPdf();
        QCOMPARE(services.recorded.saveRequests.size(), 1);
        QVERIFY(services.recorded.messages.empty());
    }

    // A file that cannot be written is reported as the CSV export reports
    // it, and no temporary file is left behind.
    void exportPdfFailureIsReportedAndLeavesNothing()
    {
        // Two targets that cannot be written: a path under a folder that does not exist, and a
        // name already taken by a folder.
        const ExperimentRecord record = FallRecord(50);
        FitResults results;
        PrintingServices services;
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("无此目录/报告.pdf"));
        const QString folder = dir.filePath(QStringLiteral("目录.pdf"));
        QVERIFY(QDir().mkdir(folder));
        services.recorded.savePaths = {missing, folder};
        OutputDlg dialog(record, PrepareResultOutput(record, results), services);
        dialog.FillList();
        dialog.OnExportPdf();
        dialog.OnExportPdf();

        QCOMPARE(services.recorded.messages.size(), std::size_t{2});
        for (const auto& [message, path] : {std::pair{services.recorded.messages[0], missing},
                                            std::pair{services.recorded.messages[1], folder}}) {
            QCOMPARE(message.text, QStringLiteral("写文件") + QDir::toNativeSeparators(path) +
                                       QStringLiteral("失败！"));
            QCOMPARE(message.caption, QStringLiteral("系统警告"));
            QCOMPARE(message.icon, Services::MessageIcon::Warning);
        }
        // Hidden entries are listed too, so a leftover file of any name would show. Only the
        // folder made above remains, and it must stay empty.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("目录.pdf")});
        QVERIFY(QDir(folder).isEmpty());
    }

    // The batch command draws a record's page with the core's report content;
    // the dialog's print path draws it from its filled list and the texts of
    // its preview. Both must make the same drawing calls.
    void batchPageDrawsAsThePrintPath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("free fall") << QStringLiteral("自由落体运动实验");
        QTest::newRow("collision") << QStringLiteral("动量守恒定律实验");
        QTest::newRow("energy") << QStringLiteral("能量守恒定律实验");
        QTest::newRow("newton") << QStringLiteral("牛顿第二定律实验");
    }
    void batchPageDrawsAsThePrintPath()
    {
        QFETCH(QString, kind);
        // The second ball's text and mass, the rail angle and the span are set, so the comparison
        // covers them wherever a kind draws them.
        ExperimentRecord record = FallRecord(240);
        record.experimentName = GbkText::FromUtf8(kind.toStdString());
        record.ballText = GbkText::FromUtf8("钢球#木球");
        record.ballMass2 = 2500;
        record.railAngle = 0.2;
        record.dispSpan = 1.0;
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(10, 10, 10, 10));
        // A4 with 10 mm margins at kReportPrintResolution gives the one page rectangle both
        // renderings use.
        const Rect page = PrintedPageRect(a4, kReportPrintResolution);

        FitResults dialogFits;
        PrintingServices services;
        OutputDlg dialog(record, PrepareResultOutput(record, dialogFits), services);
        dialog.FillList();
        WhenPreviewOpens(dialog, [](Preview&) {});
        dialog.OnPreview();
        // The table comes from the dialog's own filled list model, because the print path draws
        // from that list.
        auto* model = qobject_cast<ResultListModel*>(
            dialog.findChild<QTableView*>(QStringLiteral("resultList"))->model());
        QVERIFY(model && model->list());
        const TableCells cells = TableCells::FromList(*model->list(), model->rowCount());
        dialog.preview().SetReport(dialog.preview().texts(), &cells);
        RecordingSurface printed;
        printed.SetPixelsPerInch(kReportPrintResolution);
        dialog.preview().RenderPage(page, printed, true);
        // ReleaseTable runs after rendering, while `cells`, which SetReport was given by pointer,
        // is still alive.
        dialog.preview().ReleaseTable();

        FitResults batchFits;
        RecordingSurface batch;
        batch.SetPixelsPerInch(kReportPrintResolution);
        RenderPrintedReport(page, batch, record, PrepareReportContent(record, batchFits));

        // More than 100 calls show that a real page was drawn. Each pair of calls must then match
        // in kind, points, rectangle, pen, colour, fill, text and font, and a failure reports the
        // index and both texts.
        QVERIFY(printed.ops().size() > 100);
        QCOMPARE(batch.ops().size(), printed.ops().size());
        for (std::size_t i = 0; i < printed.ops().size(); ++i) {
            const RecordedOp& a = printed.ops()[i];
            const RecordedOp& b = batch.ops()[i];
            QVERIFY2(a.kind == b.kind && a.points == b.points && a.rect == b.rect &&
                         a.pen == b.pen && a.colour == b.colour && a.filled == b.filled &&
                         a.text == b.text && a.font == b.font,
                     qPrintable(
                         QStringLiteral("call %1: %2 / %3")
                             .arg(i)
                             .arg(QString::fromStdString(a.text), QString::fromStdString(b.text))));
        }
    }

    // Whatever page range the printer already has, the report's print dialog must offer all pages
    // only.
    void printDialogOffersAllPagesOnly()
    {
        QPrinter printer;
        // A range chosen for some earlier job is not carried into the report's.
        printer.setPrintRange(QPrinter::PageRange);
        QAbstractPrintDialog::PrintDialogOptions options;
        QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::PageRange;
#ifdef Q_OS_WIN
        // Here exec() runs the system's own print dialog, no Qt widget a test
        // can reach (and none at all on a machine without a printer): the
        // dialog is checked as RunPrintDialog sets it up before it runs.
        QPrintDialog dialog(&printer);
        OfferAllPagesOnly(dialog, printer);
        options = dialog.options();
        range = dialog.printRange();
#else
        // Elsewhere QtServices shows Qt's own dialog. A zero-delay timer finds it as the active
        // modal widget, reads its options and range, and rejects it, so RunPrintDialog returns
        // false.
        QtServices services;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            options = dialog->options();
            range = dialog->printRange();
            seen = true;
            dialog->reject();
        });
        QVERIFY(!services.RunPrintDialog(nullptr, printer));
        QVERIFY(seen);
#endif
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
        QCOMPARE(range, QAbstractPrintDialog::AllPages);
    }

    // Run prepares the fits itself. The results start with parabola values of 9 and must come back
    // with c2 at 4.9, from the record's 4.9t² term.
    void runFitsAgainOnEveryOpening()
    {
        const ExperimentRecord record = FallRecord(60);
        FitResults results;
        results.parabola = ParabolaFit{9, 9, 9, false};
        PrintingServices services;
        // Run shows the dialog modally, so a zero-delay timer closes it once it becomes the active
        // modal widget, which lets Run return.
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            QApplication::activeModalWidget()->close();
        });
        OutputDlg::Run(record, results, services, nullptr);
        QVERIFY(std::abs(results.parabola.c2 - 4.9) < 1e-6);
    }
};

} // namespace quendral

QTEST_MAIN(quendral::OutputDlgTest)
#include "OutputDlgTest.moc"
