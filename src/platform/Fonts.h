#pragma once

namespace quendral {

/// Maps the Windows face names the charts and dialogs ask for ("宋体",
/// "黑体", "Times New Roman") to the installed faces, and makes the CJK serif
/// face the application font, so that Chinese glyphs take their Chinese forms.
void InstallFontSubstitutes();

} // namespace quendral
