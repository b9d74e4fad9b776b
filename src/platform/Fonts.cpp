#include "Fonts.h"

#include <QApplication>
#include <QFont>

#ifdef QUENDRAL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quendral {

FontConfigWarmUp::FontConfigWarmUp()
{
#ifdef QUENDRAL_HAVE_FONTCONFIG
    // Loading the configuration and the font caches is the larger part of
    // the font database's first use; fontconfig initialises itself safely
    // when two threads ask at once.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    Join();
}

void FontConfigWarmUp::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void InstallFontSubstitutes()
{
    // The charts place texts at fixed offsets that count every Latin letter
    // and digit as half a Chinese character, as in 宋体 itself. AR PL UMing CN
    // is a Ming (Song) face with Simplified Chinese glyph forms whose Latin
    // letters and digits are exactly that wide; the Noto faces are
    // proportional and stand in only where it is missing.
    // Windows has 宋体 itself. Where it is missing there (Wine), WenQuanYi Zen
    // Hei Mono keeps the half-width Latin letters and digits as Windows draws
    // text, with each advance rounded to whole pixels; UMing does not.
#ifdef Q_OS_WIN
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("WenQuanYi Zen Hei Mono"),
                                                        QStringLiteral("AR PL UMing CN"),
                                                        QStringLiteral("Noto Sans CJK SC")});
#else
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("AR PL UMing CN"),
                                                        QStringLiteral("Noto Serif CJK SC"),
                                                        QStringLiteral("Noto Sans CJK SC")});
#endif
    // The Noto CJK faces draw a Kangxi radical (U+2F00 一) and its ideograph
    // (U+4E00 一) with one glyph, and a PDF maps a glyph back to the lowest
    // code point that uses it: text copied from a saved report would read
    // radicals. WenQuanYi Zen Hei, like UMing, gives each its own glyph.
    QFont::insertSubstitutions(QStringLiteral("黑体"), {QStringLiteral("WenQuanYi Zen Hei"),
                                                        QStringLiteral("Noto Sans CJK SC"),
                                                        QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
#ifndef Q_OS_WIN
    // On Windows the dialogs keep the face the system gives them (微软雅黑 on
    // a Chinese Windows), which has every Chinese glyph.
    QFont font(QStringLiteral("Noto Sans CJK SC"), 9);
    QApplication::setFont(font);
#endif
}

} // namespace quendral
