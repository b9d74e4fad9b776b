/*
 * Runs the report command as a separate process with no display variables, then checks its exit
 * code, its standard error and output, the PDF's page count and the summary CSV's rows. Each test
 * builds its inputs in a QTemporaryDir, calls RunCommand(), then reads back the results with
 * PdfPageCount() and CsvLines(). Across these tests, exit code 0 means every file made a page, 2
 * means some failed but the PDF was still written, and 1 means the run was refused or made
 * nothing.
 */
#include "PdfPageCount.h"
#include "core/data/GbkText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <system_error>

namespace quendral {
namespace {

using testing::PdfPageCount;

// exitCode stays -1 when the process timed out or did not exit normally; errors holds standard
// error and output holds standard output, both with "\r\n" turned into "\n".
struct Run {
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs the command without a display, as in a terminal or a script.
Run RunCommand(const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables removed, the command sees no display; plainTableTakesTheImportOptions
    // then checks that no platform message reaches standard error.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A console without a desktop session.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // The working directory is set only when a folder is given, so that relative names such as
    // "in.txt" resolve inside the test's folder.
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    // QUENDRAL_REPORT_COMMAND is a path that comes from outside this file.
    process.start(QStringLiteral(QUENDRAL_REPORT_COMMAND), arguments);
    // Waits up to 120000 ms, which is two minutes. On a timeout the default Run is returned, so
    // every comparison against 0, 1 or 2 fails.
    if (!process.waitForFinished(120000))
        return {};
    // Standard error is a text stream: on Windows its lines end in "\r\n".
    const auto text = [](const QByteArray& bytes) {
        return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    // A crash is reported as -1 rather than as whatever exit code the process left behind.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            text(process.readAllStandardError()), text(process.readAllStandardOutput())};
}

// Reads the summary as GBK, converts it to UTF-8 and splits it on "\r\n", so the summary is
// expected to use CRLF line endings. "a\r\nb\r\n" splits into "a", "b" and "", and the trailing
// empty piece is dropped, leaving 2 lines. A file that cannot be opened gives an empty list, which
// makes any row count fail.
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

// Returns true only when the file opened and every byte was written; an existing file is
// truncated.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives 24 paths, VelocityData00.txt through VelocityData23.txt; the slot number is padded to two
// digits, so slot 5 becomes "05". Whether the files exist is not checked here.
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

// Each private slot is run by QTest as one test; a slot with a `_data` partner runs once per row.
class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    // A class's files with one damaged among them: every good file makes a
    // page and a row, in the order given, and the damaged one is named with
    // what is wrong with it (read as a table, it holds no numbers).
    void classWithADamagedFile()
    {
        QTemporaryDir dir;
        // The non-ASCII name checks that such a path is reported back exactly as given.
        const QString damaged = dir.filePath(QStringLiteral("损坏.txt"));
        QVERIFY(WriteFile(damaged, "not a data file\r\n"));
        QStringList files = BundledFiles();
        files.insert(5, damaged);
        const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
        const QString csv = dir.filePath(QStringLiteral("class.csv"));

        const Run run = RunCommand(
            QStringList{QStringLiteral("-o"), pdf, QStringLiteral("--summary"), csv} + files);
        // Exit code 2: the damaged file failed, but the others still made their outputs.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(damaged + QStringLiteral(": 无法导入此表格: 没有数值数据行")),
                 qPrintable(run.errors));
        // The progress counters count all 25 inputs, the damaged one included, so
        // VelocityData23.txt is the 25th.
        QVERIFY(run.errors.contains(QStringLiteral("[1/25] VelocityData00.txt")));
        QVERIFY(run.errors.contains(QStringLiteral("[25/25] VelocityData23.txt")));
        // 24 pages, one for each good file; the damaged file adds none.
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
        // A valid range is accepted, and both files make a page.
        QCOMPARE(ranged.exitCode, 0);
        QCOMPARE(PdfPageCount(pdf), 2);
        const QStringList lines = CsvLines(csv);
        QCOMPARE(lines.size(), 3);
        // The fit's start and end columns appear in the header only in the way shown here; each
        // data row must then carry the range with six decimals.
        QVERIFY(lines[0].contains(QStringLiteral("拟合方法,拟合区间起点(秒),拟合区间终点(秒),")));
        for (int row : {1, 2})
            QVERIFY2(lines[row].contains(QStringLiteral(",0.100000,0.300000,")),
                     qPrintable(lines[row]));

        // Each refusal says what is wrong with the value, then the usage.
        const struct {
            const char* value;
            const char* reason;
        } bad[] = {
            {"0.3:0.1", "--range 0.3:0.1: 起点 0.3 秒应早于终点 0.1 秒"},
            {"0.2:0.2", "--range 0.2:0.2: 起点 0.2 秒应早于终点 0.2 秒"},
            {"0.1", "--range 0.1: 应为 T1:T2,即两个以秒为单位的时刻,以冒号分开"},
            {"0.1:0.2:0.3", "--range 0.1:0.2:0.3: 应为 T1:T2"},
            {"a:b", "--range a:b: \"a\" 不是数"},
            {"0.1:2s", "--range 0.1:2s: \"2s\" 不是数"},
            {"0.1:inf", "--range 0.1:inf: \"inf\" 不是有限的数"},
        };
        // Each bad value must give exit 1, create no PDF, state its own reason, and then print the
        // usage line that holds "--range T1:T2". The "0.2:0.2" row shows that equal bounds are
        // refused, so T1 must be strictly less than T2.
        for (const auto& c : bad) {
            // Reusing one output path is enough: a run that wrongly wrote it would already fail
            // its own existence check.
            const QString out = dir.filePath(QStringLiteral("bad.pdf"));
            const Run refused =
                RunCommand(QStringList{QStringLiteral("-o"), out, QStringLiteral("--range"),
                                       QString::fromLatin1(c.value)} +
                           files);
            QCOMPARE(refused.exitCode, 1);
            QVERIFY(!QFile::exists(out));
            QVERIFY2(refused.errors.contains(QString::fromUtf8(c.reason)),
                     qPrintable(refused.errors));
            QVERIFY(refused.errors.contains(QStringLiteral("--range T1:T2")));
        }
        // "--range" is the last argument and no file follows, so the value itself is missing; the
        // message is checked together with its ending newline.
        const Run missing =
            RunCommand(QStringList{QStringLiteral("-o"), dir.filePath(QStringLiteral("bad.pdf")),
                                   QStringLiteral("--range")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.errors.contains(QStringLiteral("--range 后缺少 T1:T2\n")),
                 qPrintable(missing.errors));
    }

    // A plain table opens as the window opens it, with the import options
    // given; a data file among the tables needs none.
    void plainTableTakesTheImportOptions()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("fall.csv"));
        // Rows of t and h = 490·t² in centimetres, with "\n" endings. For example, i = 10 gives t
        // = 0.1 and h = 490 × 0.01 = 4.9.
        QByteArray rows = "t(s),h(cm)\n";
        for (int i = 0; i < 20; ++i)
            rows += QByteArray::number(i * 0.01) + ',' +
                    QByteArray::number(490.0 * i * 0.01 * i * 0.01) + '\n';
        QVERIFY(WriteFile(table, rows));
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const QString csv = dir.filePath(QStringLiteral("out.csv"));

