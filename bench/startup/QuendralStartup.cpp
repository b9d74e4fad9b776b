// The program as it starts (its own main() steps), ended once the
// start-up analysis has been drawn and the window painted with it.
#include "StartupProbe.h"
#include "gui/app/MorvaneApp.h"
#include "gui/app/MorvaneDlg.h"
#include "gui/charts/ChartPane.h"

#include <QEvent>
#include <QTimer>

namespace {

// Watches for the main window to show, then for its first analysis, then for
// the panes' paint that shows it.
class AnalysisProbe final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<quendral::MorvaneDlg*>(watched);
        if (window && event->type() == QEvent::Show && !m_connected) {
            m_connected = true;
            connect(window, &quendral::MorvaneDlg::analysisRun, this,
                    [this] { m_analysed = true; });
        }
        if (m_analysed && event->type() == QEvent::Paint &&
            qobject_cast<quendral::ChartPane*>(watched) != nullptr)
            QTimer::singleShot(0, [] { quendral::bench::ReportStartedAndExit(); });
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_connected = false;
    bool m_analysed = false;
};

} // namespace

int main(int argc, char* argv[])
{
    AnalysisProbe probe;
    return quendral::MorvaneApp::Main(
        argc, argv, [&probe](quendral::MorvaneApp& app) { app.installEventFilter(&probe); });
}
