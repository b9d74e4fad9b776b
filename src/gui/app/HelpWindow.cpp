#include "HelpWindow.h"

#include "platform/Services.h"
#include "platform/WindowFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace quendral {
namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 640;

} // namespace

HelpWindow::HelpWindow(const QString& path, QWidget* parent) : QTextBrowser(parent)
{
    // A window of its own that the main window owns, so that the main
    // window's modal run does not block it and it closes with the program.
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Quendral 帮助"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(true);
    const QFileInfo document(path);
    setSearchPaths({document.absolutePath()});
    setSource(QUrl::fromLocalFile(document.absoluteFilePath()));

    // Centred on the screen, and no larger than it, frame included.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize frame = LastKnownFrame();
    const QSize client(std::min(kWidth, area.width() - frame.width()),
                       std::min(kHeight, area.height() - frame.height()));
    resize(client);
    move(area.center() -
         QPoint((client.width() + frame.width()) / 2, (client.height() + frame.height()) / 2));
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void ShowHelpWindow(QPointer<HelpWindow>& window, const std::filesystem::path& path,
                    Services& services, QWidget* parent)
{
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    const std::u8string utf8 = path.u8string();
    const QString document = QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                                               static_cast<qsizetype>(utf8.size()));
    if (!QFileInfo(document).isFile()) {
        services.ShowMessage(parent,
                             QStringLiteral("帮助文件") + QDir::toNativeSeparators(document) +
                                 QStringLiteral("不存在！"),
                             QStringLiteral("提示"), Services::MessageIcon::Information);
        return;
    }
    window = new HelpWindow(document, parent);
    window->show();
}

} // namespace quendral
