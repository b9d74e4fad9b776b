/*
 * Drives the three-colour and two-colour settings dialogs against RecordingServices, which records
 * the starting colour of each pick request. A colour the test pushes into services.colours before
 * a click acts as the picked colour; with none queued, the pick behaves as cancelled. The tests
 * check that each picker opens at the current colour and that a pick changes only its own slot.
 * They also check that the sample line edits show the chosen colours, texts and fonts, and that
 * Enter accepts and Escape rejects both dialogs. main creates the QApplication and installs font
 * substitutes before running the tests.
 */
#include "RecordingServices.h"
#include "core/app/ColorSlots.h"
#include "gui/colour/SetThreeColorDlg.h"
#include "gui/colour/SetTwoColorDlg.h"
#include "platform/Fonts.h"
#include "platform/QtConversions.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quendral;
using quendral::testing::RecordingServices;

namespace {

const Colour kCurve = Rgb(217, 252, 255);
const Colour kBackground = Rgb(0, 0, 0);
const Colour kAxis = Rgb(255, 247, 221);

QPushButton* ButtonByText(QWidget& dialog, const QString& text)
{
    // Returns the first button whose text matches exactly, including any mnemonic ampersand, or
    // nullptr if none does.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The sample is set up by a 10 ms timer once the dialog is shown.
void WaitForSample(QWidget& dialog, const char* sampleName)
{
    auto* sample = dialog.findChild<QLineEdit*>(QString::fromLatin1(sampleName));
    QVERIFY(sample);
    // Polls for up to 1000 ms until the sample text becomes non-empty.
    QTRY_VERIFY_WITH_TIMEOUT(!sample->text().isEmpty(), 1000);
}

} // namespace

class ColourDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void threeColourPickersStartAtTheCurrentColour_data()
    {
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<int>("which"); // 0 curve, 1 background, 2 axis
        QTest::newRow("curve") << QStringLiteral("曲线颜色") << 0;
        QTest::newRow("background") << QStringLiteral("背景颜色") << 1;
        QTest::newRow("axis") << QStringLiteral("坐标颜色") << 2;
    }

    void threeColourPickersStartAtTheCurrentColour()
    {
        QFETCH(QString, buttonText);
        QFETCH(int, which);
        RecordingServices services;
        SetThreeColorDlg dialog(services);
        dialog.setCurveColour(kCurve);
        dialog.setBackgroundColour(kBackground);
        dialog.setAxisColour(kAxis);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("设置颜色"));

        QPushButton* button = ButtonByText(dialog, buttonText);
        QVERIFY(button);
        // Indexed by which, in the same order as the rows' column: curve, background, axis.
        const Colour before[] = {kCurve, kBackground, kAxis};

        // A cancelled picker keeps the colour.
        button->click();
        // Each click makes exactly one request, whether or not a colour is queued.
        QCOMPARE(services.colourRequests.size(), size_t(1));
        QCOMPARE(services.colourRequests[0], ToQColor(before[which]));
        QCOMPARE(dialog.curveColour(), kCurve);
        QCOMPARE(dialog.backgroundColour(), kBackground);
        QCOMPARE(dialog.axisColour(), kAxis);

        // Queues one answer, which the next click consumes.
        services.colours.push_back(QColor(12, 34, 56));
        button->click();
        QCOMPARE(services.colourRequests[1], ToQColor(before[which]));
        const Colour after[] = {dialog.curveColour(), dialog.backgroundColour(),
                                dialog.axisColour()};
        // Only the slot selected by which changes; the other two keep their starting colours.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(after[k], k == which ? Rgb(12, 34, 56) : before[k]);

