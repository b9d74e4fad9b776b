#include "OutputDlg.h"

#include "Preview.h"
#include "ResultListModel.h"
#include "core/files/FileNames.h"
#include "core/files/SafeFileWriter.h"
#include "core/report/ResultList.h"
#include "core/report/TableCells.h"
#include "gui/widgets/ReportListView.h"
#include "platform/DialogUnits.h"
#include "platform/FilePaths.h"
#include "platform/QtConversions.h"
#include "platform/ReportPdfWriter.h"
#include "platform/SaveFolder.h"
#include "platform/Services.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace quendral {
namespace {

// The dialog is wider than its list and overview by the column that holds
// "导出PDF" beside "打印报告".
constexpr int kDialogWidth = 527;
constexpr int kDialogHeight = 380;
constexpr int kEditLeft = 380;
constexpr int kEditWidth = 90;
constexpr int kEditHeight = 12;
// A label sits this far above the top of its edit.
constexpr int kLabelRise = 11;
constexpr int kLabelHeight = 10;

// The fit quality sits between the date and time and the report buttons,
// three lines high: R², then the figure, which wraps where it is too wide.
constexpr int kQualityTop = 301;
constexpr int kQualityHeight = 36;
constexpr int kGroupHeight = 311;
constexpr int kQualityMargin = 1;

constexpr int kFillDelayMs = 100;

const char* const kPdfFilter = "PDF 文件 (*.pdf)";
const char* const kPdfSuffix = "pdf";
const char* const kDocumentName = "printinformation";

} // namespace

OutputDlg::OutputDlg(const ExperimentRecord& record, ResultOutput output, Services& services,
                     QWidget* parent)
    : QDialog(parent), m_record(record), m_output(std::move(output)), m_services(services),
      m_model(new ResultListModel(ResultList::Columns(record), this)), m_list(new QTableView(this)),
      m_progress(new QProgressBar(this)), m_fitMethod(nullptr),
      m_ballSummary(new QPlainTextEdit(this)),
      m_previewButton(new QPushButton(QStringLiteral("预览报告"), this)),
      m_printButton(new QPushButton(QStringLiteral("打印报告"), this)),
      m_pdfButton(new QPushButton(QStringLiteral("导出PDF"), this)),
      m_preview(new Preview(record, m_output.fits, this)), m_fillTimer(this)
{
    setWindowTitle(QStringLiteral("实验结果输出"));
    setFont(QFont(QStringLiteral("宋体"), 9));
    setFixedSize(Dlu(kDialogWidth), Dlu(kDialogHeight));
    BuildControls();
    m_preview->SetFitRange(m_output.range);

    m_fillTimer.setObjectName(QStringLiteral("fillTimer"));
    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(kFillDelayMs);
    connect(&m_fillTimer, &QTimer::timeout, this, &OutputDlg::FillList);
    m_fillTimer.start();
}

OutputDlg::~OutputDlg() = default;

void OutputDlg::Run(const ExperimentRecord& record, FitResults& results, Services& services,
                    QWidget* parent, const std::optional<FitRange>& range)
{
    OutputDlg dialog(record, PrepareResultOutput(record, results, range), services, parent);
    dialog.exec();
}

