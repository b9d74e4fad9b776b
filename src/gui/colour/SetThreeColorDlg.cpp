#include "SetThreeColorDlg.h"

namespace quendral {
namespace {

constexpr int kSwatchBlanks = 44;
constexpr int kSampleLineDashes = 65;
constexpr int kSampleHeight = 20;
const char* const kSampleText = "   GAMES AND PLAY ARE QUENTARISO'S FAVOURITE";

} // namespace

SetThreeColorDlg::SetThreeColorDlg(Services& services, QWidget* parent)
    : ColourDialog(services,
                   {{{QStringLiteral("曲线颜色"), QStringLiteral("curveButton")},
                     {QStringLiteral("背景颜色"), QStringLiteral("backgroundButton")},
                     {QStringLiteral("坐标颜色"), QStringLiteral("axisButton")}},
                    kSwatchBlanks,
                    QStringLiteral("所选颜色显示的例子"),
                    // The curve's text and the axis' line on the background, as in the chart.
                    {{QStringLiteral("sampleText"), QString::fromLatin1(kSampleText), kCurve,
                      kBackground, kSampleHeight},
                     {QStringLiteral("sampleLine"), QString(kSampleLineDashes, QLatin1Char('-')),
                      kAxis, kBackground, std::nullopt}}},
                   parent)
{
}

} // namespace quendral
