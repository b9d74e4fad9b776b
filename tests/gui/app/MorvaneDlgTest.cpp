/*
 * Drives the main analysis window, MorvaneDlg, through MainWindowFixture, with init resetting the
 * fixture before each case. Most cases fill the start-up data slots, then build or show a window
 * from the fixture's Environment and act on it with simulated mouse, key and drop events. They
 * read the outcome from the window and from the fixture's recorded services, import questions and
 * in-memory profile. Each dialog that runs modally is answered by a WhenModal callback registered
 * before the action that opens it. Settings reach the profile only when the window is destroyed,
 * so checks of stored keys come after window.reset().
 */
#include "gui/app/MorvaneDlg.h"
#include "MainWindowFixture.h"
#include "SameNumber.h"
#include "core/app/ProfileKeys.h"
#include "core/app/Settings.h"
#include "core/charts/RecordingSurface.h"
#include "core/files/FilePath.h"
#include "core/report/ReportContent.h"
#include "core/table/RawDataExport.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/IconButton.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/VelocityRichEdit.h"
#include "gui/colour/SetThreeColorDlg.h"
#include "gui/colour/SetTwoColorDlg.h"
#include "gui/data/ImportOptionsDlg.h"
#include "gui/data/SelectDataDlg.h"
#include "platform/Fonts.h"
#include "platform/QSettingsProfile.h"
#include "platform/QtConversions.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <clocale>
#include <cmath>
#include <fstream>
#include <numbers>

using namespace quendral;
using namespace quendral::testing;

// Lets QSignalSpy hold analysisRun's AnalysisKind argument, so it can be read back with
// value<AnalysisKind>() in the key and start-up cases.
Q_DECLARE_METATYPE(quendral::AnalysisKind)

namespace {

// Client size, slot count and start-up timeout are taken from the fixture, so the expected
// rectangles here agree with the window it shows. The timeout bounds the waits for the analysis
// that runs after show().
constexpr int kClientWidth = MainWindowFixture::kClientWidth;
constexpr int kClientHeight = MainWindowFixture::kClientHeight;
constexpr int kStartupSlots = MainWindowFixture::kStartupSlots;
constexpr int kStartupTimeoutMs = MainWindowFixture::kStartupTimeoutMs;
// With this maker page set, the window opens it exactly once, when it is destroyed (see the
// settings and exit cases); an empty page opens nothing.
const QString kMakerUrl = QStringLiteral("https://maker.example/quendral");
// The summary line produced by FillStartupSlots("单摆运动实验") with the default ball "钢球". Cases that
// must leave the loaded record untouched compare against it.
const char* const kPendulumSummary = "项目:单摆运动实验,摆线长:1000.00mm,实验球:钢球20.00mm/32.60g";

// Takes right and bottom as exclusive edges and takes 1 off each, because QRect's corner
// constructor includes its bottom-right pixel. For example, ClientRect(10, 20, 824, 314) is 814 by
// 294 pixels at (10, 20).
QRect ClientRect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The widget's place on the window (a pane's chart geometry is chartGeometry()).
QRect Placed(const QWidget* widget)
{
    return widget->geometry();
}

// Matches the text exactly, mnemonic ampersand included (as in "前景颜色(&F)"), and returns the first
// match in findChildren order, or nullptr.
QPushButton* ButtonByText(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Writes the three profile keys a colour slot is read from, named by slot number and channel; slot
// 3 gives "3Red", "3Green" and "3Blue".
void StoreColour(MemoryProfile& profile, int slot, int red, int green, int blue)
{
    const std::string prefix = std::to_string(slot);
    profile.values[{kProfileSection, prefix + "Red"}] = red;
    profile.values[{kProfileSection, prefix + "Green"}] = green;
    profile.values[{kProfileSection, prefix + "Blue"}] = blue;
}

} // namespace

class MorvaneDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every case and every data row, so each of them starts from a freshly reset
    // fixture. A failing Reset fails the case before it starts.
    void init() { QVERIFY(m_fixture.Reset()); }

    // At the default ratio of one half, the 588-pixel chart height (612 − 20 − 4 for the bar)
    // splits 294/294, giving 20–314 and 318–612. The 810 pixels of width left after the vertical
    // bar give 405 to each lower pane: 10–415 and 419–824. The icon buttons are 36 pixels square
    // and 41 apart.
    void layoutAtClientSize()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        QCOMPARE(Placed(window->distancePane()), ClientRect(10, 20, 824, 314));
        QCOMPARE(Placed(window->velocityPane()), ClientRect(10, 318, 415, 612));
        QCOMPARE(Placed(window->accelerPane()), ClientRect(419, 318, 824, 612));
        QCOMPARE(window->summaryLabel()->geometry(), ClientRect(10, 3, 824, 17));
        QCOMPARE(window->button(1004)->geometry(), ClientRect(10, 620, 46, 656));
        QCOMPARE(window->button(1005)->geometry().left(), 51);
        QCOMPARE(window->button(1006)->geometry().left(), 92);
        QCOMPARE(window->button(1009)->geometry(), ClientRect(788, 620, 824, 656));

        // The free area (margins, splitter bars, the strip) is slot 3.
        const QImage shot = window->grab().toImage();
        // Slot 3's colour when the profile holds none. The five points lie in the left margin, on
        // the horizontal bar (314–318), on the vertical bar (415–419), on the button strip and in
        // the bottom-right margin.
        const QColor purple(104, 58, 124);
        for (QPoint free : {QPoint(5, 300), QPoint(300, 315), QPoint(416, 500), QPoint(400, 640),
                            QPoint(829, 660)})
            QCOMPARE(shot.pixelColor(free), purple);
    }

    void maximiseAndRestoreByDoubleClick()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        // A double click maximises the pane over the whole chart area (10 pixels in from each
        // side, 50 above the bottom) and hides the other two panes.
        QTest::mouseDClick(window->velocityPane(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(window->maximised()[PaneId::Velocity]);
        QCOMPARE(Placed(window->velocityPane()),
                 ClientRect(10, 20, kClientWidth - 10, kClientHeight - 50));
        QVERIFY(window->velocityPane()->isVisible());
        QVERIFY(!window->distancePane()->isVisible());
        QVERIFY(!window->accelerPane()->isVisible());
        // The pane now starts at (10, 20), so window pixel (300, 316), on the old splitter bar,
        // must match the pane's own pixel (290, 296).
        QCOMPARE(window->grab().toImage().pixelColor(300, 316),
                 window->velocityPane()->grab().toImage().pixelColor(290, 296));

        // A second double click restores the split at exactly the earlier geometry.
        QTest::mouseDClick(window->velocityPane(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(!window->maximised().Any());
        QCOMPARE(Placed(window->velocityPane()), ClientRect(10, 318, 415, 612));
        QVERIFY(window->distancePane()->isVisible());
        QVERIFY(window->accelerPane()->isVisible());
    }

    void splitterDrag_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("bar"); // distance pane's bottom or velocity pane's right
        // Releases beyond the allowed band clamp the bar to the band's edge: y 160 gives 170, y
        // 900 gives 462 and x 800 gives 769. The press points 315/316 and 416/417 each lie inside
        // a 4-pixel bar.
        QTest::newRow("horizontal, inside the band")
            << QPoint(300, 315) << QPoint(300, 200) << true << 200;
        QTest::newRow("horizontal, 10 above the limit")
            << QPoint(300, 315) << QPoint(300, 160) << true << 170;
        QTest::newRow("horizontal, below the window")
            << QPoint(300, 316) << QPoint(300, 900) << true << 462;
        QTest::newRow("vertical, inside the band")
            << QPoint(416, 400) << QPoint(333, 400) << false << 333;
        QTest::newRow("vertical, beyond the right limit")
            << QPoint(417, 400) << QPoint(800, 400) << false << 769;
    }

    void splitterDrag()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(bool, horizontal);
        QFETCH(int, bar);
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();

        QTest::mousePress(window.get(), Qt::LeftButton, {}, press);
        QVERIFY(window->isDragging());
        QVERIFY(window->trackingBar()->isVisible());
        const QPoint inside = horizontal ? QPoint(300, 250) : QPoint(600, 400);
        QTest::mouseMove(window.get(), inside);
        // While dragging, the tracking bar is 4 pixels thick and centred on the pointer: y 250
        // gives 248–252 across the full width, and x 600 gives 598–602 over the lower row.
        const QRect expectedBar =
            horizontal ? ClientRect(10, 248, 824, 252) : ClientRect(598, 318, 602, 612);
        QCOMPARE(window->trackingBar()->geometry(), expectedBar);
        // Outside the band the bar stays where it was.
        QTest::mouseMove(window.get(), horizontal ? QPoint(300, 40) : QPoint(30, 400));
        QCOMPARE(window->trackingBar()->geometry(), expectedBar);

        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, release);
        QVERIFY(!window->isDragging());
        QVERIFY(!window->trackingBar()->isVisible());
        // After release, the bar's top or left edge is the clamped release point, and the next
        // pane begins 4 pixels further on.
        if (horizontal) {
            QCOMPARE(Placed(window->distancePane()).bottom() + 1, bar);
            QCOMPARE(Placed(window->velocityPane()).top(), bar + 4);
        } else {
            QCOMPARE(Placed(window->velocityPane()).right() + 1, bar);
            QCOMPARE(Placed(window->accelerPane()).left(), bar + 4);
        }
        // Only the first row checks the stored ratio. A bar at 200 leaves the displacement pane
        // 200 − 20 = 180 of the 588 pixels, so fDistanceBottomScale becomes 180/588.
        if (release == QPoint(300, 200))
            QCOMPARE(window->settings().fDistanceBottomScale, 180.0f / 588.0f);
    }

    void sizingCursorsOverTheBars()
    {
        auto window = ShowWindow();
        // (300, 316) is still on the 4-pixel horizontal bar. (5, 300) and (400, 640), a margin and
        // the strip, keep the arrow.
        const std::pair<QPoint, Qt::CursorShape> moves[] = {
            {QPoint(300, 315), Qt::SizeVerCursor}, {QPoint(416, 500), Qt::SizeHorCursor},
            {QPoint(5, 300), Qt::ArrowCursor},     {QPoint(300, 316), Qt::SizeVerCursor},
            {QPoint(400, 640), Qt::ArrowCursor},
        };
        // A move without buttons puts the system's pointer there; on Windows
        // the window hears of it a little later.
        for (const auto& [point, shape] : moves) {
            QTest::mouseMove(window.get(), point);
            QTRY_COMPARE(window->cursor().shape(), shape);
        }
    }

    void buttonsTakeTheirColoursFromSlot3()
    {
        // Slot 3 sets each icon button's normal colour, and the hover colour is its inverse, 255
        // minus each channel: (20, 200, 100) gives (235, 55, 155).
        StoreColour(m_profile, 3, 20, 200, 100);
        auto window = ShowWindow();
        // Tooltips in the order of ids 1004, 1005, 1006 and 1009: select data file, result output,
        // help with F6, exit.
        const QStringList tips{"选择数据文件", "实验结果输出", "帮助系统,快捷键F6", "退出软件"};
        const int ids[] = {1004, 1005, 1006, 1009};
        for (int k = 0; k < 4; ++k) {
            IconButton* button = window->button(ids[k]);
            QCOMPARE(button->toolTip(), tips[k]);
            QCOMPARE(button->normalColour(), QColor(20, 200, 100));
            QCOMPARE(button->focusColour(), QColor(246, 170, 70));
            QCOMPARE(button->hoverColour(), QColor(235, 55, 155));
            // An icon covers the button's middle.
            QVERIFY(button->grab().toImage().pixelColor(18, 18) != button->CurrentBackground());
        }
    }

    void colourMenuOnlyOnTheStrip_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("opens");
        QTest::newRow("strip") << QPoint(400, 640) << true;
        // The strip starts where the third button ends, at x 128 (92 + 36), just below the lower
        // panes at y 612. The points that must not open the menu lie in margins, in the 46–51 gap
        // between the first two buttons, and on a splitter bar.
        QTest::newRow("strip's left end") << QPoint(128, 612) << true;
        QTest::newRow("margin left of the first button") << QPoint(5, 640) << false;
        QTest::newRow("between the first two buttons") << QPoint(48, 640) << false;
        QTest::newRow("right margin") << QPoint(830, 640) << false;
        QTest::newRow("splitter bar") << QPoint(300, 315) << false;
    }

    void colourMenuOnlyOnTheStrip()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, opens);
        auto window = ShowWindow();
        QTest::mouseClick(window.get(), Qt::RightButton, {}, point);
        QCOMPARE(window->colourMenu() != nullptr, opens);
        if (!opens)
            return;
        // Five items: separator, choose colour, high contrast (checkable, off until switched),
        // restore default colours, separator. Other cases reach items 1 to 3 by these indexes.
        const QList<QAction*> actions = window->colourMenu()->actions();
        QCOMPARE(actions.size(), 5);
        QVERIFY(actions[0]->isSeparator());
        QCOMPARE(actions[1]->text(), QStringLiteral("选择颜色"));
        QCOMPARE(actions[2]->text(), QStringLiteral("高对比度"));
        QVERIFY(actions[2]->isCheckable());
        QVERIFY(!actions[2]->isChecked());
        QCOMPARE(actions[3]->text(), QStringLiteral("恢复默认颜色"));
        QVERIFY(actions[4]->isSeparator());
        window->colourMenu()->close();
    }

    void colourCommandSetsSlots2And3()
    {
        auto window = ShowWindow();
        QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(400, 640));
        QVERIFY(window->colourMenu());
        QAction* item = window->colourMenu()->actions()[1];

        // Picking a colour and cancelling the dialog changes nothing.
        m_services.colours.push_back(QColor(Qt::white));
        WhenModal([](QWidget* modal) {
            QVERIFY(qobject_cast<SetTwoColorDlg*>(modal));
            ButtonByText(modal, QStringLiteral("背景颜色(B)"))->click();
            static_cast<QDialog*>(modal)->reject();
        });
        item->trigger();
        QCOMPARE(m_services.colourRequests.back(), QColor(104, 58, 124));
        QCOMPARE(window->settings().colorSlots[3], Rgb(104, 58, 124));

        // Two answers for two requests: the background button edits slot 3 and the foreground
        // button edits slot 2, whose starting colour is the summary's yellow. Accepting stores
        // both and repaints the summary, the buttons and the free area.
        m_services.colours.push_back(QColor(Qt::white));
        m_services.colours.push_back(QColor(0, 0, 128));
        WhenModal([](QWidget* modal) {
            ButtonByText(modal, QStringLiteral("背景颜色(B)"))->click();
            ButtonByText(modal, QStringLiteral("前景颜色(&F)"))->click();
            static_cast<QDialog*>(modal)->accept();
        });
        window->SelectColour();
        QCOMPARE(m_services.colourRequests.back(), QColor(255, 255, 0));
        QCOMPARE(window->settings().colorSlots[3], Rgb(255, 255, 255));
        QCOMPARE(window->settings().colorSlots[2], Rgb(0, 0, 128));
        QCOMPARE(window->summaryLabel()->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(window->summaryLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(window->button(1004)->normalColour(), QColor(Qt::white));
        // Hover is the inverse of the new normal colour, so white gives black.
        QCOMPARE(window->button(1004)->hoverColour(), QColor(Qt::black));
        QCOMPARE(window->grab().toImage().pixelColor(5, 300), QColor(Qt::white));

        // Destroying the window writes the slots: white gives 3Green 255 and navy gives 2Blue 128.
        window.reset();
        QCOMPARE(m_profile.values.at({kProfileSection, "3Green"}), 255);
        QCOMPARE(m_profile.values.at({kProfileSection, "2Blue"}), 128);
    }

    void highContrastRepaintsEveryPaneAndIsKept()
    {
        auto window = ShowWindow();
        QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(400, 640));
        QVERIFY(window->colourMenu());
        // Item 2 replaces every slot with the defaults' high-contrast variant and pushes it into
        // each pane's colours.
        window->colourMenu()->actions()[2]->trigger();

        const ColorSlots palette = ColorSlots::Defaults().WithHighContrast();
        QCOMPARE(window->settings().colorSlots, palette);
        QCOMPARE(window->velocityPane()->colours().curveColour,
                 palette[ColorSlots::kVelocityPane + ColorSlots::kCurveOffset]);
        // The panes show it: a corner of each is its new background.
        for (QWidget* pane : {static_cast<QWidget*>(window->distancePane()),
                              static_cast<QWidget*>(window->velocityPane()),
                              static_cast<QWidget*>(window->accelerPane())})
            QTRY_COMPARE(pane->grab().toImage().pixelColor(3, 3), QColor(Qt::black));
        QCOMPARE(window->summaryLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));

        // On destruction the high-contrast slots are written, so 5Red and 7Red hold 0.
        window.reset();
        QCOMPARE(m_profile.values.at({kProfileSection, "5Red"}), 0);
        QCOMPARE(m_profile.values.at({kProfileSection, "7Red"}), 0);
    }

    // "高对比度" is a switch: checked it keeps the colours in use, unchecked
    // it gives every one of them back, also after a restart through the
    // profile file; "恢复默认颜色" gives the first run's colours and unchecks it.
    void highContrastCanBeLeftAgain()
    {
        // Every slot gets its own colour, (20k, 240 − 15k, 100 + 5k) for slot k (slot 3 is (60,
        // 195, 115)), so a slot given back from the wrong place shows.
        ColorSlots chosen;
        for (int slot = 0; slot < ColorSlots::kCount; ++slot)
            chosen[slot] = Rgb(20 * slot, 240 - 15 * slot, 100 + 5 * slot);
        const ColorSlots palette = chosen.WithHighContrast();
        // A real INI file rather than the memory profile, so the second window reads what the
        // first one wrote when it was destroyed.
        const QString path = m_fixture.FilePath(QStringLiteral("quendral.ini"));
        {
            QSettingsProfile profile(path);
            SaveSettings(Settings{chosen}, profile);
        }
        FillStartupSlots("单摆运动实验");
        const MorvaneDlg::Environment memory = Environment();
        // The fixture's environment with only the profile swapped for the INI-backed one.
        const auto open = [&](QSettingsProfile& profile) {
            return ShowWindow({memory.services, profile, memory.programDir, memory.makerUrl,
                               memory.dataDirs, memory.startupFile, memory.askTableOptions});
        };
        // The menu's item 2 as the window shows it, and a click on it or item 3.
        const auto item = [](MorvaneDlg& window, int index) {
            // A right click on the strip opens the menu anew, so the item's check mark is read as
            // the window shows it now; the result is nullptr when no menu opened.
            QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(400, 640));
            return window.colourMenu() ? window.colourMenu()->actions()[index] : nullptr;
        };
        const auto corner = [](QWidget* pane) { return pane->grab().toImage().pixelColor(3, 3); };

        {
            QSettingsProfile profile(path);
            auto window = open(profile);
            QCOMPARE(window->settings().colorSlots, chosen);
            QAction* highContrast = item(*window, 2);
            QVERIFY(highContrast && !highContrast->isChecked());
            // Switching on keeps the chosen colours aside and shows the palette; switching off
            // below must return them.
            highContrast->trigger();
            QCOMPARE(window->settings().colorSlots, palette);
            QVERIFY(window->highContrast().on());
            QTRY_COMPARE(corner(window->distancePane()), QColor(Qt::black));

            // Switching off gives back every chosen slot, the pane backgrounds and the window
            // background included.
            highContrast = item(*window, 2);
            QVERIFY(highContrast->isChecked());
            highContrast->trigger();
            QCOMPARE(window->settings().colorSlots, chosen);
            QVERIFY(!window->highContrast().on());
            QTRY_COMPARE(
                corner(window->distancePane()),
                ToQColor(chosen[ColorSlots::kDistancePane + ColorSlots::kBackgroundOffset]));
            QCOMPARE(window->summaryLabel()->palette().color(QPalette::Window),
                     ToQColor(chosen[ColorSlots::kWindowBackground]));

            // Left on when this window is destroyed, so the file must hold both the palette in use
            // and the chosen colours it keeps.
            item(*window, 2)->trigger();
            QCOMPARE(window->settings().colorSlots, palette);
        }
        {
            QSettingsProfile profile(path);
            auto window = open(profile);
            // After the restart the window starts in high contrast with the item checked, and
            // switching off still returns the colours chosen before.
            QCOMPARE(window->settings().colorSlots, palette);
            QAction* highContrast = item(*window, 2);
            QVERIFY(highContrast->isChecked());
            highContrast->trigger();
            QCOMPARE(window->settings().colorSlots, chosen);

            // On again, then restore defaults: the first run's colours replace the palette and the
            // switch turns off, which the file's highContrast key records as 0.
            item(*window, 2)->trigger();
            item(*window, 3)->trigger();
            QCOMPARE(window->settings().colorSlots, ColorSlots::Defaults());
            QVERIFY(!item(*window, 2)->isChecked());
            QTRY_COMPARE(corner(window->velocityPane()),
                         ToQColor(ColorSlots::Defaults()[ColorSlots::kVelocityPane +
                                                         ColorSlots::kBackgroundOffset]));
            window->colourMenu()->close();
        }
        QSettings saved(path, QSettings::IniFormat);
        QCOMPARE(saved.value(QStringLiteral("quendral-contrast/highContrast")).toInt(), 0);
    }

    // Ctrl+= / Ctrl+- / Ctrl+0 scale the whole window: the layout is the one
    // of the client area the scale shows, every control is placed and drawn
    // at the scale, and the strip's menu answers where the strip is shown.
    void projectorScaleKeys()
    {
        auto window = ShowWindow();
        const int summaryAt100 = QFontInfo(window->summaryLabel()->font()).pixelSize();
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(window->button(1009), key, Qt::ControlModifier);
        };
        // Each Ctrl+= adds 25 percent, so two presses go 100, 125, 150.
        press(Qt::Key_Equal);
        press(Qt::Key_Equal);
        QCOMPARE(window->viewScale().percent, 150);
        const double factor = 1.5;
        // The layout is computed for the client area the scale shows (the real size divided by
        // 1.5, truncated) at the default ratios. Each rectangle is then multiplied by 1.5 to place
        // its widget.
        const WindowLayout expected =
            quendral::LayoutControls(static_cast<int>(window->width() / factor),
                                     static_cast<int>(window->height() / factor), 0.5f, 0.5f);
        QCOMPARE(window->layout().velocityRect, expected.velocityRect);
        QCOMPARE(window->layout().exitButtonRect, expected.exitButtonRect);
        QCOMPARE(window->velocityPane()->viewScale(), factor);
        QCOMPARE(window->velocityPane()->geometry(),
                 ToQRect(ScaledRect(expected.velocityRect, factor)));
        QCOMPARE(window->button(1009)->geometry(),
                 ToQRect(ScaledRect(expected.exitButtonRect, factor)));
        QVERIFY(QFontInfo(window->summaryLabel()->font()).pixelSize() > summaryAt100);

        // The strip's menu must answer at the strip's scaled place.
        const QPoint strip = ToQRect(ScaledRect(expected.menuStripRect, factor)).center();
        QTest::mouseClick(window.get(), Qt::RightButton, {}, strip);
        QVERIFY(window->colourMenu());
        window->colourMenu()->close();

        // Ctrl+- takes 25 off, to 125. Ten more Ctrl+= would reach 375 but stop at 250. Ctrl+0
        // returns to 100, the unscaled layout and the original font.
        press(Qt::Key_Minus);
        QCOMPARE(window->viewScale().percent, 125);
        for (int k = 0; k < 10; ++k)
            press(Qt::Key_Equal);
        QCOMPARE(window->viewScale().percent, 250);
        QCOMPARE(window->accelerPane()->viewScale(), 2.5);
        press(Qt::Key_0);
        QCOMPARE(window->viewScale().percent, 100);
        QCOMPARE(window->velocityPane()->geometry(), ToQRect(window->layout().velocityRect));
        QCOMPARE(QFontInfo(window->summaryLabel()->font()).pixelSize(), summaryAt100);

        // Back to 125, the value the profile holds at the end. F11 toggles the fullScreen flag on
        // and off, and the window follows it.
        press(Qt::Key_Equal);
        QTest::keyClick(window->button(1009), Qt::Key_F11);
        QVERIFY(window->viewScale().fullScreen);
        QTRY_VERIFY(window->isFullScreen());
        QTest::keyClick(window->button(1009), Qt::Key_F11);
        QVERIFY(!window->viewScale().fullScreen);

        // Kept in the profile, in a section of its own.
        window.reset();
        QCOMPARE(m_profile.values.at({kViewSection, "scalePercent"}), 125);
        QCOMPARE(m_profile.values.at({kViewSection, "fullScreen"}), 0);
    }

    // Leaving full screen puts the window back where it was, at the size it
    // had, every time; after a change of scale it takes its scaled size at
    // the screen's corner instead.
    void leavingFullScreenRestoresTheFrame()
    {
        auto window = ShowWindow();
        // A known geometry to return to; QTRY waits until the platform has applied it.
        window->setGeometry(QRect(QPoint(37, 45), QSize(700, 560)));
        QTRY_COMPARE(window->geometry(), QRect(QPoint(37, 45), QSize(700, 560)));
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        // Two round trips, so a restore that works only once fails the second.
        for (int trip = 0; trip < 2; ++trip) {
            window->ToggleFullScreen();
            QTRY_VERIFY(window->isFullScreen());
            QTRY_VERIFY(window->geometry() != client);
            window->ToggleFullScreen();
            QTRY_VERIFY(!window->isFullScreen());
            QTRY_COMPARE(window->frameGeometry(), frame);
            QCOMPARE(window->geometry(), client);
            // The panes are laid out for the size it has again.
            QCOMPARE(window->layout().velocityRect,
                     quendral::LayoutControls(window->width(), window->height(), 0.5f, 0.5f)
                         .velocityRect);
        }

        window->ToggleFullScreen();
        QTRY_VERIFY(window->isFullScreen());
        window->SetScalePercent(125);
        window->ToggleFullScreen();
        QTRY_VERIFY(!window->isFullScreen());
        QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(0, 0));
        QVERIFY(window->width() > client.width());
    }

    void escapeLeavesTheWindowOpen()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        // Esc on the window, on a focused pane and on the exit button must not close the dialog;
        // its result stays the Rejected it starts with, and nothing is opened.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        window->distancePane()->setFocus();
        QTest::keyClick(window->distancePane(), Qt::Key_Escape);
        QTest::keyClick(window->button(1009), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected)); // still the initial result
        QVERIFY(m_services.openedDocuments.empty());
    }

    void functionKeysFromAPane()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        // F8 from a focused pane runs the analysis once; the pendulum slots give a sine fit.
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        window->velocityPane()->setFocus();
        QTest::keyClick(window->velocityPane(), Qt::Key_F8);
        QCOMPARE(analyses.count(), 1);
        QCOMPARE(analyses.takeFirst().at(0).value<AnalysisKind>(), AnalysisKind::SineFit);

        // F6 needs the help document to exist; without it a message appears instead, as the
        // missing-document case shows.
        WriteHelpDocument();
        QTest::keyClick(window->accelerPane(), Qt::Key_F6);
        QTRY_COMPARE(VisibleHelpWindows(*window), 1);
        window->findChild<HelpWindow*>()->close();
        QTRY_COMPARE(VisibleHelpWindows(*window), 0);

        // The help button does the same; other keys do nothing of the window's.
        window->button(1006)->click();
        QTRY_COMPARE(VisibleHelpWindows(*window), 1);
        // takeFirst emptied the spy, so a count of 0 shows that F7 ran no analysis.
        QTest::keyClick(window->distancePane(), Qt::Key_F7);
        QCOMPARE(analyses.count(), 0);
        QVERIFY(m_services.messages.empty());
    }

    void helpWindowShowsTheDocument()
    {
        FillStartupSlots("单摆运动实验");
        // Written before the window is shown, into the fixture folder where the window looks for
        // Kestrune.html.
        WriteHelpDocument();
        auto window = ShowWindow();
        window->distancePane()->setFocus();
        QTest::keyClick(window->distancePane(), Qt::Key_F6);
        QTRY_COMPARE(VisibleHelpWindows(*window), 1);
        auto* help = window->findChild<HelpWindow*>();
        QCOMPARE(help->windowTitle(), QStringLiteral("Quendral 帮助"));
        QVERIFY(help->isWindow());
        QCOMPARE(help->windowModality(), Qt::NonModal);
        QVERIFY(help->toPlainText().contains(QStringLiteral("第二节")));
        // The picture beside the document is found.
        const QVariant picture =
            help->document()->resource(QTextDocument::ImageResource, QUrl("picture.png"));
        QCOMPARE(picture.value<QImage>().size(), QSize(3, 2));

        // An internal link moves within the document.
        QCOMPARE(help->verticalScrollBar()->value(), 0);
        // An in-page link must scroll, because the second heading lies below the first screen.
        help->setSource(QUrl("#second"));
        QTRY_VERIFY(help->verticalScrollBar()->value() > 0);
        // The link scrolls within the same document: the first section's text is still there.
        QVERIFY(help->toPlainText().contains(QStringLiteral("第一节")));

        // F6 again raises the same window; the main window stays usable.
        window->activateWindow();
        // A second F6 reuses the existing help window rather than making another.
        QTest::keyClick(window->distancePane(), Qt::Key_F6);
        QCOMPARE(window->findChildren<HelpWindow*>().size(), 1);
        QTRY_VERIFY(help->isActiveWindow());

        // Esc closes it, and the next F6 opens a new one.
        QTest::keyClick(help, Qt::Key_Escape);
        // Esc destroys the help window, not only hides it, since it leaves the main window's
        // children.
        QTRY_COMPARE(window->findChildren<HelpWindow*>().size(), 0);
        QVERIFY(window->isVisible());
        window->button(1006)->click();
        QTRY_COMPARE(VisibleHelpWindows(*window), 1);
        // The help is shown inside the program; no document is handed to the system.
        QVERIFY(m_services.openedDocuments.empty());
    }

    void missingHelpDocumentIsReported()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        // No document was written, so F6 reports the missing file, with its path in native
        // separators inside the fixed text, and opens no window.
        QTest::keyClick(window->distancePane(), Qt::Key_F6);
        QCOMPARE(m_services.messages.size(), size_t(1));
        QCOMPARE(m_services.messages[0].text,
                 QStringLiteral("帮助文件") +
                     QDir::toNativeSeparators(m_fixture.FilePath(QStringLiteral("Kestrune.html"))) +
                     QStringLiteral("不存在！"));
        QCOMPARE(m_services.messages[0].caption, QStringLiteral("提示"));
        QCOMPARE(window->findChildren<HelpWindow*>().size(), 0);
    }

    // Enter presses the focused icon button, and only that: on a pane it
    // does nothing of the window's.
    void enterPressesTheFocusedButton()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        window->distancePane()->setFocus();
        // Return on a pane neither closes the window nor raises a message.
        QTest::keyClick(window->distancePane(), Qt::Key_Return);
        QVERIFY(window->isVisible());
        QVERIFY(m_services.openedDocuments.empty());

        QCOMPARE(m_services.messages.size(), size_t(0));

        window->button(1006)->setFocus();
        // Return presses the focused help button; with no document written here, the press shows
        // up as the one message.
        QTest::keyClick(window->button(1006), Qt::Key_Return);
        QCOMPARE(m_services.messages.size(), size_t(1)); // no help document here

        window->button(1009)->setFocus();
        // Keypad Enter on the exit button closes the window, with no further message.
        QTest::keyClick(window->button(1009), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!window->isVisible());
        QCOMPARE(m_services.messages.size(), size_t(1));
    }

    void startupRunsTheAnalysisOnceAndFocusesExit()
    {
        // The second argument names both balls, separated by '#': ball 1 steel and ball 2
        // aluminium in the summary below.
        FillStartupSlots("动量守恒定律实验", "钢球#铝球");
        auto window = std::make_unique<MorvaneDlg>(Environment());
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        window->show();
        // The start-up analysis runs after show(), so the wait is bounded by the start-up timeout;
        // the momentum slots give AnalysisKind::Momentum.
        QTRY_COMPARE_WITH_TIMEOUT(analyses.count(), 1, kStartupTimeoutMs);
        QCOMPARE(analyses.at(0).at(0).value<AnalysisKind>(), AnalysisKind::Momentum);
        QCOMPARE(window->focusWidget(), window->button(1009));
        QVERIFY(m_services.messages.empty());
        QCOMPARE(window->summaryLabel()->text(),
                 QStringLiteral("项目:动量守恒定律实验,球1:钢球20.00mm/32.60g,"
                                "球2:铝球19.99mm/11.50g"));
    }

    void startupWithABadFile_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("missing") << true << QStringLiteral("数据文件不存在,请重新下载完整的版本")
                                 << QStringLiteral("提示");
        QTest::newRow("damaged") << false << QStringLiteral("数据文件遭到破坏,请重新下载!")
                                 << QStringLiteral("系统警告");
    }

    void startupWithABadFile()
    {
        QFETCH(bool, missing);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        // The missing row fills no slot at all after the reset. The damaged row writes slots whose
        // first line is "数据档案:x" rather than the "数据文件:" a data file opens with.
        if (!missing)
            FillStartupSlots("单摆运动实验", "钢球", "数据档案:x");

        auto window = std::make_unique<MorvaneDlg>(Environment());
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(StartupDone(*window), kStartupTimeoutMs);
        QCOMPARE(m_services.messages.size(), size_t(1));
        QCOMPARE(m_services.messages[0].text, text);
        QCOMPARE(m_services.messages[0].caption, caption);
        // Either failure leaves an empty record and the prompt to open a file, and F8 then runs
        // nothing.
        QCOMPARE(window->summaryLabel()->text(), QStringLiteral("请点击打开按钮打开文件..."));
        QCOMPARE(window->Record().sampleCount, 0);
        QTest::keyClick(window.get(), Qt::Key_F8);
        QCOMPARE(analyses.count(), 0);
    }

    // The user's own data directory comes before the program directory: its
    // file is loaded, and a damaged one there is reported as damaged even
    // though the program directory holds a good copy.
    void startupTakesTheFirstDirectoryHoldingTheSlot_data()
    {
        QTest::addColumn<QString>("userFirstLine"); // empty: no file in the user's directory
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("messages");
        QTest::newRow("user file")
            << QStringLiteral("数据文件:mine.txt")
            << QStringLiteral("项目:能量守恒定律实验,实验球:木球20.00mm/32.60g") << 0;
        QTest::newRow("program file") << QString() << QString::fromUtf8(kPendulumSummary) << 0;
        QTest::newRow("damaged user file") << QStringLiteral("数据文档:mine.txt")
                                           << QStringLiteral("请点击打开按钮打开文件...") << 1;
    }

    void startupTakesTheFirstDirectoryHoldingTheSlot()
    {
        QFETCH(QString, userFirstLine);
        QFETCH(QString, summary);
        QFETCH(int, messages);
        QTemporaryDir userDir;
        const std::filesystem::path user = userDir.path().toStdString();
        FillStartupSlots("单摆运动实验");
        // The start-up slot is picked at random, so the user's file goes into every one of the
        // kStartupSlots slots.
        if (!userFirstLine.isEmpty())
            for (int slot = 0; slot < kStartupSlots; ++slot)
                WriteDataFile(
                    user, slot,
                    DataFileText("能量守恒定律实验", "木球", 40, userFirstLine.toStdString()));

        MorvaneDlg::Environment environment = Environment();
        // The user's folder is searched first, the program folder second.
        environment.dataDirs = {user, Dir()};
        auto window = std::make_unique<MorvaneDlg>(environment);
        // No show(): the start-up file is already loaded by the constructor, so the summary and
        // messages can be read at once.
        QCOMPARE(window->summaryLabel()->text(), summary);
        QCOMPARE(m_services.messages.size(), size_t(messages));
    }

    void summaryLineInSlot2OnSlot3()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        QLabel* label = window->summaryLabel();
        QCOMPARE(label->text(), QString::fromUtf8(kPendulumSummary));
        // Text in slot 2's default yellow on slot 3's purple; the label fills its own background
        // so that slot 3 shows behind the text.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(104, 58, 124));
        QVERIFY(label->autoFillBackground());
    }

    // The ball text comes from the data file and is shown as it stands, even
    // when it looks like markup.
    void summaryLineShowsFileTextLiterally()
    {
        // The ball name is markup that would turn the text lime if the label rendered rich text.
        FillStartupSlots("单摆运动实验", "<font color=lime>绿球绿球绿球</font>");
        auto window = ShowWindow();
        QLabel* label = window->summaryLabel();
        QCOMPARE(label->text(),
                 QStringLiteral("项目:单摆运动实验,摆线长:1000.00mm,"
                                "实验球:<font color=lime>绿球绿球绿球</font>20.00mm/32.60g"));
        // Read as markup, the glyphs would be drawn in lime rather than slot 2.
        const QImage shot = label->grab().toImage();
        // Any lime pixel fails the case; the yellow text has red 255, so it never meets red < 60.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                QVERIFY2(!(pixel.green() > 200 && pixel.red() < 60),
                         qPrintable(QStringLiteral("lime at %1,%2").arg(x).arg(y)));
            }
    }

    void selectingADataFile()
    {
        FillStartupSlots("单摆运动实验");
        // Slot 23 holds a good energy file, different from the start-up pendulum, so its load
        // shows in the summary.
        WriteDataFile(Dir(), 23, DataFileText("能量守恒定律实验", "木球", 40));
        auto window = ShowWindow();

        // A damaged file: the dialog stays open, nothing changes; then cancel.
        WriteDataFile(Dir(), 12, DataFileText("自由落体运动实验", "钢球", 40, "数据文件"));
        WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<SelectDataDlg*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->SelectedSlot(), 6);
            dialog->SlotButton(12)->click();
            dialog->ConfirmSelection();
            QVERIFY(dialog->isVisible());
            dialog->reject();
        });
        window->button(1004)->click();
        QCOMPARE(m_services.messages.size(), size_t(1));
        QCOMPARE(window->summaryLabel()->text(), QString::fromUtf8(kPendulumSummary));

        WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<SelectDataDlg*>(modal);
            QCOMPARE(dialog->SelectedSlot(), 6);
            dialog->SlotButton(23)->click();
            dialog->ConfirmSelection();
        });
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        window->button(1004)->click();
        QCOMPARE(window->summaryLabel()->text(),
                 QStringLiteral("项目:能量守恒定律实验,实验球:木球20.00mm/32.60g"));
        QCOMPARE(window->Record().sampleCount, 40);
        QCOMPARE(analyses.count(), 0); // no analysis runs by itself after a selection
    }

    // The first frame of the panes already shows the start-up analysis: the
    // charts alone are never painted first.
    void startupPaintsTheAnalysedPanesFirst()
    {
        FillStartupSlots("单摆运动实验");
        auto window = std::make_unique<MorvaneDlg>(Environment());
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        // Counts paint events on the displacement pane and notes how many analyses had run at the
        // first one; returning false lets every paint go on.
        struct FirstPaint : QObject {
            const QSignalSpy* analyses = nullptr;
            int paints = 0;
            int analysedAtFirstPaint = -1;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && paints++ == 0)
                    analysedAtFirstPaint = static_cast<int>(analyses->count());
                return false;
            }
        } watch;
        watch.analyses = &analyses;
        window->distancePane()->installEventFilter(&watch);
        window->show();
        QTRY_VERIFY(watch.paints > 0);
        // A value of 1 means the start-up analysis ran before the pane's first paint.
        QCOMPARE(watch.analysedAtFirstPaint, 1);
    }

    void startupFile_data() { namedFileCases(); }

    // `quendral FILE`: the file replaces the random slot and is analysed as
    // at start-up; a failure leaves the record empty.
    void startupFile()
    {
        QFETCH(int, samples);
        QFETCH(QString, message);
        FillStartupSlots("单摆运动实验");
        // NamedFile writes the row's file and queues a default import answer for a plain table.
        const std::filesystem::path path = NamedFile();

        MorvaneDlg::Environment environment = Environment();
        environment.startupFile = path;
        auto window = std::make_unique<MorvaneDlg>(environment);
        QSignalSpy finished(window.get(), &MorvaneDlg::startupFinished);
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        window->show();
        // startupFinished fires once whether the load succeeds or fails, so the checks wait for it
        // rather than for an analysis.
        QTRY_COMPARE(finished.count(), 1);
        CheckRecord(*window, samples);
        CheckMessage(message, path);
        // For the good data-file row only: the file replaces the random slot, is analysed once and
        // becomes loadedPath.
        if (samples == 40) {
            QCOMPARE(window->summaryLabel()->text(),
                     QStringLiteral("项目:能量守恒定律实验,实验球:木球20.00mm/32.60g"));
            QCOMPARE(analyses.count(), 1);
            QCOMPARE(window->loadedPath(), path);
        }
    }

    void openOtherFile_data() { namedFileCases(); }

    // "打开其他文件…": success closes the dialog with the new record shown and
    // no analysis run; a failure keeps the dialog open and the record as it was.
    void openOtherFile()
    {
        QFETCH(int, samples);
        QFETCH(QString, message);
        FillStartupSlots("单摆运动实验");
        const std::filesystem::path path = NamedFile();
        auto window = ShowWindow();
        // The queued path answers the file dialog that the open button raises.
        m_services.openPaths.push_back(QString::fromStdString(path.string()));

        bool stayedOpen = false;
        WhenModal([&stayedOpen](QWidget* modal) {
            auto* dialog = qobject_cast<SelectDataDlg*>(modal);
            QVERIFY(dialog && dialog->openButton());
            QCOMPARE(dialog->openButton()->text(), QStringLiteral("打开其他文件…"));
            dialog->openButton()->click();
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->reject();
        });
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        window->button(1004)->click();

        QCOMPARE(m_services.openRequests.size(), size_t(1));
        // The filters offer data files and tables together first, then each kind alone, then all
        // files; the start folder must be an existing directory.
        QCOMPARE(m_services.openRequests[0].filters,
                 QStringList({QStringLiteral("数据文件和表格 (*.txt *.csv *.tsv)"),
                              QStringLiteral("数据文件 (*.txt)"),
                              QStringLiteral("CSV 文件 (*.csv)"), QStringLiteral("所有文件 (*)")}));
        QVERIFY(QFileInfo(m_services.openRequests[0].startDir).isDir());
        // A failed load keeps the selection dialog open and the start-up record of 40 samples; a
        // success closes it.
        QCOMPARE(stayedOpen, samples == 0);
        CheckRecord(*window, samples == 0 ? 40 : samples);
        if (samples == 0)
            QCOMPARE(window->summaryLabel()->text(), QString::fromUtf8(kPendulumSummary));
        CheckMessage(message, path);
        QCOMPARE(analyses.count(), 0);

        // The next file dialog starts in the folder just opened from.
        WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<SelectDataDlg*>(modal);
            dialog->openButton()->click();
            dialog->reject();
        });
        window->button(1004)->click();
        QCOMPARE(m_services.openRequests.size(), size_t(2));
        // canonicalPath resolves symbolic links in both paths, so the folders compare equal
        // however the temporary folder was reached.
        QCOMPARE(QDir(m_services.openRequests[1].startDir).canonicalPath(),
                 QDir(QString::fromStdString(path.parent_path().string())).canonicalPath());
    }

    void cancelledOpenKeepsTheDialog()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        bool stayedOpen = false;
        // Nothing is queued in openPaths, so the open request yields no file; the dialog stays
        // open and no message appears.
        WhenModal([&stayedOpen](QWidget* modal) {
            auto* dialog = qobject_cast<SelectDataDlg*>(modal);
            dialog->openButton()->click();
            stayedOpen = dialog->isVisible();
            dialog->reject();
        });
        window->button(1004)->click();
        QVERIFY(stayedOpen);
        QVERIFY(m_services.messages.empty());
        QCOMPARE(window->summaryLabel()->text(), QString::fromUtf8(kPendulumSummary));
    }

    void droppedFile_data() { namedFileCases(); }

    // A local file dropped on the window goes through the same load.
    void droppedFile()
    {
        QFETCH(int, samples);
        QFETCH(QString, message);
        FillStartupSlots("单摆运动实验");
        const std::filesystem::path path = NamedFile();
        auto window = ShowWindow();
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);

        QVERIFY(DropFile(*window, path));

        // A failed drop keeps the start-up record, and a drop, like a selection, runs no analysis.
        CheckRecord(*window, samples == 0 ? 40 : samples);
        CheckMessage(message, path);
        QCOMPARE(analyses.count(), 0);
    }

    void plainTableAsksForTheExperiment_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("answered"); // when asked: the answer below, else cancelled
        QTest::addColumn<int>("samples");   // 40: the record left as it was
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // empty: none
        // x is in centimetres, so its 10.5 is read as 0.105 metres.
        const QByteArray table("t (s),x (cm)\n0,10\n0.01,10.5\n0.02,12\n");
        QTest::newRow("plain table answered")
            << QStringLiteral("table.csv") << table << true << true << 3
            << QStringLiteral("牛顿第二定律实验") << QString();
        QTest::newRow("plain table cancelled")
            << QStringLiteral("table.csv") << table << true << false << 40
            << QStringLiteral("单摆运动实验") << QString();
        // Tabs and decimal commas in a .txt file: x of 0,12 m gives 0.12, and four rows give 4
        // samples.
        QTest::newRow("tab-separated txt table")
            << QStringLiteral("video.txt")
            << QByteArray("t/s\tx/m\n0\t0,1\n0,01\t0,12\n0,02\t0,15\n0,03\t0,2\n") << true << true
            << 4 << QStringLiteral("牛顿第二定律实验") << QString();
        // A PNG signature is no table: nothing is asked, the refusal is reported and the record
        // stays.
        QTest::newRow("no table at all")
            << QStringLiteral("photo.txt") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false << false
            << 40 << QStringLiteral("单摆运动实验") << QStringLiteral("无法导入此表格");

        // A record written by the program's raw-data export names its experiment, so it loads
        // without a question.
        ExperimentRecord exported;
        exported.experimentName = GbkText::FromUtf8("自由落体运动实验");
        exported.ballMass1 = 1000;
        exported.sampleCount = 5;
        exported.time = {0.0, 0.01, 0.02, 0.03, 0.04};
        exported.disp1 = {0.1, 0.1, 0.102, 0.104, 0.108};
        exported.disp2.assign(5, 0.0);
        QTest::newRow("raw-data export")
            << QStringLiteral("export.csv")
            << QByteArray::fromStdString(FormatRawDataFile(exported, GbkText("a.txt"))) << false
            << false << 5 << QStringLiteral("自由落体运动实验") << QString();
    }

    // A plain table cannot tell its experiment: the user is asked (the file
    // named) before it loads, and the answer's kind and the parameters that
    // kind uses reach the record. Cancelling changes nothing and says nothing;
    // the program's own export carries its experiment and a file that is no
    // table is refused: neither is asked about.
    void plainTableAsksForTheExperiment()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(bool, asked);
        QFETCH(bool, answered);
        QFETCH(int, samples);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        FillStartupSlots("单摆运动实验");
        const std::filesystem::path path = Dir() / fileName.toStdString();
        std::ofstream(path, std::ios::binary) << contents.toStdString();
        auto window = ShowWindow();
        const QImage before = window->distancePane()->canvas();
        // The one queued answer for the question is NewtonAnswer; an empty optional answers as a
        // cancel.
        m_imports.answers.push_back(answered ? NewtonAnswer() : std::optional<ImportOptions>());

        QVERIFY(DropFile(*window, path));

        CheckMessage(message, path);
        QCOMPARE(m_imports.asked.size(), size_t(asked ? 1 : 0));
        if (asked)
            QCOMPARE(m_imports.asked[0].fileName, fileName);
        const ExperimentRecord& record = window->Record();
        QCOMPARE(record.sampleCount, samples);
        QCOMPARE(QString::fromStdString(ToUtf8(record.experimentName)), kind);
        if (asked && answered) {
            // Masses and diameters are kept in hundredths: 32.5 g gives 3250 and 19.5 mm gives
            // 1950. The answer's 812.34 mm length is dropped, and the angle is kept in radians.
            QCOMPARE(record.ballMass1, 3250);
            QCOMPARE(record.ballDiameter1, 1950);
            QCOMPARE(record.pendulumLength, 0); // not used by this kind
            QVERIFY(NearNumber(record.railAngle * 180 / std::numbers::pi, 12.5, 1e-6));
            QVERIFY(NearNumber(record.disp1[1], fileName.endsWith(".txt") ? 0.12 : 0.105, 1e-9));
        }
        // When the record stayed, the summary and the displacement canvas are unchanged pixel for
        // pixel.
        if (samples == 40) {
            QCOMPARE(window->summaryLabel()->text(), QString::fromUtf8(kPendulumSummary));
            QCOMPARE(window->distancePane()->canvas(), before);
        }
    }

    // The next question starts from the last answer, the values its kind did
    // not use and the report's details included, but not its columns: the
    // next table has columns of its own.
    void tableChoicesCarryToTheNextQuestion()
    {
        FillStartupSlots("单摆运动实验");
        const std::filesystem::path path = Dir() / "table.csv";
        // Two rows with no header line.
        std::ofstream(path, std::ios::binary) << "0,0.1\n0.01,0.12\n";
        auto window = ShowWindow();
        ImportOptions answer = NewtonAnswer();
        answer.details.school = "第一中学";
        answer.details.testDate = "2026年12月17日";
        // The expected carried answer is copied before the columns are set, since columns do not
        // carry over.
        ImportOptions carried = answer;
        answer.timeColumn = "1";
        answer.positionColumn = "2";
        m_imports.answers = {answer, std::nullopt};
        QVERIFY(DropFile(*window, path));
        QVERIFY(DropFile(*window, path));
        QCOMPARE(m_imports.asked.size(), size_t(2));
        // The first question starts from the defaults and previews the two rows. The second starts
        // from the first answer without its columns and is cancelled, so the record keeps the
        // first import.
        QVERIFY(m_imports.asked[0].initial == ImportOptions{});
        QCOMPARE(m_imports.asked[0].preview.rows.size(), size_t(2));
        QVERIFY(m_imports.asked[1].initial == carried);
        QCOMPARE(window->Record().sampleCount, 2);
        QCOMPARE(window->Record().school, GbkText::FromUtf8("第一中学"));
    }

    void importDialogHandsTheKeysBackAndFillsTheReport()
    {
        FillStartupSlots("单摆运动实验");
        const std::filesystem::path path = Dir() / "fall.csv";
        std::ofstream(path, std::ios::binary)
            << "t (s),y (cm),angle (deg)\n0,100,1\n0.1,95.1,2\n0.2,80.4,3\n0.3,55.9,4\n";
        MorvaneDlg::Environment environment = Environment();
        environment.askTableOptions = {}; // the program's own dialog
        auto window = ShowWindow(environment);
        m_services.openPaths.push_back(QString::fromStdString(path.string()));
        bool asked = false;
        WhenModal([&asked](QWidget* modal) {
            auto* select = qobject_cast<SelectDataDlg*>(modal);
            QVERIFY(select);
            // The import dialog opens modally from inside the selection dialog, so its handler is
            // registered within the outer one, before the open button is clicked.
            WhenModal([&asked](QWidget* inner) {
                auto* dialog = qobject_cast<ImportOptionsDlg*>(inner);
                QVERIFY(dialog);
                asked = true;
                QCOMPARE(dialog->previewTable()->rowCount(), 4);
                // Of columns t, y and angle, the dialog picks column 1, y, as the position.
                QCOMPARE(dialog->positionBox()->currentData().toInt(), 1);
                dialog->kindBox()->setCurrentIndex(int(ExperimentKind::FreeFall));
                dialog->schoolEdit()->setText(QStringLiteral("临江第一中学"));
                dialog->teacherEdit()->setText(QStringLiteral("周老师"));
                dialog->studentsEdit()->setText(QStringLiteral("张三 李四"));
                dialog->dateEdit()->setText(QStringLiteral("2026年12月17日"));
                dialog->okButton()->click();
            });
            select->openButton()->click();
        });
        QSignalSpy analyses(window.get(), &MorvaneDlg::analysisRun);
        window->button(1004)->click();
        QVERIFY(asked);
        const ExperimentRecord& record = window->Record();
        QCOMPARE(record.sampleCount, 4);
        QCOMPARE(ToUtf8(record.experimentName), std::string("自由落体运动实验"));
        QCOMPARE(analyses.count(), 0);

        // Once both dialogs have closed, the main window must hold focus again for F8 to reach it.
        QTRY_VERIFY(QGuiApplication::focusWindow() == window->windowHandle());
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F8);
        QCOMPARE(analyses.count(), 1);

        FitResults fits;
        RecordingSurface page;
        // The report is rendered onto a recording surface of 4800 by 6800, and each detail typed
        // in the dialog must appear in some text operation.
        RenderPrintedReport({0, 0, 4800, 6800}, page, record, PrepareReportContent(record, fits));
        for (const char* detail : {"临江第一中学", "周老师", "张三 李四", "2026年12月17日"}) {
            bool printed = false;
            for (const RecordedOp& op : page.OpsOf(RecordedOp::Kind::Text))
                printed = printed || op.text.find(detail) != std::string::npos;
            QVERIFY2(printed, detail);
        }
    }

    void webAddressIsNotTakenForADrop()
    {
        FillStartupSlots("单摆运动实验");
        auto window = ShowWindow();
        QMimeData data;
        // Only local files are taken; a web address is turned away at drag enter.
        data.setUrls({QUrl(QStringLiteral("https://example.org/x.txt"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QCoreApplication::sendEvent(window.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void settingsReadOnceAndWrittenOnExit()
    {
        FillStartupSlots("单摆运动实验");
        // 4Red of 300 is out of the byte range, and the window keeps 300 − 256 = 44. Ratios are
        // stored in thousandths: 666 gives 0.666 and a pane of trunc(588 × 0.666) = 391.
        m_profile.values[{kProfileSection, "4Red"}] = 300;
        m_profile.values[{kProfileSection, "fDistanceBottomScale"}] = 666;
        auto window = ShowWindow(kMakerUrl);
        QCOMPARE(window->distancePane()->colours().curveColour, Rgb(44, 0, 255));
        QCOMPARE(window->velocityPane()->colours().backgroundColour, Rgb(0, 0, 0));
        QCOMPARE(window->settings().fDistanceBottomScale, 0.666f);
        QCOMPARE(Placed(window->distancePane()).height(), 391); // trunc(588 × 0.666)

        // The velocity pane's own colour command, through the three-colour dialog.
        m_services.colours.push_back(QColor(9, 8, 7));
        WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<SetThreeColorDlg*>(modal);
            QVERIFY(dialog);
            // The velocity pane's dialog starts from its current colours, and the one queued
            // answer goes to the axis button, which is slot 9.
            QCOMPARE(dialog->curveColour(), Rgb(217, 252, 255));
            QCOMPARE(dialog->backgroundColour(), Rgb(0, 0, 0));
            ButtonByText(modal, QStringLiteral("坐标颜色"))->click();
            dialog->accept();
        });
        window->velocityPane()->ChooseColours();
        QCOMPARE(window->velocityPane()->colours().axisColour, Rgb(9, 8, 7));

        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(m_profile.writes, 0); // nothing during the run
        QVERIFY(m_services.openedDocuments.empty());

        window.reset();
        // 13 colours, two ratios, the projector scale with full screen, and
        // the high-contrast switch with the 13 colours it keeps.
        QCOMPARE(m_profile.writes, 13 * 3 + 2 + 2 + 1 + 13 * 3);
        // Written back: 44 as kept, slot 9 from the dialog, defaults for 8Red and 1Blue, 666 as
        // read and 500 for the untouched right ratio. The maker page opens only on destruction.
        const auto stored = [this](const char* key) {
            return m_profile.values.at({kProfileSection, key});
        };
        QCOMPARE(stored("4Red"), 44);
        QCOMPARE(stored("9Red"), 9);
        QCOMPARE(stored("9Green"), 8);
        QCOMPARE(stored("9Blue"), 7);
        QCOMPARE(stored("8Red"), 0);
        QCOMPARE(stored("1Blue"), 173);
        QCOMPARE(stored("fDistanceBottomScale"), 666);
        QCOMPARE(stored("fVelocityRightScale"), 500);
        QCOMPARE(m_services.openedDocuments, std::vector<QUrl>{QUrl(kMakerUrl)});
    }

    void handEditedRatioTakesTheDefault()
    {
        // A ratio that would lay the displacement pane out 1000 times the
        // chart area's height, out of reach of its splitter, gives way to the
        // default when the window lays out, and the default is written back.
        FillStartupSlots("单摆运动实验");
        // 1000000 thousandths is a ratio of 1000 and −5 is negative; both give way to 500, one
        // half, so the layout is the default one.
        m_profile.values[{kProfileSection, "fDistanceBottomScale"}] = 1000000;
        m_profile.values[{kProfileSection, "fVelocityRightScale"}] = -5;
        auto window = ShowWindow();
        QCOMPARE(Placed(window->distancePane()), ClientRect(10, 20, 824, 314));
        QCOMPARE(Placed(window->velocityPane()), ClientRect(10, 318, 415, 612));
        window.reset();
        QCOMPARE(m_profile.ReadInt(kProfileSection, "fDistanceBottomScale", 0), 500);
        QCOMPARE(m_profile.ReadInt(kProfileSection, "fVelocityRightScale", 0), 500);
    }

    void profileFileKeepsOnlyTheKnownKeys()
    {
        // A profile edited by hand and shared with another program: unknown
        // keys in the known sections, other sections, a top-level key named
        // like the settings section, and known keys without a usable value.
        const QString path = m_fixture.FilePath(QStringLiteral("quendral.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The keys outside the known set are the two top-level keys, lastFolder, 13Red (past
            // slots 0–12), zoom and the whole [OtherProgram] section.
            file.write("quorvexia=7\ntheme=dark\n"
                       "[quorvexia]\n0Red=abc\n4Green=12\nfDistanceBottomScale=700\n"
                       "fVelocityRightScale=99999\nlastFolder=/tmp\n13Red=1\n"
                       "[quendral-view]\nscalePercent=150\nfullScreen=yes\nzoom=3\n"
                       "[OtherProgram]\n0Red=1\nwindow=1\n");
        }
        FillStartupSlots("单摆运动实验");
        {
            QSettingsProfile profile(path);
            const MorvaneDlg::Environment memory = Environment();
            auto window = ShowWindow({memory.services, profile, memory.programDir, memory.makerUrl,
                                      memory.dataDirs, memory.startupFile, memory.askTableOptions});
            QCOMPARE(window->viewScale().percent, 150);
            // One Ctrl+= on the 150 read from the file makes 175, which the file must hold
            // afterwards.
            QTest::keyClick(window->button(1009), Qt::Key_Equal, Qt::ControlModifier);
        }

        QSettings saved(path, QSettings::IniFormat);
        QStringList expectedKeys;
        for (const ProfileKey& known : KnownProfileKeys())
            expectedKeys += QString::fromStdString(known.section + '/' + known.key);
        QStringList keys = saved.allKeys();
        keys.sort();
        expectedKeys.sort();
        // Once the window is destroyed, the file holds exactly the known keys: every unknown key
        // and section is gone and every known one is written.
        QCOMPARE(keys, expectedKeys);
        // "yes" for fullScreen is not a number and comes back as 0, just as the unreadable 0Red
        // comes back as its default.
        const std::pair<const char*, int> values[] = {
            {"quorvexia/0Red", 255},  // unreadable: the default the window used
            {"quorvexia/4Green", 12}, // read and kept
            {"quorvexia/fDistanceBottomScale", 700},
            {"quorvexia/fVelocityRightScale", 500}, // out of the window: the default
            {"quorvexia/12Blue", 221},              // missing: the default
            {"quendral-view/scalePercent", 175},
            {"quendral-view/fullScreen", 0},
        };
        for (const auto& [key, value] : values)
            QCOMPARE(saved.value(QLatin1String(key)).toString(), QString::number(value));
    }

    void exitButtonEndsTheRun_data()
    {
        QTest::addColumn<QString>("makerUrl");
        QTest::newRow("maker page set") << kMakerUrl;
        QTest::newRow("no maker page") << QString();
    }

    void exitButtonEndsTheRun()
    {
        QFETCH(QString, makerUrl);
        auto window = std::make_unique<MorvaneDlg>(Environment(makerUrl));
        // exec() blocks, so a 50 ms timer clicks exit from inside its event loop, and the click
        // ends exec with Rejected.
        QTimer::singleShot(50, window->button(1009), &QPushButton::click);
        QCOMPARE(window->exec(), int(QDialog::Rejected));
        window.reset();
        // The maker page opens once, only when set, and the profile is flushed exactly once.
        QCOMPARE(m_services.openedDocuments.size(), size_t(makerUrl.isEmpty() ? 0 : 1));
        QVERIFY(m_profile.flushes == 1);
    }

private:
    std::filesystem::path Dir() const { return m_fixture.Dir(); }

    // Drags a local file onto the window and drops it; false when the window
    // does not take it.
    static bool DropFile(MorvaneDlg& window, const std::filesystem::path& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
        const QPoint centre = window.rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Events are constructed accepted, so acceptance is cleared first and only the window's
        // own accept counts.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted())
            return false;
        // The drop is sent only after the window accepted the enter, as in a real drag.
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        return true;
    }

    // Every value set, as the dialog gives them: Newton's second law, which
    // uses ball 1 and the rail angle but neither ball 2 nor a pendulum length.
    static ImportOptions NewtonAnswer()
    {
        ImportOptions answer;
        answer.kind = ExperimentKind::NewtonSecondLaw;
        answer.massGrams1 = 32.5;
        answer.diameterMm1 = 19.5;
        answer.massGrams2 = 7.0;
        answer.diameterMm2 = 8.0;
        answer.lengthMm = 812.34;
        answer.angleDegrees = 12.5;
        return answer;
    }

    // A file named by the user: a good one, one that is not there, one whose
    // first line is wrong, and a plain CSV table imported in memory.
    void namedFileCases()
    {
        QTest::addColumn<QString>("fileName"); // empty: the file is not written
        QTest::addColumn<QString>("contents"); // "stored:" prefix: a stored data file
        QTest::addColumn<int>("samples");      // 0: the load fails
        QTest::addColumn<QString>("message");
        QTest::newRow("data file") << QStringLiteral("mine.txt")
                                   << QStringLiteral("stored:数据文件:mine.txt") << 40 << QString();
        QTest::newRow("missing") << QString() << QString() << 0
                                 << QStringLiteral("数据文件不存在,请重新下载完整的版本");
        QTest::newRow("damaged") << QStringLiteral("mine.txt")
                                 << QStringLiteral("stored:数据档案:mine.txt") << 0
                                 << QStringLiteral("数据文件遭到破坏,请重新下载!");
        QTest::newRow("csv table")
            << QStringLiteral("table.csv")
            << QStringLiteral("t (s);x (cm)\n0;10\n0,01;10,5\n0,02;12\n") << 3 << QString();
        // "%1" stands for the path in a message of one line.
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("folder:") << 0
                                << QStringLiteral("不是文件: %1");
        QTest::newRow("refused csv")
            << QStringLiteral("table.csv") << QStringLiteral("t,x\n0,1\n0,2\n") << 0
            << QStringLiteral("无法导入此表格");
        // "cut:N": a data file of 40 samples cut after its N-th sample line.
        QTest::newRow("cut short")
            << QStringLiteral("mine.txt") << QStringLiteral("cut:25") << 25
            << QStringLiteral("数据文件不完整:应有 40 组采集数据,只读到 25 组,已载入这些数据");
        QTest::newRow("header only") << QStringLiteral("mine.txt") << QStringLiteral("cut:0") << 0
                                     << QStringLiteral("数据文件中没有可用的采集数据,无法打开");
    }

    // The file of the current namedFileCases() row, written as the row says.
    std::filesystem::path NamedFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, contents);
        if (fileName.isEmpty())
            return Dir() / "nowhere.txt";
        const std::filesystem::path path = Dir() / "named" / fileName.toStdString();
        std::filesystem::create_directories(path.parent_path());
        // A plain table is taken with the defaults: 其他实验, no parameters.
        m_imports.answers.push_back(ImportOptions{});
        const QString stored = QStringLiteral("stored:");
        if (contents == QStringLiteral("folder:")) {
            std::filesystem::create_directory(path);
        } else if (contents.startsWith(QStringLiteral("cut:"))) {
            const std::string whole =
                DataFileText("能量守恒定律实验", "木球", 40, "数据文件:mine.txt");
            size_t end = 0;
            // The data file has 14 lines before its samples. Keeping 14 + N lines keeps N samples,
            // so "cut:0" leaves only the header.
            for (int line = 0; line < 14 + contents.mid(4).toInt(); ++line)
                end = whole.find('\n', end) + 1;
            WriteStoredFile(path, whole.substr(0, end));
        } else if (contents.startsWith(stored)) {
            WriteStoredFile(path, DataFileText("能量守恒定律实验", "木球", 40,
                                               contents.mid(stored.size()).toStdString()));
        } else {
            std::ofstream out(path, std::ios::binary);
            out << contents.toStdString();
        }
        return path;
    }

    // The record holds `samples` samples; the CSV table's (3) in metres as
    // an experiment of the default kind.
    static void CheckRecord(const MorvaneDlg& window, int samples)
    {
        const ExperimentRecord& record = window.Record();
        QCOMPARE(record.sampleCount, samples);
        // Only the CSV row has 3 samples: a semicolon table with decimal commas whose x of 10,5 cm
        // becomes 0.105 m, loaded as 其他实验.
        if (samples != 3)
            return;
        QCOMPARE(ToUtf8(record.experimentName), std::string("其他实验"));
        QVERIFY(NearNumber(record.disp1[1], 0.105, 1e-9));
        QVERIFY(NearNumber(record.time[2], 0.02, 1e-9));
    }

    // No message when `text` is empty; otherwise exactly one, the fixed text
    // with the file's path on the next line.
    void CheckMessage(const QString& text, const std::filesystem::path& path)
    {
        if (text.isEmpty()) {
            QVERIFY(m_services.messages.empty());
            return;
        }
        QCOMPARE(m_services.messages.size(), size_t(1));
        // Shown with the platform's separators, however the path was given.
        const QString shown = QDir::toNativeSeparators(QString::fromStdString(PathToUtf8(path)));
        if (text.contains(QStringLiteral("%1"))) {
            QCOMPARE(m_services.messages[0].text, text.arg(shown));
            return;
        }
        const QStringList lines = m_services.messages[0].text.split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines[0], text);
        QCOMPARE(lines[1], shown);
    }

    // A help document with a picture beside it and an internal link.
    void WriteHelpDocument()
    {
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(m_fixture.FilePath(QStringLiteral("picture.png"))));
        QString html = QStringLiteral("<html><body><p><a href=\"#second\">第二节</a></p>"
                                      "<h2>第一节</h2><img src=\"picture.png\">");
        // 200 paragraphs put the second heading well below the first screen, so the anchor link
        // has to scroll.
        for (int i = 0; i < 200; ++i)
            html += QStringLiteral("<p>%1</p>").arg(i);
        html += QStringLiteral("<h2><a name=\"second\"></a>第二节</h2></body></html>");
        QFile file(m_fixture.FilePath(QStringLiteral("Kestrune.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }

    static int VisibleHelpWindows(const MorvaneDlg& window)
    {
        int visible = 0;
        // Counts only visible windows, because a closed help window may remain a child until it is
        // deleted; callers wait that out with QTRY.
        for (const HelpWindow* help : window.findChildren<HelpWindow*>())
            visible += help->isVisible() ? 1 : 0;
        return visible;
    }

    MorvaneDlg::Environment Environment(const QString& makerUrl = {})
    {
        return m_fixture.Environment(makerUrl);
    }

    void FillStartupSlots(const std::string& kind, const std::string& balls = "钢球",
                          const std::string& firstLine = "数据文件:fixture.txt")
    {
        m_fixture.FillStartupSlots(kind, balls, 40, firstLine);
    }

    static bool StartupDone(const MorvaneDlg& window)
    {
        return MainWindowFixture::StartupDone(window);
    }

    std::unique_ptr<MorvaneDlg> ShowWindow(const QString& makerUrl = {})
    {
        return m_fixture.ShowWindow(makerUrl);
    }

    std::unique_ptr<MorvaneDlg> ShowWindow(const MorvaneDlg::Environment& environment)
    {
        return m_fixture.ShowWindow(environment);
    }

    // Declared before the three references, which bind to its members; members are built in
    // declaration order, so the fixture exists when they bind.
    MainWindowFixture m_fixture;
    RecordingServices& m_services = m_fixture.services;
    ImportQuestions& m_imports = m_fixture.imports;
    MemoryProfile& m_profile = m_fixture.profile;
};

QUENDRAL_WINDOW_TEST_MAIN(MorvaneDlgTest)

#include "MorvaneDlgTest.moc"