void OutputDlg::BuildControls()
{
    m_list->setObjectName(QStringLiteral("resultList"));
    m_list->setGeometry(DluRect(6, 6, 362, 368));
    std::vector<int> widths;
    for (const ResultColumn& column : ResultList::Columns(m_record))
        widths.push_back(column.width);
    SetUpReportList(*m_list, m_model, widths);

    m_progress->setObjectName(QStringLiteral("fillProgress"));
    m_progress->setGeometry(DluRect(375, 6, 100, 10));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);

    // The group reaches down over the fit quality below the date and time.
    auto* group = new QGroupBox(QStringLiteral("实验项目概况"), this);
    group->setGeometry(DluRect(375, 27, 100, kGroupHeight));
    group->lower();

    const auto addEdit = [this](const char* name, int top, const QString& label,
                                const QString& text) {
        if (!label.isEmpty()) {
            auto* caption = new QLabel(label, this);
            caption->setGeometry(DluRect(kEditLeft, top - kLabelRise, kEditWidth, kLabelHeight));
        }
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setGeometry(DluRect(kEditLeft, top, kEditWidth, kEditHeight));
        edit->setCursorPosition(0);
        return edit;
    };
    addEdit("experimentName", 49, QStringLiteral("实验项目:"),
            FromUtf8(m_output.texts.experimentName));
    m_fitMethod = addEdit("fitMethod", 77, QStringLiteral("数据拟合方法:"),
                          FromUtf8(FitMethodText(m_record)));
    // What the box shows is the method the list and the report use.
    m_output.texts.fitMethod = m_fitMethod->text().toStdString();

    auto* ballLabel = new QLabel(QStringLiteral("实验球概况"), this);
    ballLabel->setGeometry(DluRect(kEditLeft, 103 - kLabelRise, kEditWidth, kLabelHeight));
    m_ballSummary->setObjectName(QStringLiteral("ballSummary"));
    m_ballSummary->setReadOnly(true);
    m_ballSummary->setGeometry(DluRect(kEditLeft, 103, kEditWidth, 38));

    addEdit("school", 155, QStringLiteral("学校名称:"), FromUtf8(ToUtf8(m_record.school)));
    addEdit("className", 183, QStringLiteral("班级:"), FromUtf8(ToUtf8(m_record.className)));
    addEdit("teacher", 209, QStringLiteral("指导教师:"), FromUtf8(ToUtf8(m_record.teacher)));
    addEdit("students", 237, QStringLiteral("实验同学:"), FromUtf8(ToUtf8(m_record.students)));
    addEdit("testDate", 267, QStringLiteral("实验日期时间:"), FromUtf8(ToUtf8(m_record.testDate)));
    addEdit("testTime", 278, QString(), FromUtf8(ToUtf8(m_record.testTime)));

    auto* qualityLabel = new QLabel(QStringLiteral("拟合质量:"), this);
    qualityLabel->setGeometry(
        DluRect(kEditLeft, kQualityTop - kLabelRise, kEditWidth, kLabelHeight));
    // A long figure breaks after its "±" rather than inside a number.
    QString qualityText = FromUtf8(FitQualityText(m_output.quality));
    if (!m_output.texts.rangeText.empty())
        qualityText += QLatin1Char('\n') + FromUtf8(m_output.texts.rangeText);
    qualityText.replace(QStringLiteral("±"), QStringLiteral("±\u200B"));
    auto* quality = new QPlainTextEdit(qualityText, this);
    quality->setObjectName(QStringLiteral("fitQuality"));
    quality->setReadOnly(true);
    // The fit range's line can go below the box: it scrolls into view.
    quality->setVerticalScrollBarPolicy(m_output.texts.rangeText.empty() ? Qt::ScrollBarAlwaysOff
                                                                         : Qt::ScrollBarAsNeeded);
    quality->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quality->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    quality->document()->setDocumentMargin(kQualityMargin);
    quality->setGeometry(DluRect(kEditLeft, kQualityTop, kEditWidth, kQualityHeight));

    m_previewButton->setObjectName(QStringLiteral("previewButton"));
    m_previewButton->setGeometry(DluRect(373, 339, 40, 13));
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_printButton->setGeometry(DluRect(435, 339, 40, 13));
    m_printButton->setEnabled(false);
    m_pdfButton->setObjectName(QStringLiteral("pdfButton"));
    m_pdfButton->setGeometry(DluRect(481, 339, 40, 13));
    m_pdfButton->setEnabled(false);
    auto* confirm = new QPushButton(QStringLiteral("确定"), this);
    confirm->setObjectName(QStringLiteral("okButton"));
    confirm->setGeometry(DluRect(372, 361, 40, 13));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setGeometry(DluRect(435, 361, 40, 13));
    for (QPushButton* button : {m_previewButton, m_printButton, m_pdfButton, cancel})
        button->setAutoDefault(false);
    confirm->setDefault(true);

    connect(m_previewButton, &QPushButton::clicked, this, &OutputDlg::OnPreview);
    connect(m_printButton, &QPushButton::clicked, this, &OutputDlg::OnPrint);
    connect(m_pdfButton, &QPushButton::clicked, this, &OutputDlg::OnExportPdf);
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void OutputDlg::FillList()
{
    m_fillTimer.stop();
    const int rows = m_model->Fill(
        std::make_unique<ResultList>(m_record, m_output.fits, m_output.texts.fitMethod));
    // A bar whose range is 0..0 would show Qt's busy animation.
    m_progress->setRange(0, rows > 0 ? rows : 1);
    m_progress->setValue(rows);

    const std::string summary = BallSummaryText(m_record);
    m_ballSummary->setPlainText(FromUtf8(summary));
    m_output.texts.ballSummary = ReportBallSummary(summary);
    // An export needs the results, not a preview; printing waits for one.
    m_pdfButton->setEnabled(true);
}

