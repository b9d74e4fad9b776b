#include "data/GbkText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace quendral {
namespace {

struct Run {
    int exitCode = -1;
    QString errors;
};

// Runs the command without a display, as in a terminal or a script.
Run RunCommand(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUENDRAL_REPORT_COMMAND), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString content = QString::fromLatin1(file.readAll());
    return static_cast<int>(
        content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

QStringList CsvLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromStdString(ToUtf8(GbkText(bytes.toStdString())));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList BundledFiles()
{
    QStringList files;
    for (int slot = 0; slot < 24; ++slot)
        files +=
            QDir(QStringLiteral(QUENDRAL_DATA_DIR))
                .filePath(QStringLiteral("VelocityData%1.txt").arg(slot, 2, 10, QLatin1Char('0')));
    return files;
}

} // namespace

class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    // A class's files with one damaged among them: every good file makes a
    // page and a row, in the order given, and the damaged one is named.
    void classWithADamagedFile()
    {
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("损坏.txt"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a data file\r\n");
        file.close();
        QStringList files = BundledFiles();
        files.insert(5, damaged);
        const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
        const QString csv = dir.filePath(QStringLiteral("class.csv"));

        const Run run = RunCommand(
            QStringList{QStringLiteral("-o"), pdf, QStringLiteral("--summary"), csv} + files);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(damaged + QStringLiteral(": 数据文件遭到破坏,请重新下载!")),
                 qPrintable(run.errors));
        QVERIFY(run.errors.contains(QStringLiteral("[1/25] VelocityData00.txt")));
        QVERIFY(run.errors.contains(QStringLiteral("[25/25] VelocityData23.txt")));
        QCOMPARE(PdfPageCount(pdf), 24);

        const QStringList lines = CsvLines(csv);
        QCOMPARE(lines.size(), 25);
        QVERIFY(lines[0].startsWith(QStringLiteral("文件名,学校,班级,")));
        QVERIFY(lines[5].startsWith(QStringLiteral("VelocityData04.txt,")));
        QVERIFY(lines[24].startsWith(QStringLiteral("VelocityData23.txt,")));
        // Only what was written stays in the folder: no temporary files.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("class.csv"), QStringLiteral("class.pdf"),
                              QStringLiteral("损坏.txt")}));
    }

    // --range: every file's fit takes only the range, and the table says
    // which; a range that is not T1:T2 with T1 < T2 is refused.
    void rangeForEveryFile()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
        const QString csv = dir.filePath(QStringLiteral("range.csv"));
        const QStringList files = BundledFiles().mid(8, 2); // two free falls
        const Run ranged =
            RunCommand(QStringList{QStringLiteral("-o"), pdf, QStringLiteral("--summary"), csv,
                                   QStringLiteral("--range"), QStringLiteral("0.1:0.3")} +
                       files);
        QCOMPARE(ranged.exitCode, 0);
        QCOMPARE(PdfPageCount(pdf), 2);
        const QStringList lines = CsvLines(csv);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].contains(QStringLiteral("拟合方法,拟合区间起点(秒),拟合区间终点(秒),")));
        for (int row : {1, 2})
            QVERIFY2(lines[row].contains(QStringLiteral(",0.100000,0.300000,")),
                     qPrintable(lines[row]));

        for (const char* bad : {"0.3:0.1", "0.1", "a:b", "0.1:inf"}) {
            const QString out = dir.filePath(QStringLiteral("bad.pdf"));
            const Run refused =
                RunCommand(QStringList{QStringLiteral("-o"), out, QStringLiteral("--range"),
                                       QString::fromLatin1(bad)} +
                           files);
            QCOMPARE(refused.exitCode, 1);
            QVERIFY(!QFile::exists(out));
            QVERIFY(refused.errors.contains(QStringLiteral("--range T1:T2")));
        }
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("pdfWritten");
        QTest::newRow("all made") << BundledFiles().mid(0, 2) << 0 << true;
        QTest::newRow("one missing")
            << (BundledFiles().mid(0, 1) << QStringLiteral("/nonexistent/x.txt")) << 2 << true;
        QTest::newRow("none made")
            << QStringList{QStringLiteral("/nonexistent/x.txt")} << 1 << false;
        QTest::newRow("no files") << QStringList{} << 1 << false;
    }
    void exitCodes()
    {
        QFETCH(QStringList, files);
        QFETCH(int, exitCode);
        QFETCH(bool, pdfWritten);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const Run run = RunCommand(QStringList{QStringLiteral("-o"), pdf} + files);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QFile::exists(pdf), pdfWritten);
        if (files.contains(QStringLiteral("/nonexistent/x.txt")))
            QVERIFY(run.errors.contains(
                QStringLiteral("/nonexistent/x.txt: 数据文件不存在,请重新下载完整的版本")));
    }
};

} // namespace quendral

QTEST_GUILESS_MAIN(quendral::ReportCommandTest)
#include "ReportCommandTest.moc"
