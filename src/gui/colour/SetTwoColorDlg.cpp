#include "SetTwoColorDlg.h"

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
constexpr int kSwatchBlanks = 20;
constexpr int kSampleHeight = 14;
constexpr int kSampleWidth = kSampleHeight * 2 / 3;
const char* const kSampleText = "    GAMES AND PLAY ARE QUENTARISO'S FAVOURITE";

} // namespace

SetTwoColorDlg::SetTwoColorDlg(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services)
{
    setWindowTitle(QStringLiteral("设置颜色"));
    setFont(QFont(QStringLiteral("宋体"), 9));

    auto* foregroundButton = new QPushButton(QStringLiteral("前景颜色(&F)"), this);
    auto* backgroundButton = new QPushButton(QStringLiteral("背景颜色(B)"), this);
    foregroundButton->setObjectName(QStringLiteral("foregroundButton"));
    backgroundButton->setObjectName(QStringLiteral("backgroundButton"));
    m_foregroundSwatch = CreateColourEdit(this);
    m_backgroundSwatch = CreateColourEdit(this);
    m_sampleText = CreateColourEdit(this);
    m_sampleText->setObjectName(QStringLiteral("sampleText"));

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    okButton->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(foregroundButton, 0, 0);
    grid->addWidget(m_foregroundSwatch, 0, 1);
    grid->addWidget(backgroundButton, 1, 0);
    grid->addWidget(m_backgroundSwatch, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("所选颜色的例子"), this));
    layout->addWidget(m_sampleText);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(foregroundButton, &QPushButton::clicked, this, [this] { Pick(m_foregroundColour); });
    connect(backgroundButton, &QPushButton::clicked, this, [this] { Pick(m_backgroundColour); });

    // The sample is set up once the dialog is on screen.
    QTimer::singleShot(kSampleDelayMs, this, &SetTwoColorDlg::RefreshSample);
}

void SetTwoColorDlg::setForegroundColour(std::uint32_t colour)
{
    m_foregroundColour = colour;
    ShowColours();
}

void SetTwoColorDlg::setBackgroundColour(std::uint32_t colour)
{
    m_backgroundColour = colour;
    ShowColours();
}

void SetTwoColorDlg::Pick(std::uint32_t& colour)
{
    const std::optional<QColor> picked = m_services.PickColour(this, QColorFromWord(colour));
    if (!picked)
        return;
    colour = WordFromQColor(*picked);
    RefreshSample();
}

void SetTwoColorDlg::ShowColours()
{
    ShowSwatch(*m_foregroundSwatch, m_foregroundColour);
    ShowSwatch(*m_backgroundSwatch, m_backgroundColour);
    ShowSample(*m_sampleText, m_foregroundColour, m_backgroundColour);
}

void SetTwoColorDlg::RefreshSample()
{
    m_sampleText->setFont(SampleFont(kSampleHeight, kSampleWidth));
    SetSampleText(*m_sampleText, QString::fromLatin1(kSampleText));
    const QString blanks(kSwatchBlanks, QLatin1Char(' '));
    SetSampleText(*m_foregroundSwatch, blanks);
    SetSampleText(*m_backgroundSwatch, blanks);
    ShowColours();
}

} // namespace quendral
