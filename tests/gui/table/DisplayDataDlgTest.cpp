/*
 * Checks the raw-data dialog against the fixture records and a RecordingServices double. The
 * double returns scripted save paths, and records each save request and each message it is asked
 * to show. Each test builds its own services and record, opens a shown dialog with Open(), then
 * looks up child widgets by object name or calls Save() directly. initTestCase runs before the
 * tests and points HOME at a temporary folder holding a Documents subfolder, so the save dialog's
 * starting folder belongs to the test run. The saving tests compare the written bytes with
 * FormatRawDataFile, so the dialog and that exporter must agree byte for byte.
 */
#include "RecordingServices.h"
#include "TableFixtures.h"

#include "core/table/RawDataExport.h"
#include "core/table/RawDataText.h"
#include "gui/table/DisplayDataDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace quendral {

using testing::RecordingServices;

class DisplayDataDlgTest : public QObject {
    Q_OBJECT

private:
    // Chooses the record the data rows switch on: the two-ball collision record when true,
    // otherwise the one-ball record.
    static ExperimentRecord Record(bool momentum)
    {
        return momentum ? testing::MomentumRecord() : testing::OneBallRecord();
    }

    // Shows the dialog before returning because the tests depend on it being shown: the table
    // starts empty and fills later, and visibility is checked after saving and closing. The caller
    // owns the dialog.
    static std::unique_ptr<DisplayDataDlg> Open(const ExperimentRecord& record,
                                                RecordingServices& services)
    {
        auto dialog = std::make_unique<DisplayDataDlg>(RecordHeader(record), record, services);
        dialog->show();
        return dialog;
    }

    // Null when no QTableView is named sampleList; only columns() checks for that before using it.
    static QTableView* List(DisplayDataDlg& dialog)
    {
        return dialog.findChild<QTableView*>(QStringLiteral("sampleList"));
    }

