// The baseline of the start-up benchmark: an empty dialog of the main
// window's outer size, shown at the top-left corner, until its first paint
// has gone out.
#include "StartupProbe.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace {

class FirstPaintProbe final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { quendral::bench::ReportStartedAndExit(); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    quendral::bench::ShapeLikeMainWindow(dialog);
    FirstPaintProbe probe;
    dialog.installEventFilter(&probe);
    return dialog.exec();
}
