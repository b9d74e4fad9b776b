/*
 * Tests the import options dialog by building it from table previews, either parsed from inline
 * CSV text or read from fixture files, and checking what it presets, refuses and hands back. Each
 * test builds the dialog from a file name, a TablePreview and an initial ImportOptions, drives its
 * combo boxes, spin boxes and line edits through the accessors, and then reads Options(),
 * columnProblem() and the OK button's state. Several tests pass Options() on to ImportCsv, so the
 * zero-based column indices the boxes hold (-1 for none) must line up with the one-based column
 * strings the import reads. The helpers abort the whole run with qFatal when a fixture is missing
 * or is not a table, because no test can build a dialog without a preview.
 */
#include "gui/data/ImportOptionsDlg.h"

#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <variant>

using namespace quendral;

// Registering ExperimentKind lets the data-driven test put it in a QTest column and read it back
// with QFETCH.
Q_DECLARE_METATYPE(quendral::ExperimentKind)

namespace {

// The start of a table as the open path reads it.
TablePreview Preview(const QByteArray& bytes)
{
    // The result is a variant holding either a preview or an ImportRefusal; a refusal is fatal
    // here because every caller needs a table to build the dialog.
    auto preview = PreviewTable(std::string_view(bytes.constData(), bytes.size()), 12);
    if (const auto* refusal = std::get_if<ImportRefusal>(&preview))
        qFatal("not a table: %s", RefusalText(*refusal).c_str());
    return std::get<TablePreview>(preview);
}

TablePreview RealTable(const char* name)
{
    // QUENDRAL_REAL_TABLES is a string literal joined to "/" by literal concatenation inside
    // QStringLiteral, so the fixture folder is fixed when the test is built.
    QFile file(QStringLiteral(QUENDRAL_REAL_TABLES "/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return Preview(file.readAll());
}

const TablePreview& TwoColumns()
{
    // The static parses the shared two-column table once, and callers only read it, so tests
    // cannot leave state in it; its columns preset as time 0 and position 1, which Options()
    // reports as "1" and "2".
    static const TablePreview table = Preview("0,0.1\n0.1,0.2\n");
    return table;
}

void Choose(QComboBox* box, int column)
{
    // findData matches the column index stored as item data, not the visible text; for -1 it picks
    // an item carrying -1 if there is one, and otherwise findData's own -1 clears the selection.
    box->setCurrentIndex(box->findData(column));
}

} // namespace

class ImportOptionsDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a fixture, the preset time and position as zero-based indices (-1 for none),
    // and whether the dialog opens ready to confirm.
    void showsTheTableAndPresetsFromTheHeader_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("time"); // -1: not preset
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("ok");
        QTest::newRow("distance in km, among GPS columns")
            << QStringLiteral("phyphox-gps-distance.csv") << 0 << 7 << true;
        QTest::newRow("height among GPS columns")
            << QStringLiteral("phyphox-gps-height.csv") << 0 << 3 << true;
        QTest::newRow("accelerations only: the time alone")
            << QStringLiteral("phyphox-acceleration.csv") << 0 << -1 << false;
        QTest::newRow("a video track's x, which moves most")
            << QStringLiteral("tracker-pendulum-mass-a-txy.txt") << 0 << 1 << true;
        QTest::newRow("the first of five runs")
            << QStringLiteral("pasco-capstone-motion-runs.csv") << 0 << 1 << true;
        QTest::newRow("a time, among positions the header cannot tell apart")
            << QStringLiteral("optitrack-motive-markers.csv") << 1 << -1 << false;
    }

