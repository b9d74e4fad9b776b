#pragma once

#include <QPointer>
#include <QTextBrowser>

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
class HelpWindow final : public QTextBrowser {
    Q_OBJECT
public:
    /// Shows the HTML document at `path`, which must exist.
    explicit HelpWindow(const QString& path, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// The help document at `path` in `window`, made over `parent` when it is
/// not open and raised when it is; a missing document is reported instead
/// ("帮助文件" + path + "不存在！").
void ShowHelpWindow(QPointer<HelpWindow>& window, const std::filesystem::path& path,
                    Services& services, QWidget* parent);

} // namespace quendral
