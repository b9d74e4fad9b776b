// The floor under the program's start-up: the empty dialog of the baseline,
// started with the program's own font preparation (fontconfig read on a
// second thread, the face substitutes), painting one line of Chinese text in
// the charts' face and size, until that paint has gone out. What it costs
// beyond the empty dialog is the font system's first use (font database,
// face, glyphs), which the program pays before any of its own work.
#include "StartupProbe.h"
#include "platform/Fonts.h"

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
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(20, 40, QStringLiteral("加速度(m/s) 时间 t/s 0.123"));
        QTimer::singleShot(0, [] { quendral::bench::ReportStartedAndExit(); });
    }
};

} // namespace

int main(int argc, char* argv[])
{
    quendral::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.Join();
    quendral::InstallFontSubstitutes();
    TextDialog dialog;
    quendral::bench::ShapeLikeMainWindow(dialog);
    return dialog.exec();
}
