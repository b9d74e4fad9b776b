#include "SetTwoColorDlg.h"

namespace quendral {
namespace {

constexpr int kSwatchBlanks = 20;
constexpr int kSampleHeight = 14;
const char* const kSampleText = "    GAMES AND PLAY ARE QUENTARISO'S FAVOURITE";

} // namespace

SetTwoColorDlg::SetTwoColorDlg(Services& services, QWidget* parent)
    : ColourDialog(services,
                   {{{QStringLiteral("前景颜色(&F)"), QStringLiteral("foregroundButton")},
                     {QStringLiteral("背景颜色(B)"), QStringLiteral("backgroundButton")}},
                    kSwatchBlanks,
                    QStringLiteral("所选颜色的例子"),
                    {{QStringLiteral("sampleText"), QString::fromLatin1(kSampleText), kForeground,
                      kBackground, kSampleHeight}}},
                   parent)
{
}

} // namespace quendral