    // The preview shows the first rows under the header; the columns start
    // as the header names them, and without a decision nothing is preset
    // and "确定" waits for a choice.
    void showsTheTableAndPresetsFromTheHeader()
    {
        QFETCH(QString, file);
        QFETCH(int, time);
        QFETCH(int, position);
        QFETCH(bool, ok);
        // The QByteArray from toUtf8() lives until the end of the full expression, so its
        // constData() pointer stays valid for the whole call to RealTable.
        const TablePreview table = RealTable(file.toUtf8().constData());
        const ImportOptionsDlg dialog(file, table, {});
        QTableWidget* preview = dialog.previewTable();
        QVERIFY(table.rows.size() > 1);
        QCOMPARE(preview->rowCount(), int(table.rows.size()));
        QCOMPARE(preview->columnCount(), int(table.columns));
        QCOMPARE(preview->item(0, 0)->text(), QString::fromStdString(table.rows[0][0]));
        // The check uses contains rather than equality because a header cell can carry more than
        // the name, such as the "[位移]" marker tested below.
        QVERIFY(preview->horizontalHeaderItem(1)->text().contains(
            QString::fromStdString(table.header[1])));
        QCOMPARE(dialog.timeBox()->currentData().toInt(), time);
        QCOMPARE(dialog.positionBox()->currentData().toInt(), position);
        QCOMPARE(dialog.okButton()->isEnabled(), ok);
        // In every row the problem text is empty exactly when OK is enabled, so both are checked
        // against the same flag.
        QCOMPARE(dialog.columnProblem().isEmpty(), ok);
        if (ok) {
            QVERIFY(
                preview->horizontalHeaderItem(position)->text().endsWith(QStringLiteral("[位移]")));
            const ImportOptions options = dialog.Options();
            // Options() stores columns as one-based decimal strings: in the first row, time index
            // 0 becomes "1" and position index 7 becomes "8".
            QCOMPARE(options.timeColumn, std::to_string(time + 1));
            QCOMPARE(options.positionColumn, std::to_string(position + 1));
        }
    }

    // A column whose unit is no length is refused before "确定", the column
    // and its unit named; a length column makes it good again.
    void refusesAColumnThatIsNoLength()
    {
        ImportOptionsDlg dialog(QString(), RealTable("phyphox-gps-distance.csv"), {});
        // Column index 1 of this fixture is the latitude in degrees, which the unit check refuses
        // as a position.
        Choose(dialog.positionBox(), 1);
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY2(dialog.columnProblem().contains(QStringLiteral("第 2 列“Latitude (°)”的单位“°”")),
                 qPrintable(dialog.columnProblem()));
        // The label shows exactly the problem text, so the user reads the same reason the test
        // checks.
        QCOMPARE(dialog.problemLabel()->text(), dialog.columnProblem());
        Choose(dialog.positionBox(), 3);
        QVERIFY(dialog.okButton()->isEnabled());
        QVERIFY(dialog.columnProblem().isEmpty());
        // Index 3, the height column, comes back one-based as "4".
        QCOMPARE(dialog.Options().positionColumn, std::string("4"));

        // The same column cannot be both.
        Choose(dialog.timeBox(), 3);
        // Time and position now both point at index 3, and that alone is enough to disable OK
        // again.
        QVERIFY(!dialog.okButton()->isEnabled());
    }

    // A table whose header cannot decide between two positions opens with
    // its time preset and no position; the user's choice is what the import
    // takes.
    void theUserChoosesWhereTheHeaderDoesNotDecide()
    {
        // The header "t,x,y" gives two equally likely positions and no units, so only the time is
        // preset.
        ImportOptionsDlg dialog(QString(), Preview("t,x,y\n0,1,2\n0.1,1.5,2.5\n"), {});
        QCOMPARE(dialog.timeBox()->currentData().toInt(), 0);
        QCOMPARE(dialog.positionBox()->currentData().toInt(), -1);
        // With no preset position there is no reason to show, so the why label stays hidden.
        QVERIFY(dialog.whyLabel()->isHidden());
        QCOMPARE(dialog.columnProblem(), QStringLiteral("请选择时间列和位移列"));
        Choose(dialog.timeBox(), 0);
        Choose(dialog.positionBox(), 2);
        QVERIFY(dialog.okButton()->isEnabled());
        const auto imported =
            ImportCsv("t,x,y\n0,1,2\n0.1,1.5,2.5\n", KeepUsedParameters(dialog.Options()));
        QVERIFY(std::holds_alternative<ExperimentRecord>(imported));
        // Position index 2 is column y, so the second sample of disp1 is row two's y, 2.5, rather
        // than its x, 1.5.
        QCOMPARE(std::get<ExperimentRecord>(imported).disp1[1], 2.5);
    }

