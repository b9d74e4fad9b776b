#include "platform/QSettingsProfile.h"
#include "core/app/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quendral;

class QSettingsProfileTest : public QObject {
    Q_OBJECT

private slots:
    void settingsRoundTripThroughTheIniFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quendral.ini"));
        Settings settings;
        settings.colorSlots[4] = Rgb(44, 0, 255);
        settings.fDistanceBottomScale = 0.6667f;
        {
            QSettingsProfile profile(path);
            SaveSettings(settings, profile);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("[quorvexia]\n")));
        QVERIFY(text.contains(QStringLiteral("\n4Red=44\n")));
        QVERIFY(text.contains(QStringLiteral("\n12Blue=221\n")));
        QVERIFY(text.contains(QStringLiteral("\nfDistanceBottomScale=666\n")));

        const Settings reread = LoadSettings(QSettingsProfile(path));
        QCOMPARE(reread.colorSlots, settings.colorSlots);
        QCOMPARE(reread.fDistanceBottomScale, 0.666f);
    }

    void valuesParseAsTheCLibraryDoes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("red");
        QTest::newRow("plain") << QByteArray("300") << 44;
        QTest::newRow("trailing text") << QByteArray("12abc") << 12;
        // Text is no number: the colour keeps its default.
        QTest::newRow("no digits") << QByteArray("abc") << 255;
        QTest::newRow("not a number") << QByteArray("nan") << 255;
        QTest::newRow("negative") << QByteArray("-1") << 255;
    }

    void valuesParseAsTheCLibraryDoes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, red);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quendral.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[quorvexia]\n0Red=" + stored + "\n");
        file.close();
        QCOMPARE(RedOf(LoadSettings(QSettingsProfile(path)).colorSlots[0]), red);
    }

    void unreadableProfileGivesTheDefaults()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quendral.ini"))); // a directory
        const Settings settings =
            LoadSettings(QSettingsProfile(dir.filePath(QStringLiteral("quendral.ini"))));
        QCOMPARE(settings, Settings{});

        const Settings missing =
            LoadSettings(QSettingsProfile(dir.filePath(QStringLiteral("none/quendral.ini"))));
        QCOMPARE(missing, Settings{});
    }
};

QTEST_GUILESS_MAIN(QSettingsProfileTest)

#include "QSettingsProfileTest.moc"
