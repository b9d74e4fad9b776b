// The help document as it ships: every picture it names is there and reads
// as an image, and every link inside it leads to an anchor that exists.
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Reads the whole document as UTF-8. If the file cannot be opened the result is empty: the first
// case then fails its isEmpty check, and the second finds no links and fails too.
QString Document()
{
    QFile file(QStringLiteral(QUENDRAL_HELP_DOCUMENT));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Gathers capture group 1 of every non-overlapping match, in document order. Repeats are kept, so
// a picture named twice is read twice.
QStringList Captures(const QString& text, const QString& pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

} // namespace

class HelpDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsThere()
    {
        const QString document = Document();
        QVERIFY(!document.isEmpty());
        // Needs whitespace before src and a double-quoted value; single-quoted or unquoted sources
        // are not collected.
        const QStringList pictures =
            Captures(document, QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
        QVERIFY(!pictures.isEmpty());
        const QString folder = QFileInfo(QStringLiteral(QUENDRAL_HELP_DOCUMENT)).absolutePath();
        for (const QString& picture : pictures) {
            // Each source is joined to the document's folder with a slash. The width check also
            // needs the header to give a real size, which canRead alone does not prove.
            QImageReader reader(folder + QLatin1Char('/') + picture);
            QVERIFY2(reader.canRead(), qPrintable(picture));
            QVERIFY2(reader.size().width() > 0, qPrintable(picture));
        }
    }

    void everyLinkInsideHasItsAnchor()
    {
        const QString document = Document();
        QSet<QString> anchors;
        // Both id and name attributes count as anchors, so a link may aim at either; the set drops
        // repeats.
        for (const QString& anchor :
             Captures(document, QStringLiteral("\\s(?:id|name)=\"([^\"]+)\"")))
            anchors.insert(anchor);
        // Only in-page links starting with # are checked; links to other files are not.
        const QStringList links = Captures(document, QStringLiteral("href=\"#([^\"]+)\""));
        QVERIFY(!links.isEmpty());
        for (const QString& link : links)
            QVERIFY2(anchors.contains(link), qPrintable(link));
    }
};

QTEST_GUILESS_MAIN(HelpDocumentTest)
#include "HelpDocumentTest.moc"
