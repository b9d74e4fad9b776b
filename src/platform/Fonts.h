#pragma once

#include <thread>

namespace quendral {

/// Reads the system's font configuration on a thread of its own, from
/// construction until Join() or destruction, so that it overlaps the
/// application's start and the first text drawn need not wait for it. Does
/// nothing where fonts are not configured through fontconfig.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Join();

private:
    std::thread m_thread;
};

/// Maps the Windows face names the charts and dialogs ask for ("宋体",
/// "黑体", "Times New Roman") to the installed faces, and makes a Simplified
/// Chinese face the application font, so that Chinese glyphs take their
/// Chinese forms. "宋体" maps to a Ming face whose Latin letters and digits are
/// half as wide as its Chinese characters, as the charts' text offsets need.
void InstallFontSubstitutes();

} // namespace quendral