        // The next pick starts at the colour just chosen.
        button->click();
        // The queue is empty again, so this third pick is cancelled, but its request already
        // starts from the colour picked before.
        QCOMPARE(services.colourRequests[2], QColor(12, 34, 56));
    }

    void threeColourSample()
    {
        RecordingServices services;
        SetThreeColorDlg dialog(services);
        dialog.setCurveColour(kCurve);
        dialog.setBackgroundColour(kBackground);
        dialog.setAxisColour(kAxis);
        dialog.show();
        WaitForSample(dialog, "sampleText");

        auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("sampleText"));
        auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("sampleLine"));
        QCOMPARE(text->text(), QStringLiteral("   GAMES AND PLAY ARE QUENTARISO'S FAVOURITE"));
        // The line sample is 65 dashes, drawn in the axis colour over the background.
        QCOMPARE(line->text(), QString(65, QLatin1Char('-')));
        QCOMPARE(text->palette().color(QPalette::Text), ToQColor(kCurve));
        QCOMPARE(text->palette().color(QPalette::Base), ToQColor(kBackground));
        QCOMPARE(line->palette().color(QPalette::Text), ToQColor(kAxis));
        QCOMPARE(line->palette().color(QPalette::Base), ToQColor(kBackground));
        QCOMPARE(text->font().pixelSize(), 20);
        QCOMPARE(text->font().weight(), QFont::Black);

        // Each colour swatch is a line edit holding 44 spaces; the dialog has three, one per
        // colour.
        int swatches = 0;
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            swatches += edit->text() == QString(44, QLatin1Char(' '));
        QCOMPARE(swatches, 3);

        // A picked background shows at once behind both samples.
        services.colours.push_back(QColor(200, 0, 0));
        ButtonByText(dialog, QStringLiteral("背景颜色"))->click();
        QCOMPARE(text->palette().color(QPalette::Base), QColor(200, 0, 0));
        QCOMPARE(line->palette().color(QPalette::Base), QColor(200, 0, 0));
    }

    void twoColourDialog()
    {
        RecordingServices services;
        SetTwoColorDlg dialog(services);
        dialog.setForegroundColour(Rgb(255, 255, 0));
        dialog.setBackgroundColour(Rgb(104, 58, 124));
        dialog.show();
        WaitForSample(dialog, "sampleText");

        auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("sampleText"));
        // This sample starts with four spaces, the three-colour one with three.
        QCOMPARE(text->text(), QStringLiteral("    GAMES AND PLAY ARE QUENTARISO'S FAVOURITE"));
        QCOMPARE(text->font().pixelSize(), 14);
        QCOMPARE(text->palette().color(QPalette::Text), QColor(255, 255, 0));
        QCOMPARE(text->palette().color(QPalette::Base), QColor(104, 58, 124));
        QVERIFY(ButtonByText(dialog, QStringLiteral("背景颜色(B)")));

        QPushButton* foreground = ButtonByText(dialog, QStringLiteral("前景颜色(&F)"));
        QVERIFY(foreground);
        services.colours.push_back(QColor(1, 2, 3));
        foreground->click();
        // front() is the first and only request made, which starts from the foreground colour set
        // above.
        QCOMPARE(services.colourRequests.front(), QColor(255, 255, 0));
        QCOMPARE(dialog.foregroundColour(), Rgb(1, 2, 3));
        QCOMPARE(text->palette().color(QPalette::Text), QColor(1, 2, 3));
    }

    void okAndCancelEndTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // Key and result are stored as ints; the key is cast back to Qt::Key when it is sent.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void okAndCancelEndTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        RecordingServices services;
        SetThreeColorDlg three(services);
        SetTwoColorDlg two(services);
        // The same key goes to each dialog in turn; each must hide itself and report the expected
        // result.
        for (QDialog* dialog : {static_cast<QDialog*>(&three), static_cast<QDialog*>(&two)}) {
            dialog->show();
            // Waits until the window is exposed so the key click reaches a shown dialog.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTest::keyClick(dialog, Qt::Key(key));
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), result);
        }
        // Only the three-colour dialog is checked for OK and Cancel buttons.
        QVERIFY(ButtonByText(three, QStringLiteral("OK")));
        QVERIFY(ButtonByText(three, QStringLiteral("Cancel")));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Runs after the QApplication exists and before any test measures or shows text.
    InstallFontSubstitutes();
    ColourDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ColourDialogsTest.moc"