    // Stands in for the home folder for the whole run; it must outlive every test because the
    // environment variables set in initTestCase point into it.
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // The save dialog starts in the documents folder: one of our own.
        QVERIFY(m_home.isValid());
        // Both variables are redirected so that any configuration QStandardPaths reads comes from
        // the empty temporary home rather than from the user's.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(".config")));
        // mkdir fails when the folder already exists, so this also proves that the temporary home
        // started empty.
        QVERIFY(QDir(m_home.path()).mkdir("Documents"));
#ifndef Q_OS_WIN
        // Windows takes the documents folder from the shell, not from HOME.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                 m_home.filePath("Documents"));
#endif
    }

    // Each row gives the expected header texts and pixel widths, in column order; the momentum
    // record adds a second displacement column, which is also 100 wide.
    void columns_data()
    {
        QTest::addColumn<bool>("momentum");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("one ball") << false << QStringList{"序号", "时间(秒)", "位移(米)"}
                                  << QList<int>{70, 100, 100};
        QTest::newRow("momentum") << true
                                  << QStringList{"序号", "时间(秒)", "球1位移(米)", "球2位移(米)"}
                                  << QList<int>{70, 100, 100, 100};
    }
    void columns()
    {
        QFETCH(bool, momentum);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, widths);
        RecordingServices services;
        const ExperimentRecord record = Record(momentum);
        const auto dialog = Open(record, services);

        QCOMPARE(dialog->windowTitle(), QStringLiteral("原始测量数据显示框"));
        QTableView* list = List(*dialog);
        QVERIFY(list);
        // The column count must equal the caption count exactly, so an extra or missing column
        // fails here before the loop compares texts and widths.
        QCOMPARE(list->model()->columnCount(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(list->model()->headerData(i, Qt::Horizontal).toString(), captions[i]);
            QCOMPARE(list->horizontalHeader()->sectionSize(i), widths[i]);
        }
        // The grid is shown, a click selects the whole row, and the user may drag columns into
        // another order.
        QVERIFY(list->showGrid());
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(list->horizontalHeader()->sectionsMovable());
    }

    void outerSizeAndControls_data()
    {
        QTest::addColumn<bool>("momentum");
        // What the window system adds around the client area; null: what the
        // platform in use adds.
        QTest::addColumn<QSize>("frame");
        // Rows with a null frame use whatever the current platform adds. The framed rows pass 8×31
        // to FitFrame, so their sizes are known in advance. For example, the one-ball client area
        // is then 457 wide.
        QTest::newRow("one ball") << false << QSize();
        QTest::newRow("momentum") << true << QSize();
        QTest::newRow("one ball, framed") << false << QSize(8, 31);
        QTest::newRow("momentum, framed") << true << QSize(8, 31);
    }
    void outerSizeAndControls()
    {
        QFETCH(bool, momentum);
        QFETCH(QSize, frame);
        RecordingServices services;
        const ExperimentRecord record = Record(momentum);
        const auto dialog = Open(record, services);
        // Measures the real frame as frameGeometry minus the client size; otherwise FitFrame gives
        // the dialog the frame to plan for.
        if (frame.isNull())
            frame = dialog->frameGeometry().size() - dialog->size();
        else
            dialog->FitFrame(frame);

        // The outer window is 465 or 565 wide and 8/10 of the screen high,
        // centred; the controls go in the client area inside the frame.
        const QRect screen = dialog->screen()->geometry();
        // On a 1080-high screen the outer height is 864; with the 8×31 frame the client area is
        // 457×833 for one ball.
        const QSize outer(momentum ? 565 : 465, screen.height() * 8 / 10);
        QCOMPARE(dialog->size() + frame, outer);
        // pos() is the outer top-left corner. On a 1920×1080 screen at the origin, center() is
        // (959,539), so a 465×864 window sits at (727,107).
        QCOMPARE(dialog->pos(), screen.center() - QPoint(outer.width() / 2, outer.height() / 2));
        // The client size is taken before the resize below, so the expected rectangles follow the
        // size the dialog first laid out at.
        const int r = dialog->width();
        const int b = dialog->height();
        // Turns exclusive right and bottom edges into QRect's inclusive corners. With r = 457,
        // span(5, 5, r - 160, …) runs from x = 5 to 296, which is 292 px wide.
        const auto span = [](int left, int top, int right, int bottom) {
            return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        };
        // The list fills the left part with 5 px margins. A 150 px right column holds the 18 px
        // progress bar at the top, the 300 px description from y = 53, and the save and close
        // buttons, each 20 px high, 10 px apart at the bottom.
        const struct {
            const char* name;
            QRect rect;
        } controls[] = {
            {"sampleList", span(5, 5, r - 160, b - 5)},
            {"closeButton", span(r - 155, b - 25, r - 5, b - 5)},
            {"saveButton", span(r - 155, b - 55, r - 5, b - 35)},
            {"fillProgress", span(r - 155, 5, r - 5, 23)},
            {"description", span(r - 155, 53, r - 5, 353)},
        };
        // Placed once: a later resize leaves them where they are.
        dialog->resize(r + 200, b - 50);
        // The lookup runs after the resize, so a layout that followed size changes would fail
        // these comparisons.
        for (const auto& control : controls) {
            QWidget* widget = dialog->findChild<QWidget*>(QString::fromLatin1(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->geometry(), control.rect);
        }
        QCOMPARE(dialog->findChild<QPushButton*>("saveButton")->text(),
                 QStringLiteral("保存为EXCEL文件"));
        QCOMPARE(dialog->findChild<QPushButton*>("closeButton")->text(), QStringLiteral("退出"));
    }

    void fillsAfterTheDialogShows_data()
    {
        QTest::addColumn<bool>("momentum");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // The first cell is the sample's 1-based number, so row 2 shows "3". Times and
        // displacements are printed with six decimals.
        QTest::newRow("one ball") << false << 2 << QStringList{"3", "0.040000", "-0.012346"};
        QTest::newRow("momentum") << true << 1
                                  << QStringList{"2", "0.001000", "0.499000", "0.001000"};
    }
    void fillsAfterTheDialogShows()
    {
        QFETCH(bool, momentum);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        RecordingServices services;
        const ExperimentRecord record = Record(momentum);
        const auto dialog = Open(record, services);
        QAbstractItemModel* model = List(*dialog)->model();
        auto* progress = dialog->findChild<QProgressBar*>(QStringLiteral("fillProgress"));
        QVERIFY(progress);

        // Empty right after Open; QTRY_COMPARE spins the event loop until the row count reaches
        // sampleCount or its default timeout passes.
        QCOMPARE(model->rowCount(), 0);
        QTRY_COMPARE(model->rowCount(), record.sampleCount);
        // When filling ends, the progress bar's maximum and value both equal the sample count.
        QCOMPARE(progress->maximum(), record.sampleCount);
        QCOMPARE(progress->value(), record.sampleCount);
        for (int column = 0; column < cells.size(); ++column)
            QCOMPARE(model->index(row, column).data().toString(), cells[column]);
    }

    void descriptionBox()
    {
        RecordingServices services;
        ExperimentRecord record = Record(true);
        record.ballText = testing::Gbk("钢球");
        const auto dialog = Open(record, services);
        auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("description"));
        QVERIFY(box);
        QVERIFY(box->isReadOnly());
        // Must match exactly, including the blank line between entries and the eight-space indent
        // before each ball's diameter and mass.
        QCOMPARE(box->toPlainText(),
                 QStringLiteral("学校:第二中学\n\n班级:高二(1)班\n\n指导教师:赵老师\n\n"
                                "实验同学:陈静\n\n实验日期:2024-06-01\n\n实验时间:14:05:00\n\n"
                                "项目:动量守恒定律实验\n\n实验球1:\n        20.00mm/33.00g\n"
                                "实验球2:钢球\n        25.00mm/64.00g"));
    }

    void save_data()
    {
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QString>("writtenName");
        // The chosen name is a link to this device.
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<bool>("succeeds");
        // chosenName is what the save dialog returns and writtenName is the file expected on disk.
        // A name without an extension gets ".csv" appended, while another extension is kept. A
        // missing folder, or a link to /dev/full (which accepts opening but fails every write),
        // must fail.
        QTest::newRow("new file") << "一球.csv"
                                  << "一球.csv"
                                  << "" << true;
        QTest::newRow("no extension") << "一球"
                                      << "一球.csv"
                                      << "" << true;
        QTest::newRow("other extension") << "一球.txt"
                                         << "一球.txt"
                                         << "" << true;
        QTest::newRow("missing directory") << "absent/一球.csv"
                                           << "absent/一球.csv"
                                           << "" << false;
        QTest::newRow("full device") << "满.csv"
                                     << "满.csv"
                                     << "/dev/full" << false;
    }
    void save()
    {
        QFETCH(QString, chosenName);
        QFETCH(QString, writtenName);
        QFETCH(QString, linkTarget);
        QFETCH(bool, succeeds);
#ifdef Q_OS_WIN
        // The full-device row depends on a Unix device file.
        if (!linkTarget.isEmpty())
            QSKIP("Windows has no device that is always full to link a file to");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Linking the chosen name to the device makes opening succeed, so the failure happens
        // while writing.
        if (!linkTarget.isEmpty())
            QVERIFY(QFile::link(linkTarget, dir.filePath(chosenName)));
        // Messages and the file's own header name it with the platform's separators.
        const QString path = QDir::toNativeSeparators(dir.filePath(writtenName));
        RecordingServices services;
        // The single scripted answer the save-dialog double returns.
        services.savePaths.push_back(dir.filePath(chosenName));
        const ExperimentRecord record = Record(false);
        const auto dialog = Open(record, services);

        QTest::mouseClick(dialog->findChild<QPushButton*>("saveButton"), Qt::LeftButton);

        // Exactly one request was made; its text is the csv filter followed by the suggested path.
        QCOMPARE(services.saveRequests.size(), 1);
        QVERIFY(services.saveRequests.front().startsWith("FILE(*.csv)|csv|"));
        // Exactly one message is shown, whether the save succeeds or fails.
        QCOMPARE(services.messages.size(), size_t(1));
        const RecordingServices::Message& message = services.messages.front();
        if (succeeds) {
            QCOMPARE(message.text, "数据已成功被保存在" + path + "文件中!");
            QCOMPARE(message.caption, QStringLiteral("提示"));
            QFile file(dir.filePath(writtenName));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The expected bytes come from the same exporter, given the native path as GBK text
            // because the file's header names it.
            const std::string expected =
                FormatRawDataFile(record, GbkText::FromUtf8(path.toStdString()));
            QCOMPARE(file.readAll(), QByteArray::fromStdString(expected));
        } else {
            QCOMPARE(message.text, "写文件" + path + "失败！");
            QCOMPARE(message.caption, QStringLiteral("系统警告"));
            QCOMPARE(message.icon, Services::MessageIcon::Warning);
        }
        // The dialog stays open after a save, whether it succeeded or not.
        QVERIFY(dialog->isVisible());
    }

    void saveStartsInDocumentsThenInTheLastFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RecordingServices services;
        // Three scripted answers: a path in a missing folder (fails), a path in dir (written),
        // then nullopt (cancelled).
        services.savePaths = {dir.filePath("absent/a.csv"), dir.filePath("b.csv"), std::nullopt};
        ExperimentRecord record = Record(false);
        // A date with slashes; the suggested name below shows them turned into underscores, giving
        // "_2024_05_10".
        record.testDate = testing::Gbk("2024/05/10");
        const auto dialog = Open(record, services);

        // A failed save leaves the folder as it was; a written file's folder
        // is where the next dialog starts.
        dialog->Save();
        dialog->Save();
        dialog->Save();
        const QString name = QStringLiteral("牛顿第二定律实验_2024_05_10.csv");
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QFileInfo(documents).isDir());
        // The first two requests start in Documents because the first save failed; the third
        // starts in dir, where b.csv was written. These request paths use '/', unlike the native
        // paths in messages.
        QCOMPARE(services.saveRequests,
                 (QStringList{"FILE(*.csv)|csv|" + documents + '/' + name,
                              "FILE(*.csv)|csv|" + documents + '/' + name,
                              "FILE(*.csv)|csv|" + dir.path() + '/' + name}));
        // Confirms that the second save really wrote its file.
        QVERIFY(QFile::exists(dir.filePath("b.csv")));
    }

    void cancelledSaveWritesNothing()
    {
        RecordingServices services;
        // nullopt is a cancelled save dialog: one request, then no message and no file.
        services.savePaths.push_back(std::nullopt);
        const ExperimentRecord record = Record(true);
        const auto dialog = Open(record, services);
        dialog->Save();
        QCOMPARE(services.saveRequests.size(), 1);
        QVERIFY(services.messages.empty());
    }

    void closeButtonAccepts()
    {
        RecordingServices services;
        const ExperimentRecord record = Record(false);
        const auto dialog = Open(record, services);
        // The close button hides the dialog and sets its result to Accepted.
        QTest::mouseClick(dialog->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
};

} // namespace quendral

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(quendral::DisplayDataDlgTest)
#include "DisplayDataDlgTest.moc"