        // --kind and --mass apply to the plain table; the bundled data file comes second and is
        // opened without them.
        const Run run = RunCommand({QStringLiteral("-o"), pdf, QStringLiteral("--summary"), csv,
                                    QStringLiteral("--kind"), QStringLiteral("自由落体运动实验"),
                                    QStringLiteral("--mass=12.5"), table, BundledFiles()[0]});

        QCOMPARE(run.exitCode, 0);
        // The command's own lines alone: the progress, and what it says of
        // a file; nothing of Qt's on a console without a desktop session.
        for (const QString& line : run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(QLatin1Char('[')) || line.startsWith(table), qPrintable(line));
        // Two pages: one for the table and one for the bundled file.
        QCOMPARE(PdfPageCount(pdf), 2);
        const QStringList lines = CsvLines(csv);
        QCOMPARE(lines.size(), 3);
        // The row is named by the file name alone, not by its folder path.
        QVERIFY2(lines[1].startsWith(QStringLiteral("fall.csv,")), qPrintable(lines[1]));
        QVERIFY2(lines[1].contains(QStringLiteral("自由落体运动实验")), qPrintable(lines[1]));
    }

    // A table of several runs side by side makes a page for each, named in
    // the summary; --run takes one alone, and a run beyond them is refused.
    void tableOfSeveralRunsMakesAPageForEach()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("runs.csv"));
        QByteArray rows =
            "Time (s) Run #1,Position (m) Run #1,Time (s) Run #2,Position (m) Run #2\n";
        // Run #1 has all 20 rows (x = 0.1 + 0.2·t). Run #2 stops after 15 rows; from i = 15 on,
        // its two cells are left empty ("t,x,,"). For example, i = 2 gives t = 0.1, x1 = 0.12 and
        // x2 = 0.005.
        for (int i = 0; i < 20; ++i) {
            const QByteArray t = QByteArray::number(i * 0.05);
            rows += t + ',' + QByteArray::number(0.1 + 0.2 * i * 0.05) + ',' +
                    (i < 15 ? t + ',' + QByteArray::number(0.5 * i * 0.05 * i * 0.05) : ",") + '\n';
        }
        QVERIFY(WriteFile(table, rows));
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const QString csv = dir.filePath(QStringLiteral("out.csv"));

