/*
 * Checks the scripted services double. A save dialog answers each queued path once, then cancels.
 * Every request is logged as filter, suffix and name joined by '|', and each message shown is kept
 * with its caption.
 */
#include "RecordingServices.h"

#include <QTest>

using quendral::Services;
using quendral::testing::RecordingServices;

class ServicesDoubleTest : public QObject {
    Q_OBJECT

private slots:
    void answersFromScriptThenCancels()
    {
        RecordingServices services;
        services.savePaths.push_back(QStringLiteral("/tmp/a.csv"));
        QCOMPARE(services.GetSaveFileName(nullptr, "FILE(*.csv)", "csv", "*.csv"),
                 std::optional<QString>(QStringLiteral("/tmp/a.csv")));
        // The save queue is empty now, so this call cancels and yields no path.
        QCOMPARE(services.GetSaveFileName(nullptr, "FILE(*.csv)", "csv", "*.csv"), std::nullopt);
        QCOMPARE(services.saveRequests.size(), 2);
        QCOMPARE(services.saveRequests.front(), QStringLiteral("FILE(*.csv)|csv|*.csv"));

        services.ShowMessage(nullptr, "t", "c", Services::MessageIcon::Warning);
        QCOMPARE(services.messages.size(), size_t(1));
        QCOMPARE(services.messages.front().caption, QStringLiteral("c"));
    }
};

QTEST_MAIN(ServicesDoubleTest)
#include "ServicesDoubleTest.moc"
