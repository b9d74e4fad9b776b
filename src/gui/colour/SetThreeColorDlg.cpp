#include "SetThreeColorDlg.h"

#include "ColourSample.h"
#include "ColourWord.h"
#include "platform/Services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace quendral {
namespace {

constexpr int kSampleDelayMs = 10;
constexpr int kSwatchBlanks = 44;
constexpr int kSampleLineDashes = 65;
constexpr int kSampleHeight = 20;
constexpr int kSampleWidth = kSampleHeight * 2 / 3;
const char* const kSampleText = "   GAMES AND PLAY ARE QUENTARISO'S FAVOURITE";

} // namespace

SetThreeColorDlg::SetThreeColorDlg(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services)
{
    setWindowTitle(QStringLiteral("设置颜色"));
    setFont(QFont(QStringLiteral("宋体"), 9));

    auto* curveButton = new QPushButton(QStringLiteral("曲线颜色"), this);
    auto* backgroundButton = new QPushButton(QStringLiteral("背景颜色"), this);
    auto* axisButton = new QPushButton(QStringLiteral("坐标颜色"), this);
    curveButton->setObjectName(QStringLiteral("curveButton"));
    backgroundButton->setObjectName(QStringLiteral("backgroundButton"));
    axisButton->setObjectName(QStringLiteral("axisButton"));
    m_curveSwatch = CreateColourEdit(this);
    m_backgroundSwatch = CreateColourEdit(this);
    m_axisSwatch = CreateColourEdit(this);
    m_sampleText = CreateColourEdit(this);
    m_sampleLine = CreateColourEdit(this);
    m_sampleText->setObjectName(QStringLiteral("sampleText"));
    m_sampleLine->setObjectName(QStringLiteral("sampleLine"));

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    okButton->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(curveButton, 0, 0);
    grid->addWidget(m_curveSwatch, 0, 1);
    grid->addWidget(backgroundButton, 1, 0);
    grid->addWidget(m_backgroundSwatch, 1, 1);
    grid->addWidget(axisButton, 2, 0);
    grid->addWidget(m_axisSwatch, 2, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("所选颜色显示的例子"), this));
    layout->addWidget(m_sampleText);
    layout->addWidget(m_sampleLine);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(curveButton, &QPushButton::clicked, this, [this] { Pick(m_curveColour); });
    connect(backgroundButton, &QPushButton::clicked, this, [this] { Pick(m_backgroundColour); });
    connect(axisButton, &QPushButton::clicked, this, [this] { Pick(m_axisColour); });

    // The sample is set up once the dialog is on screen.
    QTimer::singleShot(kSampleDelayMs, this, &SetThreeColorDlg::RefreshSample);
}

void SetThreeColorDlg::setCurveColour(std::uint32_t colour)
{
    m_curveColour = colour;
    ShowColours();
}

void SetThreeColorDlg::setBackgroundColour(std::uint32_t colour)
{
    m_backgroundColour = colour;
    ShowColours();
}

void SetThreeColorDlg::setAxisColour(std::uint32_t colour)
{
    m_axisColour = colour;
    ShowColours();
}

void SetThreeColorDlg::Pick(std::uint32_t& colour)
{
    const std::optional<QColor> picked = m_services.PickColour(this, QColorFromWord(colour));
    if (!picked)
        return;
    colour = WordFromQColor(*picked);
    RefreshSample();
}

void SetThreeColorDlg::ShowColours()
{
    ShowSwatch(*m_curveSwatch, m_curveColour);
    ShowSwatch(*m_backgroundSwatch, m_backgroundColour);
    ShowSwatch(*m_axisSwatch, m_axisColour);
    ShowSample(*m_sampleText, m_curveColour, m_backgroundColour);
    ShowSample(*m_sampleLine, m_axisColour, m_backgroundColour);
}

void SetThreeColorDlg::RefreshSample()
{
    const QString blanks(kSwatchBlanks, QLatin1Char(' '));
    SetSampleText(*m_curveSwatch, blanks);
    SetSampleText(*m_backgroundSwatch, blanks);
    SetSampleText(*m_axisSwatch, blanks);
    m_sampleText->setFont(SampleFont(kSampleHeight, kSampleWidth));
    SetSampleText(*m_sampleText, QString::fromLatin1(kSampleText));
    SetSampleText(*m_sampleLine, QString(kSampleLineDashes, QLatin1Char('-')));
    ShowColours();
}

} // namespace quendral
