// The floor under the program's start-up: the empty dialog of the baseline,
// painting one line of Chinese text in the charts' face and size, until that
// paint has gone out. What it costs beyond the empty dialog is the first use
// of the font system (font database, face, glyphs), which any window with
// Chinese text pays.
#include "StartupProbe.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QTimer>

namespace {

class TextDialog final : public QDialog {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The face that stands in for 宋体 in the charts, at their 12 px.
        QFont font(QStringLiteral("AR PL UMing CN"));
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(20, 40, QStringLiteral("加速度(m/s) 时间 t/s 0.123"));
        QTimer::singleShot(0, [] { quendral::bench::ReportStartedAndExit(); });
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TextDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Quendral"));
    dialog.resize(850, 700);
    dialog.move(0, 0);
    return dialog.exec();
}
