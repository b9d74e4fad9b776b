#include "ImportOptionsDlg.h"

#include "platform/QtConversions.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quendral {
namespace {

// A data file keeps masses and lengths in hundredths of a gram and of a
// millimetre; the rail angle is shown to a hundredth of a degree as well.
constexpr int kDecimals = 2;
// The steepest angle with two decimals that still lies inside the open range.
const double kSteepestAngle = kImportAngleLimit - std::pow(10.0, -kDecimals);
// A detail is one line of the report.
constexpr int kLongestDetail = 100;
// Tall enough for the preview's rows without a scroll bar on most tables.
constexpr int kPreviewHeight = 240;
// The widest a preview column grows for its name, in digits.
constexpr int kWidestColumn = 32;

// What each column box chooses, and how a chosen column is marked in the preview.
const char* const kColumnLabels[] = {"时间列:", "位移列:", "球2位移列:"};
const char* const kColumnMarks[] = {"时间", "位移", "球2位移"};

QDoubleSpinBox* NewSpinBox(double minimum, double maximum, std::optional<double> value,
                           QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(kDecimals);
    box->setRange(minimum, maximum);
    box->setValue(value.value_or(0.0));
    box->setAlignment(Qt::AlignRight);
    return box;
}

QDoubleSpinBox* NewParameterBox(std::optional<double> value, QWidget* parent)
{
    return NewSpinBox(0.0, kLargestImportParameter, value, parent);
}

// "3 “Time (s)”", or "第 3 列" where the table has no header cell for it.
QString ColumnName(const TablePreview& table, std::size_t column)
{
    if (column < table.header.size() && !table.header[column].empty())
        return QStringLiteral("%1 “%2”").arg(column + 1).arg(FromUtf8(table.header[column]));
    return QStringLiteral("第 %1 列").arg(column + 1);
}

std::size_t ShownColumns(const TablePreview& table)
{
    std::size_t columns = table.columns;
    for (const auto& row : table.rows)
        columns = std::max(columns, row.size());
    return columns;
}

QTableWidget* NewPreview(const TablePreview& table, QWidget* parent)
{
    const std::size_t columns = ShownColumns(table);
    auto* view =
        new QTableWidget(static_cast<int>(table.rows.size()), static_cast<int>(columns), parent);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->verticalHeader()->setVisible(false);
    view->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.rows[r].size(); ++c)
            view->setItem(static_cast<int>(r), static_cast<int>(c),
                          new QTableWidgetItem(FromUtf8(table.rows[r][c])));
    view->setMinimumHeight(kPreviewHeight);
    return view;
}

} // namespace