    // Among a video track's x and y the dialog takes one by the kind and
    // says why; the user's own choice needs no reason.
    void saysWhichPositionItTookAndWhy()
    {
        ImportOptionsDlg dialog(QString(), RealTable("tracker-pendulum-mass-a-txy.txt"), {});
        // Between x and y the dialog presets x, index 1, and the label gives the reason: its
        // values change the most.
        QCOMPARE(dialog.positionBox()->currentData().toInt(), 1);
        QVERIFY(!dialog.whyLabel()->isHidden());
        QVERIFY2(dialog.whyLabel()->text().contains(
                     QStringLiteral("第 2 列“x”: 可选的位移列中它的数值变化最大")),
                 qPrintable(dialog.whyLabel()->text()));
        // Switching the kind to free fall moves the preset to y, index 2, with a reason that names
        // the vertical direction.
        dialog.kindBox()->setCurrentIndex(
            dialog.kindBox()->findText(QStringLiteral("自由落体运动实验")));
        QCOMPARE(dialog.positionBox()->currentData().toInt(), 2);
        QVERIFY2(dialog.whyLabel()->text().contains(QStringLiteral("自由落体取竖直方向")),
                 qPrintable(dialog.whyLabel()->text()));
        // An explicit user choice hides the reason, and Options() reports index 1 as "2".
        Choose(dialog.positionBox(), 1);
        QVERIFY(dialog.whyLabel()->isHidden());
        QCOMPARE(dialog.Options().positionColumn, std::string("2"));
    }

