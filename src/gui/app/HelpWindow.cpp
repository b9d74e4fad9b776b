#include "HelpWindow.h"

#include "platform/Services.h"
#include "platform/WindowFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace quendral {
namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 640;
// A resize is followed once it has come to rest, not at every step.
constexpr int kRefitDelayMs = 150;
// No picture is shown narrower than this, however narrow the window.
constexpr int kNarrowestPicture = 120;

bool IsPicture(const QUrl& url)
{
    const QString path = url.path().toLower();
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".jpg"));
}

// A picture at full size in a window of its own, over `parent`, as large as
// the screen allows; scroll bars for the rest.
void ShowFullPicture(const QString& file, QWidget* parent)
{
    const QPixmap picture(file);
    if (picture.isNull())
        return;
    auto* view = new QScrollArea(parent);
    view->setWindowFlag(Qt::Window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(QFileInfo(file).fileName());
    view->setObjectName(QStringLiteral("fullPicture"));
    auto* label = new QLabel(view);
    label->setPixmap(picture);
    view->setWidget(label);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    const QSize frame = LastKnownFrame();
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view->resize(
        std::min(picture.width() + 2 * view->frameWidth() + bar, area.width() - frame.width()),
        std::min(picture.height() + 2 * view->frameWidth() + bar, area.height() - frame.height()));
    view->show();
}

} // namespace

HelpWindow::HelpWindow(const QString& path, QWidget* parent) : QTextBrowser(parent)
{
    // A window of its own that the main window owns, so that the main
    // window's modal run does not block it and it closes with the program.
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Quendral 帮助"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(true);
    m_refit.setSingleShot(true);
    m_refit.setInterval(kRefitDelayMs);
    connect(&m_refit, &QTimer::timeout, this, &HelpWindow::FitPictures);
    const QFileInfo document(path);
    setSearchPaths({document.absolutePath()});

    // Centred on the screen, and no larger than it, frame included.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize frame = LastKnownFrame();
    const QSize client(std::min(kWidth, area.width() - frame.width()),
                       std::min(kHeight, area.height() - frame.height()));
    resize(client);
    move(area.center() -
         QPoint((client.width() + frame.width()) / 2, (client.height() + frame.height()) / 2));
    // Loaded at the window's size, so that the pictures fit at once.
    m_fittedWidth = PictureWidth();
    setSource(QUrl::fromLocalFile(document.absoluteFilePath()));
}

int HelpWindow::PictureWidth() const
{
    // From the window's own width, which a resize sets at once (the
    // viewport follows only once the window is shown): less its frame, the
    // vertical scroll bar, the document's margin, the root frame's and a
    // paragraph's (the body's margin and padding end up on each paragraph).
    const QTextFrameFormat root = document()->rootFrame()->frameFormat();
    const QTextBlockFormat paragraph = document()->begin().blockFormat();
    const double sides = 2 * document()->documentMargin() + root.leftMargin() + root.rightMargin() +
                         2 * (root.padding() + root.border()) + paragraph.leftMargin() +
                         paragraph.rightMargin();
    const int margins = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                        static_cast<int>(std::ceil(sides));
    return std::max(kNarrowestPicture, width() - margins);
}

QVariant HelpWindow::loadResource(int type, const QUrl& name)
{
    const QVariant loaded = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return loaded;
    QImage picture;
    if (loaded.canConvert<QImage>() && loaded.typeId() != QMetaType::QByteArray)
        picture = loaded.value<QImage>();
    else
        picture.loadFromData(loaded.toByteArray());
    const int widest = PictureWidth();
    if (picture.isNull() || picture.width() <= widest)
        return loaded;
    return picture.scaledToWidth(widest, Qt::SmoothTransformation);
}

void HelpWindow::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    if (IsPicture(name)) {
        const QUrl file = source().resolved(name);
        ShowFullPicture(file.toLocalFile(), this);
        return;
    }
    QTextBrowser::doSetSource(name, type);
}

void HelpWindow::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    if (m_fittedWidth != 0 && PictureWidth() != m_fittedWidth)
        m_refit.start();
}

void HelpWindow::FitPictures()
{
    if (PictureWidth() == m_fittedWidth)
        return;
    m_fittedWidth = PictureWidth();
    QScrollBar* bar = verticalScrollBar();
    const double place = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
    reload();
    bar->setValue(static_cast<int>(place * bar->maximum()));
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
