/*
 * Starts the program. Main builds the application, keeps numbers in the C locale, installs Qt's
 * Chinese texts and the font substitutes, and calls the optional hook before Run. Run parses the
 * command line. It either shows the main window modally on the real services, or, with
 * --startup-check, runs one on console services with fixed answers. That window closes when
 * start-up finishes, and the path it loaded is printed.
 */
#include "MorvaneApp.h"

#include "AppIcons.h"
#include "MakerUrl.h"
#include "MorvaneDlg.h"
#include "core/data/DataFile.h"
#include "core/files/FilePath.h"
#include "platform/ConsoleServices.h"
#include "platform/DataDirectories.h"
#include "platform/FilePaths.h"
#include "platform/QSettingsProfile.h"
#include "platform/Services.h"

#include "platform/Fonts.h"

#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>
#include <cstdio>

namespace quendral {
namespace {

const QString kStartupCheckOption = QStringLiteral("startup-check");

int RunStartupCheck(const std::filesystem::path& startupFile)
{
    ConsoleServices services;
    QSettingsProfile profile;
    // No one is there to answer: a plain table is taken with the defaults.
    const AskTableOptions defaults = [](QWidget*, const QString&, const TablePreview&,
                                        const ImportOptions& initial) {
        // The initial options come back unchanged, so every plain table is imported as if the user
        // had confirmed the defaults.
        return std::optional<ImportOptions>(initial);
    };
    MorvaneDlg window(
        {services, profile, GetProgramDir(), QString(), DataDirectories(), startupFile, defaults});
    // Accepting on startupFinished ends exec() once the start-up analysis has run, with no one
    // clicking.
    QObject::connect(&window, &MorvaneDlg::startupFinished, &window, &QDialog::accept);
    window.exec();
    // A record with no samples counts as nothing loaded, so the run exits with 1 and prints no
    // path.
    if (window.Record().sampleCount < 1)
        return 1;
    UseUtf8Console();
    std::printf("%s\n", PathToUtf8(window.loadedPath()).c_str());
    return 0;
}

} // namespace

MorvaneApp::MorvaneApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quendral"));
    setWindowIcon(AppIcon(QStringLiteral("app")));
}

int MorvaneApp::Run()
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(kStartupCheckOption));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("数据文件"),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments());
    const QStringList files = parser.positionalArguments();
    // Without FILE the path stays empty, which means no start-up file. Only the first positional
    // argument is used.
    const std::filesystem::path startupFile =
        files.isEmpty() ? std::filesystem::path() : PathFromUtf8(files.constFirst().toStdString());
    if (parser.isSet(kStartupCheckOption))
        return RunStartupCheck(startupFile);

    QtServices services;
    QSettingsProfile profile;
    {
        // The scope destroys the window here, so its destructor saves the settings and opens the
        // maker page before Run returns.
        MorvaneDlg window({services, profile, GetProgramDir(), QString::fromUtf8(kMakerUrl),
                           DataDirectories(), startupFile});
        window.exec();
    }
    return 0;
}

int MorvaneApp::Main(int argc, char** argv, const std::function<void(MorvaneApp&)>& beforeRun)
{
    FontConfigWarmUp fonts;
    MorvaneApp app(argc, argv);
    fonts.Join();
    // Numbers are formatted with printf and parsed as the C library does; the
    // user's locale must not turn decimal points into commas.
    std::setlocale(LC_NUMERIC, "C");

    QTranslator qtTranslator;
    // When the translation file is not found, nothing is installed and Qt's own texts stay
    // untranslated.
    if (qtTranslator.load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    InstallFontSubstitutes();

    // An empty hook is skipped.
    if (beforeRun)
        beforeRun(app);
    return app.Run();
}

} // namespace quendral
