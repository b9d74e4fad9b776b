// The help window as a reader uses it: the document fits the window's
// width at any size, and a picture opens at full size.
#include "gui/app/HelpWindow.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

using namespace quendral;

namespace {

const QString kDocument = QStringLiteral(QUENDRAL_HELP_DOCUMENT);

// The widest picture the document lays out.
int WidestPicture(const QTextDocument& document)
{
    int widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QVariant image =
                document.resource(QTextDocument::ImageResource, format.toImageFormat().name());
            widest = std::max(widest, image.value<QImage>().width());
        }
    return widest;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void picturesFitTheWindowAtAnySize_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("as it opens") << 0;
        QTest::newRow("narrow") << 480;
        QTest::newRow("wide") << 1200;
    }

    // No sideways scrolling: every picture is at most as wide as the text,
    // also after the window is resized; a wide window shows them whole.
    void picturesFitTheWindowAtAnySize()
    {
        QFETCH(int, width);
        HelpWindow window(kDocument);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (width > 0)
            window.resize(width, 600);
        QTRY_VERIFY(WidestPicture(*window.document()) <= window.PictureWidth());
        QTRY_COMPARE(window.horizontalScrollBar()->maximum(), 0);
        const int widest = WidestPicture(*window.document());
        QVERIFY(widest > 0);
        QVERIFY2(widest <= window.PictureWidth(),
                 qPrintable(QStringLiteral("%1 > %2").arg(widest).arg(window.PictureWidth())));
    }

    // A click on a picture opens it at its own size in a window of its own;
    // the document stays where it was.
    void aPictureOpensAtFullSize()
    {
        HelpWindow window(kDocument);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QUrl before = window.source();
        window.setSource(QUrl(QStringLiteral("images/main-window.png")));
        QCOMPARE(window.source(), before);
        auto* full = window.findChild<QScrollArea*>(QStringLiteral("fullPicture"));
        QVERIFY(full != nullptr);
        const auto* label = qobject_cast<QLabel*>(full->widget());
        QVERIFY(label != nullptr);
        const QSize size = QImageReader(QFileInfo(kDocument).absolutePath() +
                                        QStringLiteral("/images/main-window.png"))
                               .size();
        QCOMPARE(label->pixmap().size(), size);
        full->close();
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