        // Without --run, each run of the table makes its own page and its own summary row.
        const Run each =
            RunCommand({QStringLiteral("-o"), pdf, QStringLiteral("--summary"), csv, table});
        QCOMPARE(each.exitCode, 0);
        QCOMPARE(PdfPageCount(pdf), 2);
        QStringList lines = CsvLines(csv);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[1].startsWith(QStringLiteral("runs.csv Run #1,")), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith(QStringLiteral("runs.csv Run #2,")), qPrintable(lines[2]));
        // Standard error names the run it took, using the table's header text inside the quotes.
        QVERIFY2(each.errors.contains(QStringLiteral("导入表格中的运行“Run #2”")),
                 qPrintable(each.errors));

        // --run=2 keeps only the second run; the same PDF and CSV are overwritten.
        const Run one = RunCommand({QStringLiteral("-o"), pdf, QStringLiteral("--summary"), csv,
                                    QStringLiteral("--run=2"), table});
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(PdfPageCount(pdf), 1);
        lines = CsvLines(csv);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].startsWith(QStringLiteral("runs.csv Run #2,")), qPrintable(lines[1]));

        // The separate form "--run 3" is checked as well; a table with two runs has no third, so
        // the command refuses with exit 1.
        const Run beyond = RunCommand(
            {QStringLiteral("-o"), pdf, QStringLiteral("--run"), QStringLiteral("3"), table});
        QCOMPARE(beyond.exitCode, 1);
        QVERIFY2(beyond.errors.contains(QStringLiteral("没有第 3 次运行")),
                 qPrintable(beyond.errors));
    }

    // A --kind that names no kind, or several, is refused before anything is
    // read, saying which kinds there are; --help lists every kind and succeeds.
    void kindNamesAreListed()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // All nine kind names joined by "、", in the order the refusal lists them.
        const QString all = QStringLiteral(
            "匀速直线运动实验、匀加速直线运动实验、匀减速直线运动实验、自由落体运动实验、"
            "单摆运动实验、动量守恒定律实验、牛顿第二定律实验、能量守恒定律实验、其他实验");
        // A name that matches no kind lists every kind. "守恒" matches two, so only those two are
        // listed as possible kinds.
        const struct {
            const char* kind;
            QString refusal;
        } refused[] = {
            {"动量守衡实验",
             QStringLiteral("未知的实验项目: 动量守衡实验\n可选的实验项目: ") + all + '\n'},
            {"守恒",
             QStringLiteral("实验项目 守恒 不明确,可能是: 动量守恒定律实验、能量守恒定律实验\n")},
        };
        for (const auto& c : refused) {
            // The bundled file is valid, so the refusal can only come from --kind; the missing PDF
            // shows that nothing was written.
            const Run run = RunCommand({QStringLiteral("-o"), pdf, QStringLiteral("--kind"),
                                        QString::fromUtf8(c.kind), BundledFiles()[0]});
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.errors.contains(c.refusal), qPrintable(run.errors));
            QVERIFY(run.errors.contains(QStringLiteral("用法: quendral-report")));
            QVERIFY(!QFile::exists(pdf));
        }

        // --help prints the usage to standard output, not to standard error, and exits with 0.
        const Run help = RunCommand({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.output.startsWith(QStringLiteral("用法: quendral-report")),
                 qPrintable(help.output));
        for (const QString& name : all.split(QStringLiteral("、")))
            QVERIFY2(help.output.contains(name), qPrintable(name));
    }

    // Inputs that are no file or too large are named for what they are, and
    // never read: a device or a pipe would never end.
    void badInputsAreNamed_data()
    {
        // `kind` chooses how the input is made; `message` may contain %1, which is replaced by the
        // input path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("不是文件: %1");
        QTest::newRow("pipe") << QStringLiteral("pipe") << QStringLiteral("不是文件: %1");
        QTest::newRow("endless device")
            << QStringLiteral("/dev/zero") << QStringLiteral("不是文件: %1");
        // The file is made 2^30 + 1 = 1073741825 bytes, one byte over the 1024 MB limit.
        QTest::newRow("over 1 GiB")
            << QStringLiteral("large") << QStringLiteral("文件过大(超过 1024 MB): %1");
        // This message has no %1, so it is compared as it stands.
        QTest::newRow("bad option")
            << QStringLiteral("option") << QStringLiteral("选项 --mass 的取值不是数: heavy");
    }
    void badInputsAreNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString input = dir.filePath(kind);
        QStringList extra;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(kind));
        } else if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_WIN
            QSKIP("Windows has no named pipe that lives in a folder as a file does");
