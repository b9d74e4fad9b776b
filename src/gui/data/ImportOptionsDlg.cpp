#include "ImportOptionsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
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

} // namespace

ImportOptionsDlg::ImportOptionsDlg(const QString& fileName, const ImportOptions& initial,
                                   QWidget* parent)
    : QDialog(parent), m_kind(new QComboBox(this)),
      m_mass1(NewParameterBox(initial.massGrams1, this)),
      m_diameter1(NewParameterBox(initial.diameterMm1, this)),
      m_mass2(NewParameterBox(initial.massGrams2, this)),
      m_diameter2(NewParameterBox(initial.diameterMm2, this)),
      m_length(NewParameterBox(initial.lengthMm, this)),
      m_angle(NewSpinBox(-kSteepestAngle, kSteepestAngle, initial.angleDegrees, this))
{
    setWindowTitle(QStringLiteral("导入数据表"));
    setFont(QFont(QStringLiteral("宋体"), 9));

    for (ExperimentKind kind : kAllExperimentKinds) {
        const std::string_view name = KindNameUtf8(kind);
        m_kind->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    const auto initialKind = std::ranges::find(
        kAllExperimentKinds, initial.kind.value_or(ExperimentKind::OtherExperiment));
    m_kind->setCurrentIndex(static_cast<int>(initialKind - kAllExperimentKinds.begin()));

    auto* intro = new QLabel(
        QStringLiteral("“%1”中只有时间和位移。\n请选择实验项目并填写实验参数:").arg(fileName),
        this);
    intro->setTextFormat(Qt::PlainText);

    auto* form = m_form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("实验项目:"), m_kind);
    form->addRow(QStringLiteral("球1质量(克):"), m_mass1);
    form->addRow(QStringLiteral("球1直径(毫米):"), m_diameter1);
    form->addRow(QStringLiteral("球2质量(克):"), m_mass2);
    form->addRow(QStringLiteral("球2直径(毫米):"), m_diameter2);
    form->addRow(QStringLiteral("摆线长(毫米):"), m_length);
    form->addRow(QStringLiteral("导轨倾角(度):"), m_angle);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &ImportOptionsDlg::EnableForKind);
    EnableForKind();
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
    return options;
}

ExperimentKind ImportOptionsDlg::SelectedKind() const
{
    return kAllExperimentKinds[static_cast<size_t>(m_kind->currentIndex())];
}

void ImportOptionsDlg::EnableForKind()
{
    const KindParameters used = ParametersUsedBy(SelectedKind());
    const auto enable = [this](QWidget* field, bool enabled) {
        field->setEnabled(enabled);
        if (QWidget* label = m_form->labelForField(field))
            label->setEnabled(enabled);
    };
    enable(m_mass2, used.secondBall);
    enable(m_diameter2, used.secondBall);
    enable(m_length, used.pendulumLength);
    enable(m_angle, used.railAngle);
}

} // namespace quendral