void OutputDlg::done(int result)
{
    m_fillTimer.stop();
    QDialog::done(result);
}

TableCells OutputDlg::BuildTableCells() const
{
    const ResultList* list = m_model->list();
    return list ? TableCells::FromList(*list, m_model->rowCount()) : TableCells();
}

void OutputDlg::OnPreview()
{
    const TableCells cells = BuildTableCells();
    m_preview->SetReport(m_output.texts, &cells);
    m_preview->PlaceWindow();
    m_preview->exec();
    m_preview->ReleaseTable();
    m_printButton->setEnabled(true);
    m_pdfButton->setEnabled(true);
}

void OutputDlg::OnPrint()
{
    const TableCells cells = BuildTableCells();
    // The texts of the last preview; printing is enabled only after one.
    m_preview->SetReport(m_preview->texts(), &cells);
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(kReportPrintResolution);
    printer.setDocName(QString::fromLatin1(kDocumentName));
    if (m_services.RunPrintDialog(this, printer)) {
        printer.setResolution(kReportPrintResolution);
        // A job the printer refuses prints nothing; there is nothing to report.
        m_preview->Print(printer);
    }
    m_preview->ReleaseTable();
}

void OutputDlg::OnExportPdf()
{
    const QString suffix = QString::fromLatin1(kPdfSuffix);
    const QString initialName = QString::fromStdString(ReportFileName(
                                    ToUtf8(m_record.school), ToUtf8(m_record.className),
                                    ToUtf8(m_record.experimentName), ToUtf8(m_record.testDate))) +
                                QLatin1Char('.') + suffix;
    const std::optional<QString> chosen = m_services.GetSaveFileName(
        this, QString::fromUtf8(kPdfFilter), suffix, SaveStartPath(initialName));
    if (!chosen)
        return;
    const QString file =
        QString::fromStdString(WithDefaultExtension(chosen->toStdString(), kPdfSuffix));

    // The page a preview would show now, as it would be printed; the whole
    // document is made in memory and then replaces the file in one step.
    const TableCells cells = BuildTableCells();
    m_preview->SetReport(m_output.texts, &cells);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool made = false;
    {
        ReportPdfWriter writer(pdf, QFileInfo(file).fileName());
        writer.AddPage([this](const Rect& page, Surface& surface) {
            m_preview->RenderPage(page, surface, true);
        });
        made = writer.Finish();
    }
    m_preview->ReleaseTable();

    const QByteArray& bytes = pdf.data();
    if (!made ||
        !SaveFileWhole(ToFileSystemPath(file), std::string_view(bytes.constData(), bytes.size()))) {
        m_services.ShowMessage(this,
                               QStringLiteral("写文件") + QDir::toNativeSeparators(file) +
                                   QStringLiteral("失败！"),
                               QStringLiteral("系统警告"), Services::MessageIcon::Warning);
        return;
    }
    RememberSaveFolder(file);
    m_services.ShowMessage(this,
                           QStringLiteral("报告已成功被保存在") + QDir::toNativeSeparators(file) +
                               QStringLiteral("文件中!"),
                           QStringLiteral("提示"), Services::MessageIcon::Information);
}

} // namespace quendral
