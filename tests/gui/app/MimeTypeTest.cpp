#include "core/data/DataFile.h"
#include "core/data/GbkText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace quendral;

namespace {

const QString kDataType = QStringLiteral("application/x-quendral-data");

QByteArray Stored(const char* utf8Plain)
{
    std::string bytes = GbkText::FromUtf8(utf8Plain).bytes();
    ScrambleBytes(bytes);
    return QByteArray::fromStdString(bytes);
}

} // namespace

// The shared-mime-info type installed with the program recognises a stored
// data file by its first bytes, whatever the key byte that scrambles it.
class MimeTypeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no shared-mime-info database: there the installer's registry "
              "entries associate data files with the program");
#endif
    }

    void storedDataFilesAreRecognisedByContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("dataFile");
        QTest::newRow("stored data file")
            << Stored("数据文件:VelocityData03.txt\r\n学校:一中\r\n") << true;
        QTest::newRow("stored key alone") << Stored("数据文件:") << true;
        QTest::newRow("plain data file")
            << QByteArray(GbkText::FromUtf8("数据文件:x\r\n").bytes().c_str()) << false;
        QTest::newRow("stored other first line") << Stored("数据:VelocityData03.txt\r\n") << false;
        QTest::newRow("text") << QByteArray("0,0.1\n0.02,0.125\n") << false;
    }

    void storedDataFilesAreRecognisedByContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, dataFile);
        const QMimeDatabase database;
        QVERIFY(database.mimeTypeForName(kDataType).isValid());
        QCOMPARE(database.mimeTypeForData(content).name() == kDataType, dataFile);
    }
};

int main(int argc, char* argv[])
{
    // Qt reads a package's XML directly where a data directory has no
    // compiled cache: give it the program's package beside the system's types.
    QTemporaryDir dataDir;
    const QString packages = dataDir.path() + QStringLiteral("/mime/packages");
    if (!QDir().mkpath(packages) || !QFile::copy(QStringLiteral(QUENDRAL_MIME_PACKAGE),
                                                 packages + QStringLiteral("/quendral.xml")))
        return 1;
    qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    QCoreApplication app(argc, argv);
    MimeTypeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MimeTypeTest.moc"
