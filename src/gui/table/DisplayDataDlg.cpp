#include "DisplayDataDlg.h"

#include "RawDataModel.h"
#include "core/data/ExperimentKind.h"
#include "core/files/FileNames.h"
#include "core/files/SafeFileWriter.h"
#include "core/table/RawDataExport.h"
#include "core/table/RawDataText.h"
#include "gui/widgets/ReportListView.h"
#include "platform/FilePaths.h"
#include "platform/SaveFolder.h"
#include "platform/Services.h"
#include "platform/WindowFrame.h"

#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <filesystem>
#include <string>

namespace quendral {
namespace {

// Window width: 150 for the right-hand column, 100 per data column, 15 for the frame.
constexpr int kTwoBallWidth = 565;
constexpr int kOneBallWidth = 465;
// The window takes 8/10 of the screen's height.
constexpr int kHeightNumerator = 8;
constexpr int kHeightDenominator = 10;

constexpr int kFillDelayMs = 100;

const char* const kCsvFilter = "FILE(*.csv)";
const char* const kCsvSuffix = "csv";

// Rectangles as (left, top, right, bottom), the way the layout is given.
QRect Span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

DisplayDataDlg::DisplayDataDlg(RecordHeader header, const ExperimentRecord& samples,
                               Services& services, QWidget* parent)
    : QDialog(parent), m_header(std::move(header)), m_samples(samples), m_services(services),
      m_twoBalls(IsMomentum(m_header)), m_model(new RawDataModel(samples, m_twoBalls, this)),
      m_list(new QTableView(this)), m_progress(new QProgressBar(this)),
      m_description(new QPlainTextEdit(this)),
      m_saveButton(new QPushButton(QStringLiteral("保存为EXCEL文件"), this)),
      m_closeButton(new QPushButton(QStringLiteral("退出"), this))
{
    setWindowTitle(QStringLiteral("原始测量数据显示框"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setFont(QFont(QStringLiteral("宋体"), 9));

    m_list->setObjectName(QStringLiteral("sampleList"));
    m_progress->setObjectName(QStringLiteral("fillProgress"));
    m_description->setObjectName(QStringLiteral("description"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    std::vector<int> widths;
    for (const RawDataColumn& column : RawDataColumns(m_twoBalls))
        widths.push_back(column.width);
    SetUpReportList(*m_list, m_model, widths);

    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);

    m_description->setReadOnly(true);
    // The text keeps Windows line breaks; the box shows them as plain breaks.
    m_description->setPlainText(QString::fromStdString(DescriptionText(m_header))
                                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    connect(m_saveButton, &QPushButton::clicked, this, &DisplayDataDlg::Save);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    m_saveButton->setAutoDefault(false);
    m_closeButton->setAutoDefault(false);

    // A frame seen on an earlier window is the best guess until this one's is known.
    FitFrame(LastKnownFrame());

    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(kFillDelayMs);
    connect(&m_fillTimer, &QTimer::timeout, this, &DisplayDataDlg::FillTable);
    m_fillTimer.start();
}

DisplayDataDlg::~DisplayDataDlg() = default;

void DisplayDataDlg::Run(const ExperimentRecord& record, Services& services, QWidget* parent)
{
    DisplayDataDlg dialog(RecordHeader(record), record, services, parent);
    dialog.exec();
}

void DisplayDataDlg::FitFrame(QSize frame)
{
    // The sizes are those of the outer window, frame included.
    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int width = m_twoBalls ? kTwoBallWidth : kOneBallWidth;
    const int height = area.height() * kHeightNumerator / kHeightDenominator;
    resize(width - frame.width(), height - frame.height());
    move(area.center() - QPoint(width / 2, height / 2));

    // Placed here only: resizing the window later leaves the controls where they are.
    const int right = width - frame.width();
    const int bottom = height - frame.height();
    m_list->setGeometry(Span(5, 5, right - 160, bottom - 5));
    m_closeButton->setGeometry(Span(right - 155, bottom - 25, right - 5, bottom - 5));
    m_saveButton->setGeometry(Span(right - 155, bottom - 55, right - 5, bottom - 35));
    m_progress->setGeometry(Span(right - 155, 5, right - 5, 23));
    m_description->setGeometry(Span(right - 155, 53, right - 5, 353));
}

void DisplayDataDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_frameFitted)
        return;
    m_frameFitted = true;
    WhenFramed(this, [this](QSize frame) { FitFrame(frame); });
}

void DisplayDataDlg::FillTable()
{
    const int rows = m_model->Fill();
    // A bar whose range is 0..0 would show Qt's busy animation.
    m_progress->setRange(0, rows > 0 ? rows : 1);
    m_progress->setValue(rows);
}

void DisplayDataDlg::Save()
{
    const QString suffix = QString::fromLatin1(kCsvSuffix);
    const QString initialName = QString::fromStdString(RecordFileName(
                                    ToUtf8(m_header.experimentName), ToUtf8(m_header.testDate))) +
                                QLatin1Char('.') + suffix;
    const std::optional<QString> chosen = m_services.GetSaveFileName(
        this, QString::fromLatin1(kCsvFilter), suffix, SaveStartPath(initialName));
    if (!chosen)
        return;
    const QString file =
        QString::fromStdString(WithDefaultExtension(chosen->toStdString(), kCsvSuffix));
    const QString path = QDir::toNativeSeparators(file);
    const GbkText pathText = GbkText::FromUtf8(path.toStdString());
    const auto exportBytes = [&](const ByteSink& sink) {
        return WriteRawDataFile(m_header, m_samples, pathText, sink);
    };
    if (!SaveFileWhole(ToFileSystemPath(file), exportBytes)) {
        m_services.ShowMessage(this, QStringLiteral("写文件") + path + QStringLiteral("失败！"),
                               QStringLiteral("系统警告"), Services::MessageIcon::Warning);
        return;
    }
    RememberSaveFolder(file);
    m_services.ShowMessage(this,
                           QStringLiteral("数据已成功被保存在") + path + QStringLiteral("文件中!"),
                           QStringLiteral("提示"), Services::MessageIcon::Information);
}

} // namespace quendral
