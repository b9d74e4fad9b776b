#include "platform/Fonts.h"

#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Numbers are formatted with printf and parsed as the C library does; the
    // user's locale must not turn decimal points into commas.
    std::setlocale(LC_NUMERIC, "C");

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    quendral::InstallFontSubstitutes();

    QDialog window;
    window.setWindowTitle(QStringLiteral("Quendral"));
    window.resize(850, 700);
    return window.exec() == QDialog::Accepted ? 0 : 0;
}
