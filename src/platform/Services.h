#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace quendral {

/// The platform's modal services, behind one interface so that windows can be
/// tested with a double that records each call and answers from a script.
class Services {
public:
    enum class MessageIcon {
        Information,
        Warning
    };

    virtual ~Services() = default;

    /// A modal message box with one OK button.
    virtual void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                             MessageIcon icon) = 0;

    /// The file-save dialog, opened in the folder of `initialPath` with its
    /// file name in the name box; asks before replacing an existing file. The
    /// chosen path, with `defaultSuffix` added when the user typed none;
    /// nothing when the user cancelled.
    virtual std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                                   const QString& defaultSuffix,
                                                   const QString& initialPath) = 0;

    /// The file-open dialog, opened in `startDir`, offering `filters` (the
    /// first one selected) and accepting one existing file. The chosen path;
    /// nothing when the user cancelled.
    virtual std::optional<QString> GetOpenFileName(QWidget* owner, const QStringList& filters,
                                                   const QString& startDir) = 0;

    /// The colour picker, starting at `initial`; nothing when cancelled.
    virtual std::optional<QColor> PickColour(QWidget* owner, const QColor& initial) = 0;

    /// The print dialog for `printer`, set to print all pages with no page
    /// numbers or selection to choose; true when the user chose to print.
    virtual bool RunPrintDialog(QWidget* owner, QPrinter& printer) = 0;

    /// Opens a document or web address with the desktop's default handler.
    virtual bool OpenDocument(const QUrl& url) = 0;
};

/// Sets `dialog`, about to run for `printer`, to print all pages with no
/// page numbers, selection or current page to choose; RunPrintDialog() of
/// the real services runs the dialog so set.
void OfferAllPagesOnly(QPrintDialog& dialog, QPrinter& printer);

/// The real services: Qt's standard dialogs and QDesktopServices.
class QtServices final : public Services {
public:
    void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                     MessageIcon icon) override;
    std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                           const QString& defaultSuffix,
                                           const QString& initialPath) override;
    std::optional<QString> GetOpenFileName(QWidget* owner, const QStringList& filters,
                                           const QString& startDir) override;
    std::optional<QColor> PickColour(QWidget* owner, const QColor& initial) override;
    bool RunPrintDialog(QWidget* owner, QPrinter& printer) override;
    bool OpenDocument(const QUrl& url) override;
};

} // namespace quendral
