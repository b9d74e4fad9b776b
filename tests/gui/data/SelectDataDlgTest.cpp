/*
 * Tests the data-slot selection dialog, which shows grouped radio buttons and, on confirmation,
 * calls a SlotLoader callback for the chosen slot. Loaded builds that callback the way the opener
 * does, through LoadWithMessages and RecordingServices, so failures end up as recorded messages
 * rather than message boxes. init gives each test a fresh temporary folder and empty services, and
 * WriteDataFile puts a slot's file there before the dialog is confirmed. The dialog closes as
 * accepted only when the loader returns true; when it returns false the dialog stays open, and the
 * user can pick again.
 */
#include "gui/data/SelectDataDlg.h"
#include "DataFixture.h"
#include "RecordingServices.h"
#include "gui/data/LoadWithMessages.h"
#include "platform/Fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

using namespace quendral;
using namespace quendral::testing;

namespace {

constexpr int kSamples = 30;

// The opener's side of the dialog, as the main window does it: load the
// slot's file from `dir`, tell the user about a failure, keep the experiment.
struct Loaded {
    LoadedExperiment experiment;
    // Counts every loader call, so a test can show that cancelling never reached the loader.
    int loads = 0;

    SelectDataDlg::SlotLoader Loader(Services& services, const std::filesystem::path& dir)
    {
        // Both `this` and `services` are captured by reference, so the Loaded object and the
        // services must outlive the dialog; `dir` is copied.
        return [this, &services, dir](int slot, QWidget* messageOwner) {
            ++loads;
            std::optional<LoadedExperiment> loaded =
                LoadWithMessages(services, dir / DataFileName(slot), experiment, messageOwner);
            if (!loaded)
                return false;
            // The kept experiment is replaced only when the load succeeds.
            experiment = std::move(*loaded);
            return true;
        };
    }
};

// Record text is stored as GbkText, so it is converted to UTF-8 before it is compared with QString
// literals.
QString Utf8(const GbkText& text)
{
    return QString::fromStdString(ToUtf8(text));
}

} // namespace

class SelectDataDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh folder for each test keeps one test's slot files away from the next.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_services = RecordingServices{};
    }

    void groupsAndButtons()
    {
        Loaded loaded;
        SelectDataDlg dialog(loaded.Loader(m_services, Dir()));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("选择数据文件"));

        QStringList captions;
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
            captions << box->title();
        QCOMPARE(captions,
                 (QStringList{"直线运动实验", "单摆运动实验", "自由落体运动实验",
                              "动量守恒定律实验", "牛顿第二定律实验", "能量守恒定律实验"}));
        // There are four buttons in each of six boxes, numbered 实验1 to 实验4 inside each box, so
        // slot 23 reads 实验4.
        QCOMPARE(dialog.findChildren<QRadioButton*>().size(), 24);
        QCOMPARE(dialog.SlotButton(0)->text(), QStringLiteral("实验1"));
        QCOMPARE(dialog.SlotButton(23)->text(), QStringLiteral("实验4"));
        // One radio group across all six boxes, identifiers 1001 to 1024.
        const auto* group = dialog.findChild<QButtonGroup*>();
        QVERIFY(group);
        for (int slot = 0; slot < 24; ++slot)
            QCOMPARE(group->id(dialog.SlotButton(slot)), 1001 + slot);
        // Id 1007 is slot 6, the slot checked when the dialog opens.
        QCOMPARE(group->checkedId(), 1007);
        dialog.SlotButton(23)->click();
        QCOMPARE(group->checkedId(), 1024);
        QCOMPARE(dialog.findChildren<QRadioButton*>().count(), 24);
        int checked = 0;
        for (const QRadioButton* button : dialog.findChildren<QRadioButton*>())
            checked += button->isChecked();
        // One group across the boxes keeps it exclusive: clicking slot 23 unchecks slot 6, leaving
        // exactly one button checked.
        QCOMPARE(checked, 1);
        QCOMPARE(dialog.SelectedSlot(), 23);
    }

    void slotSixAtEveryOpening()
    {
        WriteDataFile(Dir(), 2, DataFileText("匀加速直线运动实验", "钢球", kSamples));
        Loaded loaded;
        for (int opening = 0; opening < 2; ++opening) {
            SelectDataDlg dialog(loaded.Loader(m_services, Dir()));
            dialog.show();
            // Slot 6 is checked again on the second opening, even though the first opening
            // confirmed slot 2.
            QCOMPARE(dialog.SelectedSlot(), 6);
            QVERIFY(dialog.SlotButton(6)->isChecked());
            dialog.SlotButton(2)->click();
            dialog.ConfirmSelection();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(Utf8(loaded.experiment.record.experimentName),
                 QStringLiteral("匀加速直线运动实验"));
    }

    void lastSlotLoadsItsFileAndLeavesItAsStored()
    {
        WriteDataFile(Dir(), 23, DataFileText("能量守恒定律实验", "钢球", kSamples));
        // Slot 23's file is VelocityData23.txt; its bytes are saved so the test can show that
        // loading does not rewrite it.
        const std::string stored = ReadBytes(Dir() / "VelocityData23.txt");

        Loaded loaded;
        SelectDataDlg dialog(loaded.Loader(m_services, Dir()));
        dialog.show();
        dialog.SlotButton(23)->click();
        // The search takes the first push button that is a direct child of the dialog, and the
        // next check makes sure it is the OK button.
        auto* confirm = dialog.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(confirm);
        QCOMPARE(confirm->text(), QStringLiteral("确定"));
        confirm->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(m_services.messages.empty());
        QCOMPARE(Utf8(loaded.experiment.record.experimentName), QStringLiteral("能量守恒定律实验"));
        QCOMPARE(loaded.experiment.record.sampleCount, kSamples);
        QCOMPARE(loaded.experiment.record.vel1.size(), size_t(kSamples));
        QCOMPARE(ReadBytes(Dir() / "VelocityData23.txt"), stored);
    }

    void failedLoadKeepsDialogOpenAndRecordUnchanged_data()
    {
        // The "<empty>" marker tells an empty file apart from no file, which an empty first line
        // stands for.
        QTest::addColumn<QString>("firstLine"); // empty: no file at all
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing file") << QString() << true;
        QTest::newRow("key without colon") << QStringLiteral("数据文件") << false;
        QTest::newRow("other key") << QStringLiteral("数据:VelocityData06.txt") << false;
        QTest::newRow("empty file") << QStringLiteral("<empty>") << false;
    }

    void failedLoadKeepsDialogOpenAndRecordUnchanged()
    {
        QFETCH(QString, firstLine);
        QFETCH(bool, missing);
        if (firstLine == QStringLiteral("<empty>"))
            WriteDataFile(Dir(), 6, "");
        else if (!missing)
            WriteDataFile(Dir(), 6,
                          DataFileText("单摆运动实验", "铝球", kSamples, firstLine.toStdString()));

        Loaded loaded;
        // Seeding a record shows that a failed load leaves the kept experiment exactly as it was.
        loaded.experiment.record.experimentName = GbkText::FromUtf8("自由落体运动实验");
        loaded.experiment.record.sampleCount = 3;
        loaded.experiment.record.time = {0.0, 0.1, 0.2};
        loaded.experiment.velocityRange = {2.5, -0.5};

        SelectDataDlg dialog(loaded.Loader(m_services, Dir()));
        dialog.show();
        dialog.ConfirmSelection();

        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected)); // not closed: still the initial result
        QCOMPARE(m_services.messages.size(), size_t(1));
        const RecordingServices::Message& message = m_services.messages.front();
        if (missing) {
            QCOMPARE(message.text, QStringLiteral("数据文件不存在,请重新下载完整的版本"));
            QCOMPARE(message.caption, QStringLiteral("提示"));
        } else {
            QCOMPARE(message.text, QStringLiteral("数据文件遭到破坏,请重新下载!"));
            QCOMPARE(message.caption, QStringLiteral("系统警告"));
            QCOMPARE(message.icon, Services::MessageIcon::Warning);
        }
        QCOMPARE(Utf8(loaded.experiment.record.experimentName), QStringLiteral("自由落体运动实验"));
        QCOMPARE(loaded.experiment.record.sampleCount, 3);
        QCOMPARE(loaded.experiment.record.time.size(), size_t(3));
        QCOMPARE(loaded.experiment.velocityRange.seriesMax, 2.5);

        // The user may pick another slot and confirm again.
        WriteDataFile(Dir(), 7, DataFileText("单摆运动实验", "铝球", kSamples, "数据文件:ABC"));
        dialog.SlotButton(7)->click();
        dialog.ConfirmSelection();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Utf8(loaded.experiment.record.experimentName), QStringLiteral("单摆运动实验"));
    }

    void cancelAndEscLoadNothing()
    {
        WriteDataFile(Dir(), 6, DataFileText("单摆运动实验", "铝球", kSamples));
        Loaded loaded;
        SelectDataDlg dialog(loaded.Loader(m_services, Dir()));
        dialog.show();
        // Esc rejects the dialog without confirming, so the loader is never called.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());

        dialog.show();
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("取消"))
                button->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(loaded.experiment.record.sampleCount, 0);
        // No opening reached the loader, which the zero count proves.
        QCOMPARE(loaded.loads, 0);
    }

private:
    std::filesystem::path Dir() const { return m_dir->path().toStdString(); }

    // Held by pointer so that init can replace the folder for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingServices m_services;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // QApplication may have switched the C numeric locale to the system's; forcing "C" keeps a
    // period as the decimal point for C library number reading and writing.
    std::setlocale(LC_NUMERIC, "C");
    InstallFontSubstitutes();
    SelectDataDlgTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SelectDataDlgTest.moc"