#endif
            // The named pipe is made by the external mkfifo command, which must exit with 0.
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {input}), 0);
        } else if (kind == QLatin1String("large")) {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize((qint64(1) << 30) + 1)); // sparse: no disk used
        } else if (kind == QLatin1String("option")) {
            // A valid input, so that only the --mass value can cause the refusal.
            input = BundledFiles()[0];
            extra = {QStringLiteral("--mass"), QStringLiteral("heavy")};
        } else {
            // The "endless device" row uses /dev/zero itself as the input path.
            input = kind;
        }
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        const Run run =
            RunCommand(QStringList{QStringLiteral("-o"), pdf} + extra + QStringList{input});
        QCOMPARE(run.exitCode, 1);
        // Fills in %1 only where the message has one.
        QVERIFY2(run.errors.contains(message.contains(QStringLiteral("%1")) ? message.arg(input)
                                                                            : message),
                 qPrintable(run.errors));
        // A refused input must leave no PDF behind.
        QVERIFY(!QFile::exists(pdf));
    }

    // The PDF and the summary are replaced together: when the summary cannot
    // be written, the earlier PDF stays as it was.
    void outputsAreReplacedTogether()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // The earlier PDF must survive byte for byte when the run fails.
        QVERIFY(WriteFile(pdf, "earlier"));
        QFile earlier(pdf);
        // The folder "missing" is never created, so the summary cannot be opened for writing.
        const QString csv = dir.filePath(QStringLiteral("missing/out.csv"));

        const Run run = RunCommand(
            {QStringLiteral("-o"), pdf, QStringLiteral("--summary"), csv, BundledFiles()[0]});

        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("写文件%1失败！无法打开文件写入").arg(csv)),
                 qPrintable(run.errors));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        // Only the earlier PDF remains: no new PDF and no temporary file were left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});
    }

    // A file cut to half its bytes still makes its page, and the run says
    // how many samples it held of those declared, with exit code 2; a
    // header without samples makes no page.
    void incompleteFilesAreSaid()
    {
        QTemporaryDir dir;
        QFile bundled(BundledFiles()[0]);
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        const QByteArray whole = bundled.readAll();
        const QString half = dir.filePath(QStringLiteral("half.txt"));
        // The first half of the bytes: a header that declares more samples than follow.
        QVERIFY(WriteFile(half, whole.left(whole.size() / 2)));
        const QString fragment = dir.filePath(QStringLiteral("fragment.txt"));
        // The first 100 bytes: no usable samples at all.
        QVERIFY(WriteFile(fragment, whole.left(100)));
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));

        Run run = RunCommand({QStringLiteral("-o"), pdf, half});
        QCOMPARE(run.exitCode, 2);
        // The path is escaped because it may hold characters that have a meaning in a regular
        // expression; the two captures are the declared count and the count actually read.
        const QRegularExpression line(
            QRegularExpression::escape(half) +
            QStringLiteral(
                ": 数据文件不完整:应有 (\\d+) 组采集数据,只读到 (\\d+) 组,已载入这些数据\n"));
        const QRegularExpressionMatch said = line.match(run.errors);
        QVERIFY2(said.hasMatch(), qPrintable(run.errors));
        const int declared = said.captured(1).toInt();
        const int held = said.captured(2).toInt();
        // The count read must lie strictly between zero and the declared count.
        QVERIFY2(held > 0 && held < declared, qPrintable(said.captured()));
        QCOMPARE(PdfPageCount(pdf), 1);

        run = RunCommand({QStringLiteral("-o"), pdf, fragment});
        // A file with no samples fails on its own, so the run gives exit 1.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(fragment +
                                     QStringLiteral(": 数据文件中没有可用的采集数据,无法打开")),
                 qPrintable(run.errors));
    }

    // An output that is the same file as an input, or as the other output,
    // however it is spelled or linked, is refused before anything is
    // written; the input stays byte for byte.
    void outputThatWouldDestroyAFileIsRefused_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("message");
        // Each row gives the PDF name, the summary name (empty for none) and the message expected.
        // All names are relative to the test folder, which RunCommand() uses as the working
        // directory.
        const auto row = [](const char* tag, const char* pdf, const char* summary,
                            const QString& message) {
            QTest::newRow(tag) << QString::fromUtf8(pdf) << QString::fromUtf8(summary) << message;
        };
        const QString same = QStringLiteral("输出文件与输入文件相同: ");
        row("PDF over the input", "in.txt", "", same + QStringLiteral("in.txt"));
        row("summary over the input", "out.pdf", "in.txt", same + QStringLiteral("in.txt"));
        // "./in.txt" is spelled differently from the input but names the same file.
        row("./ form", "./in.txt", "", same + QStringLiteral("./in.txt"));
        row("symbolic link", "link.txt", "", same + QStringLiteral("link.txt"));
        row("hard link", "hard.txt", "", same + QStringLiteral("hard.txt"));
        // The two outputs are compared as files too, so "./out.pdf" and "out.pdf" count as the
        // same.
        row("PDF and summary the same", "out.pdf", "./out.pdf",
            QStringLiteral("两个输出文件相同: ./out.pdf"));
        row("newline in the name", "a\nb.pdf", "", QStringLiteral("输出文件名含有控制字符"));
        row("tab in the summary's name", "out.pdf", "a\tb.csv",
            QStringLiteral("输出文件名含有控制字符"));
    }
    void outputThatWouldDestroyAFileIsRefused()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, summary);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("in.txt"));
        // The input is a copy of bundled slot 4, so no bundled file can be damaged.
        QVERIFY(QFile::copy(BundledFiles()[4], input));
        QFile original(input);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();
        // The data tag decides which link, if any, to make before the run.
        const QByteArray tag = QTest::currentDataTag();
        // A real symbolic link: on Windows QFile::link() makes a shortcut,
        // which is a file of its own.
        if (tag == "symbolic link") {
            std::error_code error;
            // link.txt points to the absolute path of in.txt.
            std::filesystem::create_symlink(
                input.toStdString(), dir.filePath(QStringLiteral("link.txt")).toStdString(), error);
            if (error)
                QSKIP("no symbolic links here");
        }
        if (tag == "hard link") {
            std::error_code error;
            // hard.txt shares in.txt's contents, so writing to either would change the input.
            std::filesystem::create_hard_link(
                input.toStdString(), dir.filePath(QStringLiteral("hard.txt")).toStdString(), error);
            if (error)
                QSKIP("no hard links here");
        }

        QStringList arguments{QStringLiteral("-o"), pdf};
        if (!summary.isEmpty())
            arguments << QStringLiteral("--summary") << summary;
        // The input is always given as "in.txt", relative to the test folder.
        const Run run = RunCommand(arguments << QStringLiteral("in.txt"), dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The input must be unchanged byte for byte.
        QCOMPARE(original.readAll(), bytes);
        // Nothing was written: the folder holds only the input and its links.
        const QStringList written = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Any name besides the input and its two possible links would be output the command wrote.
        for (const QString& name : written)
            QVERIFY2(name == QStringLiteral("in.txt") || name == QStringLiteral("link.txt") ||
                         name == QStringLiteral("hard.txt"),
                     qPrintable(name));
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("pdfWritten");
        // Two good files give exit 0 with a PDF. One good and one missing file give 2, and the PDF
        // is still written. Only a missing file gives 1, with no PDF, as does giving no files at
        // all.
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
        // A missing file is named with its path, followed by the message asking for a complete
        // copy.
        if (files.contains(QStringLiteral("/nonexistent/x.txt")))
            QVERIFY(run.errors.contains(
                QStringLiteral("/nonexistent/x.txt: 数据文件不存在,请重新下载完整的版本")));
    }
};

} // namespace quendral

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(quendral::ReportCommandTest)
#include "ReportCommandTest.moc"
