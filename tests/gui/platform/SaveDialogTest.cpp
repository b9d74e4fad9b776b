/*
 * Tests where save dialogs start and what the save-file call returns. initTestCase points HOME and
 * XDG_CONFIG_HOME at a temporary folder, so lookups of the documents folder and any remembered
 * folder see an empty home, not the user's. GetSaveFileName blocks inside the modal dialog, so the
 * dialog test answers through a polling timer that fires in that dialog's event loop, reads the
 * dialog's state, types a name and presses Return.
 */
#include "platform/SaveFolder.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quendral;

class SaveDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    // Runs `answer` on the file dialog once it is up and modal.
    static void WhenDialogShows(QTimer& poll, std::function<void(QFileDialog&)> answer)
    {
        // Polls every 10 ms until the active modal widget is a QFileDialog.
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&poll, answer] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // The timer is stopped before answering so that `answer` runs only once, even
                // though keyClick processes events.
                poll.stop();
                answer(*dialog);
            }
        });
        poll.start();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before any test calls SaveFolder, so the lookup never sees the real home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(".config")));
    }

    void folderIsDocumentsThenTheLastSavedTo()
    {
#ifdef Q_OS_WIN
        // The documents folder is the shell's known folder, which HOME does
        // not move and a test cannot take away.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QFileInfo(documents).isDir());
#else
        // No documents folder: the home folder, never the working directory.
        QCOMPARE(SaveFolder(), m_home.path());
        QVERIFY(QDir(m_home.path()).mkdir("Documents"));
        const QString documents = m_home.filePath("Documents");
#endif
        QCOMPARE(SaveFolder(), documents);
        QCOMPARE(SaveStartPath("a.csv"), documents + QStringLiteral("/a.csv"));

        {
            QTemporaryDir other;
            QVERIFY(other.isValid());
            // The remembered folder is the one containing the given file, here the temporary
            // folder `other`.
            RememberSaveFolder(other.filePath("x.csv"));
            QCOMPARE(SaveFolder(), other.path());
        }
        // The remembered folder is gone.
        QCOMPARE(SaveFolder(), documents);
    }

    void dialogStartsAtThePathAndAddsTheSuffix()
    {
#ifdef Q_OS_WIN
        QSKIP("The save dialog here is the system's own window: it has none of Qt's widgets "
              "for a test to fill in, and exec() blocks until a person answers it");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString folder;
        QString name;
        QStringList filters;
        QTimer poll;
        // The lambda captures the locals by reference and runs while GetSaveFileName is blocked,
        // so they are filled in by the time it returns.
        WhenDialogShows(poll, [&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            name = edit->text();
            filters = dialog.nameFilters();
            // The name is typed without a suffix, so the "csv" default-suffix argument has to add
            // it.
            edit->setText(QStringLiteral("数据"));
            QTest::keyClick(edit, Qt::Key_Return);
        });

        QtServices services;
        const std::optional<QString> chosen =
            services.GetSaveFileName(nullptr, QStringLiteral("FILE(*.csv)"), QStringLiteral("csv"),
                                     dir.filePath(QStringLiteral("实验_2024-05-10.csv")));

        QCOMPARE(folder, dir.path());
        QCOMPARE(name, QStringLiteral("实验_2024-05-10.csv"));
        QCOMPARE(filters, QStringList{QStringLiteral("FILE(*.csv)")});
        // The returned path is the dialog's folder plus the typed name with ".csv" added.
        QCOMPARE(chosen, std::optional<QString>(dir.filePath(QStringLiteral("数据.csv"))));
    }
};

QTEST_MAIN(SaveDialogTest)
#include "SaveDialogTest.moc"