    // A table of several runs asks which to import; each run presets its
    // own columns, and the run chosen is what the import takes. Every
    // header cell shows its whole name, in its tooltip where it is long.
    void asksWhichRunOfSeveral()
    {
        QFile file(QStringLiteral(QUENDRAL_REAL_TABLES "/pasco-capstone-motion-runs.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are read once so that the preview and ImportCsv see the same data.
        const QByteArray bytes = file.readAll();
        ImportOptionsDlg dialog(QString(), Preview(bytes), {});
        QVERIFY(dialog.runBox() != nullptr);
        QCOMPARE(dialog.runBox()->count(), 5);
        QCOMPARE(dialog.runBox()->itemText(4), QStringLiteral("5 “Run #5”"));
        dialog.runBox()->setCurrentIndex(4);
        // Choosing run 5 (item index 4) presets that run's own columns, zero-based 16 and 17.
        QCOMPARE(dialog.timeBox()->currentData().toInt(), 16);
        QCOMPARE(dialog.positionBox()->currentData().toInt(), 17);
        QVERIFY(dialog.okButton()->isEnabled());
        const ImportOptions options = KeepUsedParameters(dialog.Options());
        // The run is one-based: item index 4 gives run 5.
        QCOMPARE(options.run, std::size_t{5});
        const auto imported = ImportCsv(std::string_view(bytes.constData(), bytes.size()), options);
        QVERIFY(std::holds_alternative<ExperimentRecord>(imported));
        QCOMPARE(std::get<ExperimentRecord>(imported).sampleCount, 51);

        // Header cell 17 is run 5's position column, whose full name is in the tooltip.
        const QTableWidgetItem* header = dialog.previewTable()->horizontalHeaderItem(17);
        QVERIFY2(header->toolTip().contains(QStringLiteral("Position (m) Run #5")),
                 qPrintable(header->toolTip()));
        // A single-run table gets no run box, and runBox() returns null, so code using it must
        // check first.
        QVERIFY(ImportOptionsDlg(QString(), TwoColumns(), {}).runBox() == nullptr);
    }

    // Ball 2's column is asked for a collision only, preset as the header
    // names it until the user chooses a column.
    void secondPositionForACollision()
    {
        // The columns x1 and x2 give the two balls' positions; only a collision kind asks for the
        // second.
        ImportOptionsDlg dialog(QString(), Preview("t (s),x1 (cm),x2 (cm)\n0,1,9\n0.1,2,8\n"), {});
        // Outside a collision the second box is disabled and Options() leaves position2Column
        // empty.
        QVERIFY(!dialog.position2Box()->isEnabled());
        QVERIFY(dialog.Options().position2Column.empty());
        // Setting the index from the enum value relies on the kind box listing kinds in enum
        // order, which the kind test checks item by item.
        dialog.kindBox()->setCurrentIndex(int(ExperimentKind::MomentumConservation));
        QVERIFY(dialog.position2Box()->isEnabled());
        // Once enabled, the ball-2 box is preset to x2, index 2, reported one-based as "3".
        QCOMPARE(dialog.position2Box()->currentData().toInt(), 2);
        QCOMPARE(dialog.Options().position2Column, std::string("3"));
        // Clearing ball 2's column makes the problem text ask for all three columns, and OK is
        // disabled.
        Choose(dialog.position2Box(), -1);
        QCOMPARE(dialog.columnProblem(), QStringLiteral("请选择时间列、球1位移列和球2位移列"));
        QVERIFY(!dialog.okButton()->isEnabled());
    }

    // The report's details start from the last answer and come back as
    // typed, without blanks around them.
    void asksForTheReportDetails()
    {
        ImportOptions initial;
        // The five strings fill the details in field order, as the checks below show: school,
        // class, teacher, students and date.
        initial.details = {"第一中学", "高一(3)班", "周老师", "", ""};
        ImportOptionsDlg dialog(QString(), TwoColumns(), initial);
        QCOMPARE(dialog.schoolEdit()->text(), QStringLiteral("第一中学"));
        QCOMPARE(dialog.classEdit()->text(), QStringLiteral("高一(3)班"));
        // Today's date stands filled in, as the report will print it.
        QCOMPARE(dialog.dateEdit()->text(),
                 QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")));
        // A date already filled in needs no placeholder, so the placeholder stays empty.
        QVERIFY(dialog.dateEdit()->placeholderText().isEmpty());
        dialog.studentsEdit()->setText(QStringLiteral(" 张三 李四 "));
        dialog.dateEdit()->setText(QStringLiteral("2026年12月17日"));
        const ReportDetails details = dialog.Options().details;
        QCOMPARE(details.school, std::string("第一中学"));
        QCOMPARE(details.teacher, std::string("周老师"));
        // Blanks around the typed text are trimmed, while the space between the two names is kept.
        QCOMPARE(details.students, std::string("张三 李四"));
        QCOMPARE(details.testDate, std::string("2026年12月17日"));
    }

    void offersTheNineKindsAndStartsFromTheLastAnswer()
    {
        ImportOptions initial;
        initial.kind = ExperimentKind::Pendulum;
        initial.massGrams1 = 32.6;
        initial.diameterMm1 = 20.0;
        initial.massGrams2 = 11.5;
        initial.diameterMm2 = 19.99;
        initial.lengthMm = 1000.25;
        initial.angleDegrees = -30.5;
        initial.details.school = "第一中学";
        initial.details.testDate = "2026年12月1日";
        // Every value in `initial` comes back unchanged; the only difference is the two column
        // strings, preset from the two-column table.
        const ImportOptionsDlg dialog(QStringLiteral("table.csv"), TwoColumns(), initial);
        // Items are indexed by enum value, so each kind's item text must equal its UTF-8 name.
        QCOMPARE(dialog.kindBox()->count(), int(kAllExperimentKinds.size()));
        for (ExperimentKind kind : kAllExperimentKinds)
            QCOMPARE(dialog.kindBox()->itemText(static_cast<int>(kind)).toStdString(),
                     std::string(KindNameUtf8(kind)));
        QCOMPARE(dialog.kindBox()->currentText(), QStringLiteral("单摆运动实验"));
        ImportOptions expected = initial;
        expected.timeColumn = "1";
        expected.positionColumn = "2";
        QVERIFY(dialog.Options() == expected);

        // Nothing given: 其他实验 and every value 0, all of them set.
        const ImportOptions defaults = ImportOptionsDlg(QString(), TwoColumns(), {}).Options();
        QCOMPARE(defaults.kind, std::optional(ExperimentKind::OtherExperiment));
        QCOMPARE(defaults.massGrams1, std::optional(0.0));
        QCOMPARE(defaults.angleDegrees, std::optional(0.0));
    }

    // Each row lists which fields beyond ball 1 the kind enables.
    void enablesWhatTheKindUses_data()
    {
        QTest::addColumn<ExperimentKind>("kind");
        QTest::addColumn<bool>("secondBall");
        QTest::addColumn<bool>("length");
        QTest::addColumn<bool>("angle");
        QTest::newRow("other") << ExperimentKind::OtherExperiment << false << false << false;
        QTest::newRow("free fall") << ExperimentKind::FreeFall << false << false << false;
        QTest::newRow("collision")
            << ExperimentKind::MomentumConservation << true << false << false;
        QTest::newRow("pendulum") << ExperimentKind::Pendulum << false << true << false;
        QTest::newRow("newton") << ExperimentKind::NewtonSecondLaw << false << false << true;
    }

    // Changing the kind switches the fields (ball 1 is always asked for).
    void enablesWhatTheKindUses()
    {
        QFETCH(ExperimentKind, kind);
        QFETCH(bool, secondBall);
        QFETCH(bool, length);
        QFETCH(bool, angle);
        ImportOptions initial;
        // The initial kind always differs from the row's kind, so setCurrentIndex really changes
        // the index and the dialog has to react; for the pendulum row it starts from Newton's law
        // instead.
        initial.kind = kind == ExperimentKind::Pendulum ? ExperimentKind::NewtonSecondLaw
                                                        : ExperimentKind::Pendulum;
        ImportOptionsDlg dialog(QString(), TwoColumns(), initial);
        dialog.kindBox()->setCurrentIndex(static_cast<int>(kind));
        QVERIFY(dialog.massBox1()->isEnabled());
        QVERIFY(dialog.diameterBox1()->isEnabled());
        QCOMPARE(dialog.massBox2()->isEnabled(), secondBall);
        QCOMPARE(dialog.diameterBox2()->isEnabled(), secondBall);
        QCOMPARE(dialog.lengthBox()->isEnabled(), length);
        QCOMPARE(dialog.angleBox()->isEnabled(), angle);
        QCOMPARE(dialog.Options().kind, std::optional(kind));
    }

    // Whatever the fields allow, an import takes: the largest and the
    // smallest value of every field, all at once.
    void everyValueTheFieldsAllowImports()
    {
        ImportOptions initial;
        // The collision kind is used so that ball 2's fields are part of what the options hand to
        // the import.
        initial.kind = ExperimentKind::MomentumConservation;
        for (const bool largest : {true, false}) {
            ImportOptionsDlg dialog(QString(), TwoColumns(), initial);
            for (QDoubleSpinBox* box :
                 {dialog.massBox1(), dialog.diameterBox1(), dialog.massBox2(),
                  dialog.diameterBox2(), dialog.lengthBox(), dialog.angleBox()}) {
                // Each spin box is pushed to the limit it allows, all at the same time, so the
                // import sees every extreme together.
                box->setValue(largest ? box->maximum() : box->minimum());
                // In the largest pass a zero maximum would add nothing beyond the default, so each
                // maximum must be nonzero.
                QVERIFY(box->value() != 0.0 || !largest);
            }
            for (QLineEdit* edit : {dialog.schoolEdit(), dialog.classEdit(), dialog.teacherEdit(),
                                    dialog.studentsEdit(), dialog.dateEdit()})
                edit->setText(QString(edit->maxLength() + 10, QChar(0x4E2D)));
            // A three-column table gives the collision a second position column to read.
            const auto imported = ImportCsv("0,0.1,0.3\n0.1,0.2,0.3\n", dialog.Options());
            const auto* refusal = std::get_if<ImportRefusal>(&imported);
            QVERIFY2(!refusal, refusal ? RefusalText(*refusal).c_str() : "");
        }
    }

    void confirmAndCancel()
    {
        // Each pair is a button caption and the result clicking it must leave on the dialog.
        for (const auto& [text, result] : {std::pair(QStringLiteral("确定"), QDialog::Accepted),
                                           std::pair(QStringLiteral("取消"), QDialog::Rejected)}) {
            ImportOptionsDlg dialog(QString(), TwoColumns(), {});
            QPushButton* button = nullptr;
            // Buttons are found by caption; if several matched, the last one would be clicked.
            for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
                if (candidate->text() == text)
                    button = candidate;
            QVERIFY(button);
            button->click();
            QCOMPARE(dialog.result(), int(result));
        }
    }
};

QTEST_MAIN(ImportOptionsDlgTest)
#include "ImportOptionsDlgTest.moc"
