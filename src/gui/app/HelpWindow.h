#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>

namespace quendral {

class Services;

/// "Quendral 帮助": the help document in a window of the program itself, so
/// that help opens on any machine, with or without a desktop handler for HTML.
///
/// A plain window beside the main one (not modal): its images are read from
/// the document's folder, its internal links move within it and a link to
/// another document in that folder opens here too; a web address goes to the
/// desktop's browser. Esc closes the window.
///
/// A picture wider than the window is shown scaled down to its width (again
/// whenever the window is resized), so that the text never scrolls
/// sideways; a link to a picture (the document wraps each in one) opens it
/// at full size in a window of its own.
class HelpWindow final : public QTextBrowser {
    Q_OBJECT
public:
    /// Shows the HTML document at `path`, which must exist.
    explicit HelpWindow(const QString& path, QWidget* parent = nullptr);

    /// The widest a picture is shown: the text's width in the window.
    int PictureWidth() const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Loads the document again for pictures of the window's new width,
    /// keeping the place the reader was at.
    void FitPictures();

    // The picture width the document's pictures were last scaled for.
    int m_fittedWidth = 0;
    QTimer m_refit;
};

/// The help document at `path` in `window`, made over `parent` when it is
/// not open and raised when it is; a missing document is reported instead
/// ("帮助文件" + path + "不存在！").
void ShowHelpWindow(QPointer<HelpWindow>& window, const std::filesystem::path& path,
                    Services& services, QWidget* parent);

} // namespace quendral
