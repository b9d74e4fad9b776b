/*
 * Checks that QtSurface paints onto a QImage exactly the pixels the chart code expects. A filled
 * rectangle covers its area and no more, 1-pixel solid lines are drawn without antialiasing, a
 * dotted pen leaves gaps, and text stays within its measured cell. It also checks that the label
 * face measures narrow characters at half the width of wide ones, that rotated text runs upward,
 * and that an underline lands on a fixed row. The last test draws random records both directly and
 * through CurvePolyline and requires identical images. Each test paints inside a scope so the
 * QPainter has finished before any pixels are read.
 */
#include "platform/QtSurface.h"
#include "core/charts/ChartFrame.h"
#include "core/charts/CurvePolyline.h"
#include "platform/Fonts.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <random>
#include <vector>

using namespace quendral;

namespace {

constexpr Colour kInk = Rgb(200, 30, 40);
// Must match kInk exactly, since drawn pixels are compared against this value.
const QRgb kInkRgb = qRgb(200, 30, 40);
const QRgb kPaper = qRgb(255, 255, 255);

QImage Paper()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

// Bounding box of every pixel that is not paper.
QRect InkBounds(const QImage& image)
{
    // Starts as a null rectangle; each union with a 1×1 rect grows it. If nothing was drawn it
    // stays null, which the curve test rejects through isValid.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kPaper)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A record of `count` samples across a chart `width` pixels wide, mapped to
// pixels: a noisy wave, or a flat line with rare spikes, some of them far
// outside the image.
std::vector<Point> RecordPoints(int count, int width, int height, bool spiky, unsigned seed)
{
    std::mt19937 random(seed);
    // The spiky record uses tiny noise (sigma 0.5) so it stays almost flat; the noisy one uses
    // sigma 6.
    std::normal_distribution<double> noise(0.0, spiky ? 0.5 : 6.0);
    std::uniform_int_distribution<int> spike(0, 499);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        // Spreads x from 5 to width − 5; the max keeps a one-sample record from dividing by zero.
        // E.g. count 10 and width 40 give x = 5 + 30·i/9, so i = 9 lands on 35. Truncation to int
        // puts many samples in one column when count exceeds width.
        const double x = 5.0 + (width - 10.0) * i / std::max(1, count - 1);
        double y = height / 2.0 + noise(random);
        // A spike occurs with chance 1 in 500 and moves y by 20 to 519 pixels up or down. Against
        // a 120-pixel height, many spikes leave the image. Each call to spike draws a fresh value.
        if (spiky && spike(random) == 0)
            y += (spike(random) % 2 ? 1 : -1) * (20.0 + spike(random));
        else if (!spiky)
            y += height / 3.0 * std::sin(i * 12.0 / count);
        points.push_back(Point{static_cast<int>(x), static_cast<int>(y)});
    }
    return points;
}

} // namespace

class QtSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so every text measurement below uses the fonts set up by
    // InstallFontSubstitutes.
    void initTestCase() { InstallFontSubstitutes(); }
    void fillsExactlyTheRectangle();
    void linesLandOnTheirPixels();
    void dottedPenLeavesGaps();
    void textStaysInItsCell();
    void labelFaceHasHalfWidthLatin_data();
    void labelFaceHasHalfWidthLatin();
    void verticalTextRunsUpFromItsStart();
    void underlineSitsBelowTheText();
    void reducedCurveDrawsTheSamePixels_data();
    void reducedCurveDrawsTheSamePixels();
};

void QtSurfaceTest::fillsExactlyTheRectangle()
{
    QImage image = Paper();
    {
        QPainter painter(&image);
        QtSurface surface(painter);
        surface.FillRect(Rect{10, 20, 30, 25}, kInk);
    }
    // The expected corner (29, 24) shows that Rect takes left, top, right, bottom with exclusive
    // right and bottom edges, not a width and height; a 30×25 rectangle would reach (39, 44).
    QCOMPARE(InkBounds(image), QRect(QPoint(10, 20), QPoint(29, 24)));
    QCOMPARE(image.pixel(10, 20), kInkRgb);
}

void QtSurfaceTest::linesLandOnTheirPixels()
{
    QImage image = Paper();
    {
        QPainter painter(&image);
        QtSurface surface(painter);
        surface.SelectPen(Pen{PenStyle::Solid, 1, kInk});
        surface.MoveTo(Point{10, 50});
        surface.LineTo(Point{60, 50});
        const Point corner[] = {{100, 100}, {100, 150}, {150, 150}};
        surface.Polyline(corner, 3);
    }
    // Checks x from 10 to 59; the end pixel at 60 is not checked either way.
    for (int x = 10; x < 60; ++x)
        QCOMPARE(image.pixel(x, 50), kInkRgb);
    QCOMPARE(image.pixel(30, 49), kPaper);
    QCOMPARE(image.pixel(30, 51), kPaper);
    // The vertical leg of the polyline at x = 100 must be exactly one pixel wide; the next check
    // confirms the horizontal leg at y = 150.
    QCOMPARE(image.pixel(100, 125), kInkRgb);
    QCOMPARE(image.pixel(101, 125), kPaper);
    QCOMPARE(image.pixel(125, 150), kInkRgb);
    // No antialiasing: only ink and paper.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(image.pixel(x, y) == kPaper || image.pixel(x, y) == kInkRgb);
}

void QtSurfaceTest::dottedPenLeavesGaps()
{
    QImage image = Paper();
    {
        QPainter painter(&image);
        QtSurface surface(painter);
        surface.SelectPen(Pen{PenStyle::Dotted, 1, kInk});
        surface.MoveTo(Point{0, 10});
        surface.LineTo(Point{120, 10});
    }
    int inked = 0;
    for (int x = 0; x < 120; ++x)
        inked += image.pixel(x, 10) == kInkRgb;
    // About half of the 120 pixels should be inked; the 40–80 window allows for any dot pattern,
    // and the count is printed on failure.
    QVERIFY2(inked > 40 && inked < 80, qPrintable(QString::number(inked)));
}