ImportOptionsDlg::ImportOptionsDlg(const QString& fileName, const TablePreview& preview,
                                   const ImportOptions& initial, QWidget* parent)
    : QDialog(parent), m_table(preview), m_kind(new QComboBox(this)),
      m_mass1(NewParameterBox(initial.massGrams1, this)),
      m_diameter1(NewParameterBox(initial.diameterMm1, this)),
      m_mass2(NewParameterBox(initial.massGrams2, this)),
      m_diameter2(NewParameterBox(initial.diameterMm2, this)),
      m_length(NewParameterBox(initial.lengthMm, this)),
      m_angle(NewSpinBox(-kSteepestAngle, kSteepestAngle, initial.angleDegrees, this))
{
    setWindowTitle(QStringLiteral("导入数据表"));
    setFont(QFont(QStringLiteral("宋体"), 9));

    for (ExperimentKind kind : kAllExperimentKinds)
        m_kind->addItem(FromUtf8(KindNameUtf8(kind)));
    const auto initialKind = std::ranges::find(
        kAllExperimentKinds, initial.kind.value_or(ExperimentKind::OtherExperiment));
    m_kind->setCurrentIndex(static_cast<int>(initialKind - kAllExperimentKinds.begin()));

    auto* intro = new QLabel(
        QStringLiteral("“%1”的开头如下。请选择时间列和位移列,再选择实验项目并填写实验参数:")
            .arg(fileName),
        this);
    intro->setTextFormat(Qt::PlainText);
    m_preview = NewPreview(m_table, this);

    auto* columnGroup = new QGroupBox(QStringLiteral("数据列"), this);
    m_columnForm = new QFormLayout(columnGroup);
    // A table of several runs side by side: one is imported, the user says which.
    if (!m_table.runs.empty()) {
        m_run = new QComboBox(columnGroup);
        for (std::size_t k = 0; k < m_table.runs.size(); ++k)
            m_run->addItem(QStringLiteral("%1 “%2”").arg(k + 1).arg(FromUtf8(m_table.runs[k])));
        if (initial.run >= 1 && initial.run <= m_table.runs.size())
            m_run->setCurrentIndex(static_cast<int>(initial.run - 1));
        m_columnForm->addRow(QStringLiteral("运行:"), m_run);
        connect(m_run, &QComboBox::currentIndexChanged, this, [this] {
            // Another run has columns of its own.
            m_columnsChosen = false;
            PresetColumns();
        });
    }
    for (std::size_t k = 0; k < m_columns.size(); ++k) {
        auto* box = m_columns[k] = new QComboBox(columnGroup);
        box->addItem(QStringLiteral("(请选择)"), -1);
        for (std::size_t column = 0; column < m_table.columns; ++column)
            box->addItem(ColumnName(m_table, column), static_cast<int>(column));
        m_columnForm->addRow(QString::fromUtf8(kColumnLabels[k]), box);
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_presetting) {
                m_columnsChosen = true;
                // The user's own choice needs no reason.
                m_why->hide();
            }
            CheckColumns();
        });
    }
    m_why = new QLabel(columnGroup);
    m_why->setTextFormat(Qt::PlainText);
    m_why->setWordWrap(true);
    m_why->hide();
    m_columnForm->addRow(m_why);

    auto* kindGroup = new QGroupBox(QStringLiteral("实验"), this);
    auto* form = m_form = new QFormLayout(kindGroup);
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("实验项目:"), m_kind);
    form->addRow(QStringLiteral("球1质量(克):"), m_mass1);
    form->addRow(QStringLiteral("球1直径(毫米):"), m_diameter1);
    form->addRow(QStringLiteral("球2质量(克):"), m_mass2);
    form->addRow(QStringLiteral("球2直径(毫米):"), m_diameter2);
    form->addRow(QStringLiteral("摆线长(毫米):"), m_length);
    form->addRow(QStringLiteral("导轨倾角(度):"), m_angle);

    auto* detailGroup = new QGroupBox(QStringLiteral("报告信息(可不填)"), this);
    auto* detailForm = new QFormLayout(detailGroup);
    for (std::size_t k = 0; k < m_details.size(); ++k) {
        const ReportDetailItem& item = kReportDetailItems[k];
        auto* edit = m_details[k] =
            new QLineEdit(FromUtf8(initial.details.*item.detail), detailGroup);
        edit->setMaxLength(kLongestDetail);
        detailForm->addRow(QString::fromUtf8(HeaderTextName(item.text)) + QLatin1Char(':'), edit);
    }
    // The date is filled in, as the report prints it: a table imported today
    // was measured today unless the user says otherwise.
    if (dateEdit()->text().isEmpty())
        dateEdit()->setText(QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")));

    m_problem = new QLabel(this);
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    QPalette warning = m_problem->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    m_problem->setPalette(warning);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(columnGroup, 0, Qt::AlignTop);
    groups->addWidget(kindGroup, 0, Qt::AlignTop);
    groups->addWidget(detailGroup, 0, Qt::AlignTop);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_problem, 1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_preview, 1);
    layout->addLayout(groups);
    layout->addLayout(bottom);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &ImportOptionsDlg::OnKindChanged);
    EnableForKind();
    PresetColumns();
}

ImportOptions ImportOptionsDlg::Options() const
{
    ImportOptions options;
    options.kind = SelectedKind();
    options.massGrams1 = m_mass1->value();
    options.diameterMm1 = m_diameter1->value();
    options.massGrams2 = m_mass2->value();
    options.diameterMm2 = m_diameter2->value();
    options.lengthMm = m_length->value();
    options.angleDegrees = m_angle->value();
    options.run = Run();
    std::string* const columns[] = {&options.timeColumn, &options.positionColumn,
                                    &options.position2Column};
    for (std::size_t k = 0; k < m_columns.size(); ++k) {
        const int column = ChosenColumn(m_columns[k]);
        if (column >= 0 && (k < 2 || TwoBalls()))
            *columns[k] = std::to_string(column + 1);
    }
    for (std::size_t k = 0; k < m_details.size(); ++k)
        options.details.*kReportDetailItems[k].detail =
            m_details[k]->text().trimmed().toStdString();
    return options;
}

QString ImportOptionsDlg::columnProblem() const
{
    return m_problem->text();
}

ExperimentKind ImportOptionsDlg::SelectedKind() const
{
    return kAllExperimentKinds[static_cast<size_t>(m_kind->currentIndex())];
}

std::size_t ImportOptionsDlg::Run() const
{
    return m_run ? static_cast<std::size_t>(m_run->currentIndex() + 1) : 0;
}

bool ImportOptionsDlg::TwoBalls() const
{
    return ParametersUsedBy(SelectedKind()).secondBall;
}

