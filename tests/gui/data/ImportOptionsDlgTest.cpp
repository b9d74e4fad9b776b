#include "data/ImportOptionsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>

#include <variant>

using namespace quendral;

Q_DECLARE_METATYPE(quendral::ExperimentKind)

class ImportOptionsDlgTest : public QObject {
    Q_OBJECT

private slots:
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
        const ImportOptionsDlg dialog(QStringLiteral("table.csv"), initial);
        QCOMPARE(dialog.kindBox()->count(), int(kAllExperimentKinds.size()));
        for (ExperimentKind kind : kAllExperimentKinds)
            QCOMPARE(dialog.kindBox()->itemText(static_cast<int>(kind)).toStdString(),
                     std::string(KindNameUtf8(kind)));
        QCOMPARE(dialog.kindBox()->currentText(), QStringLiteral("单摆运动实验"));
        QVERIFY(dialog.Options() == initial);

        // Nothing given: 其他实验 and every value 0, all of them set.
        const ImportOptions defaults = ImportOptionsDlg(QString(), {}).Options();
        QCOMPARE(defaults.kind, std::optional(ExperimentKind::OtherExperiment));
        QCOMPARE(defaults.massGrams1, std::optional(0.0));
        QCOMPARE(defaults.angleDegrees, std::optional(0.0));
    }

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
        initial.kind = kind == ExperimentKind::Pendulum ? ExperimentKind::NewtonSecondLaw
                                                        : ExperimentKind::Pendulum;
        ImportOptionsDlg dialog(QString(), initial);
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
        initial.kind = ExperimentKind::MomentumConservation;
        for (const bool largest : {true, false}) {
            ImportOptionsDlg dialog(QString(), initial);
            for (QDoubleSpinBox* box :
                 {dialog.massBox1(), dialog.diameterBox1(), dialog.massBox2(),
                  dialog.diameterBox2(), dialog.lengthBox(), dialog.angleBox()}) {
                box->setValue(largest ? box->maximum() : box->minimum());
                QVERIFY(box->value() != 0.0 || !largest);
            }
            const auto imported = ImportCsv("0,0.1,0.3\n0.1,0.2,0.3\n", dialog.Options());
            const auto* refusal = std::get_if<ImportRefusal>(&imported);
            QVERIFY2(!refusal, refusal ? RefusalText(*refusal).c_str() : "");
        }
    }

    void confirmAndCancel()
    {
        for (const auto& [text, result] : {std::pair(QStringLiteral("确定"), QDialog::Accepted),
                                           std::pair(QStringLiteral("取消"), QDialog::Rejected)}) {
            ImportOptionsDlg dialog(QString(), {});
            QPushButton* button = nullptr;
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
