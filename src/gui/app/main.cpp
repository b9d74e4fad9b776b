#include "MorvaneApp.h"
#include "platform/Fonts.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

int main(int argc, char* argv[])
{
    quendral::MorvaneApp app(argc, argv);
    // Numbers are formatted with printf and parsed as the C library does; the
    // user's locale must not turn decimal points into commas.
    std::setlocale(LC_NUMERIC, "C");

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    quendral::InstallFontSubstitutes();

    return app.Run();
}