void QtSurfaceTest::textStaysInItsCell()
{
    QImage image = Paper();
    Size extent;
    {
        QPainter painter(&image);
        QtSurface surface(painter);
        surface.SelectFont(LabelFont(12, kLabelFace, false));
        surface.SetTextColour(kInk);
        // Measured with the same font and string that are drawn next, so the allowed box below
        // tracks the real extent.
        extent = surface.TextExtent("速度(m/s)");
        surface.DrawText(Point{20, 40}, "速度(m/s)");
    }
    QCOMPARE(extent.height, 12);
    QVERIFY(extent.width > 30 && extent.width < 90);
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    // Glyphs may overhang their cell by a pixel or two.
    QVERIFY2(QRect(18, 37, extent.width + 4, 12 + 6).contains(ink),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
}

void QtSurfaceTest::labelFaceHasHalfWidthLatin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // The small "2" of "加速度(m/s²)" is placed 60 pixels after the label's start.
    QTest::newRow("acceleration label") << QStringLiteral("加速度(m/s") << 60;
    QTest::newRow("digits") << QStringLiteral("0123456789") << 60;
    // Every row fits 6 pixels per narrow character and 12 per wide one: 10 digits give 60, the two
    // Chinese characters plus four narrow ones in the acceleration label give 3·12 + 4·6 = 60, and
    // W, i, M, l all get 6 whatever their shape.
    QTest::newRow("wide and narrow letters") << QStringLiteral("WiMl") << 24;
    QTest::newRow("Chinese") << QStringLiteral("时间(毫秒)") << 60;
}

void QtSurfaceTest::labelFaceHasHalfWidthLatin()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QImage image = Paper();
    // The painter is left unscoped because this test only measures and never reads pixels.
    QPainter painter(&image);
    QtSurface surface(painter);
    surface.SelectFont(LabelFont(kLabelSize, kLabelFace, false));
    QCOMPARE(surface.TextExtent(text.toStdString()).width, width);
}

void QtSurfaceTest::verticalTextRunsUpFromItsStart()
{
    QImage image = Paper();
    int width = 0;
    {
        QPainter painter(&image);
        QtSurface surface(painter);
        surface.SelectFont(LabelFont(12, kLabelFace, true));
        surface.SetTextColour(kInk);
        width = surface.TextExtent("时间(毫秒)").width;
        surface.DrawText(Point{100, 150}, "时间(毫秒)");
    }
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    // Turned 90° counter-clockwise: the cell lies right of x and above y.
    QVERIFY(ink.left() >= 98 && ink.right() <= 100 + 14);
    QVERIFY(ink.bottom() <= 152 && ink.top() >= 150 - width - 3);
    QVERIFY(ink.height() > ink.width());
}

void QtSurfaceTest::underlineSitsBelowTheText()
{
    QImage image = Paper();
    FontSpec font = LabelFont(20, kLabelFace, false);
    font.underline = true;
    {
        QPainter painter(&image);
        QtSurface surface(painter);
        surface.SelectFont(font);
        surface.SetTextColour(kInk);
        surface.DrawText(Point{10, 10}, "标题");
    }
    // 10 + trunc(20 · 1.1) = 32.
    QCOMPARE(image.pixel(15, 32), kInkRgb);
    // The pixel just below must be paper, so the underline is a single row at 32.
    QCOMPARE(image.pixel(15, 33), kPaper);
}

void QtSurfaceTest::reducedCurveDrawsTheSamePixels_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("spiky");
    // Five counts, two widths and two record kinds give 20 rows, and each row tries three seeds.
    for (const int count : {10, 100, 1000, 10000, 100000}) {
        for (const int width : {40, 300}) {
            for (const bool spiky : {false, true}) {
                const QByteArray name = QByteArray::number(count) + " samples, " +
                                        QByteArray::number(width) + " px, " +
                                        (spiky ? "spiky" : "noisy");
                QTest::newRow(name.constData()) << count << width << spiky;
            }
        }
    }
}

void QtSurfaceTest::reducedCurveDrawsTheSamePixels()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(bool, spiky);
    constexpr int kHeight = 120;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::vector<Point> points = RecordPoints(count, width, kHeight, spiky, seed);
        QImage whole(width, kHeight, QImage::Format_RGB32);
        // Both images are filled separately after the copy; QImage shares data until written, so
        // each fill gives each image its own pixels.
        QImage reduced = whole;
        whole.fill(kPaper);
        reduced.fill(kPaper);
        {
            QPainter painter(&whole);
            QtSurface surface(painter);
            surface.SelectPen(Pen{PenStyle::Solid, 1, kInk});
            // Drawing every point directly is the reference the reduced line must reproduce.
            surface.Polyline(points.data(), points.size());
        }
        CurvePolyline line;
        for (Point point : points)
            line.Add(point);
        {
            QPainter painter(&reduced);
            QtSurface surface(painter);
            line.Draw(surface, kInk);
        }
        // Guards against a pass where both images are simply blank.
        QVERIFY(InkBounds(whole).isValid());
        // QImage equality compares every pixel, so the reduction may not change even one.
        QCOMPARE(reduced, whole);
        // Every column keeps at most six points of the run it holds.
        QVERIFY(line.points().size() <= static_cast<std::size_t>(6 * width));
    }
}

QTEST_MAIN(QtSurfaceTest)
#include "QtSurfaceTest.moc"