int ImportOptionsDlg::ChosenColumn(const QComboBox* box)
{
    return box->currentData().toInt();
}

void ImportOptionsDlg::OnKindChanged()
{
    EnableForKind();
    if (m_columnsChosen)
        CheckColumns();
    else
        PresetColumns();
}

void ImportOptionsDlg::EnableForKind()
{
    const KindParameters used = ParametersUsedBy(SelectedKind());
    const auto enable = [](QFormLayout* form, QWidget* field, bool enabled) {
        field->setEnabled(enabled);
        if (QWidget* label = form->labelForField(field))
            label->setEnabled(enabled);
    };
    enable(m_form, m_mass2, used.secondBall);
    enable(m_form, m_diameter2, used.secondBall);
    enable(m_form, m_length, used.pendulumLength);
    enable(m_form, m_angle, used.railAngle);
    enable(m_columnForm, position2Box(), used.secondBall);
}

ColumnRequest ImportOptionsDlg::Request() const
{
    ColumnRequest request;
    request.twoBalls = TwoBalls();
    request.freeFall = SelectedKind() == ExperimentKind::FreeFall;
    return request;
}

void ImportOptionsDlg::PresetColumns()
{
    // Each column the header decides is set, whether or not the others are.
    const DecidedColumns decided = DecideColumns(m_table, Request(), Run());
    const auto position = [&decided](std::size_t k) {
        return k < decided.positions.size() ? static_cast<int>(decided.positions[k]) : -1;
    };
    const int columns[] = {decided.time ? static_cast<int>(*decided.time) : -1, position(0),
                           TwoBalls() ? position(1) : -1};
    m_presetting = true;
    for (std::size_t k = 0; k < m_columns.size(); ++k)
        m_columns[k]->setCurrentIndex(m_columns[k]->findData(columns[k]));
    m_presetting = false;
    m_why->setText(FromUtf8(decided.why));
    m_why->setVisible(!decided.why.empty());
    CheckColumns();
}

void ImportOptionsDlg::CheckColumns()
{
    const bool twoBalls = TwoBalls();
    ColumnRequest request = Request();
    std::string* const asked[] = {&request.time, &request.position, &request.position2};
    bool missing = false;
    for (std::size_t k = 0; k < m_columns.size(); ++k) {
        const int column = ChosenColumn(m_columns[k]);
        if (k == 2 && !twoBalls)
            continue;
        if (column < 0)
            missing = true;
        else
            *asked[k] = std::to_string(column + 1);
    }
    QString problem;
    if (missing) {
        problem = twoBalls ? QStringLiteral("请选择时间列、球1位移列和球2位移列")
                           : QStringLiteral("请选择时间列和位移列");
    } else if (const auto chosen = ChooseColumns(m_table, request, Run());
               const auto* refusal = std::get_if<ImportRefusal>(&chosen)) {
        problem = FromUtf8(refusal->reason);
    }
    m_problem->setText(problem);
    m_ok->setEnabled(problem.isEmpty());

    // The preview's header names each column and what it is taken as; a
    // column is as wide as its name, up to a limit past which the name is
    // elided and shown whole in the tooltip.
    for (int column = 0; column < m_preview->columnCount(); ++column) {
        QString text = QString::number(column + 1);
        const auto cell = static_cast<std::size_t>(column);
        if (cell < m_table.header.size())
            text += QLatin1Char('\n') + FromUtf8(m_table.header[cell]);
        for (std::size_t k = 0; k < m_columns.size(); ++k)
            if ((k < 2 || twoBalls) && ChosenColumn(m_columns[k]) == column)
                text += QStringLiteral("\n[%1]").arg(QString::fromUtf8(kColumnMarks[k]));
        auto* item = new QTableWidgetItem(text);
        item->setToolTip(text);
        m_preview->setHorizontalHeaderItem(column, item);
    }
    m_preview->resizeColumnsToContents();
    const int widest = m_preview->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kWidestColumn;
    for (int column = 0; column < m_preview->columnCount(); ++column)
        m_preview->setColumnWidth(column, std::min(m_preview->columnWidth(column), widest));
    if (m_preview->isVisible())
        ShowChosenPosition();
}

void ImportOptionsDlg::ShowChosenPosition()
{
    // A wide table shows the position taken, wherever it is.
    if (const int position = ChosenColumn(positionBox());
        position >= 0 && position < m_preview->columnCount() && m_preview->rowCount() > 0)
        m_preview->scrollToItem(m_preview->item(0, position));
}

void ImportOptionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once the preview has its width.
    QMetaObject::invokeMethod(this, &ImportOptionsDlg::ShowChosenPosition, Qt::QueuedConnection);
}

} // namespace quendral
