#include "Services.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace quendral {

void QtServices::ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                             MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    caption, text, QMessageBox::Ok, owner);
    box.exec();
}

std::optional<QString> QtServices::GetSaveFileName(QWidget* owner, const QString& filter,
                                                   const QString& defaultSuffix,
                                                   const QString& initialPath)
{
    QFileDialog dialog(owner, QString(), initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtServices::GetOpenFileName(QWidget* owner, const QStringList& filters,
                                                   const QString& startDir)
{
    QFileDialog dialog(owner, QString(), startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtServices::PickColour(QWidget* owner, const QColor& initial)
{
    const QColor colour = QColorDialog::getColor(initial, owner);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

void OfferAllPagesOnly(QPrintDialog& dialog, QPrinter& printer)
{
    // The report is a single page: there are no page numbers or selection to
    // choose. Printing to a file stays, as on Linux it is the PDF printer a
    // machine without a print queue still has.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    printer.setPrintRange(QPrinter::AllPages);
}

bool QtServices::RunPrintDialog(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    OfferAllPagesOnly(dialog, printer);
    return dialog.exec() == QDialog::Accepted;
}

bool QtServices::OpenDocument(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace quendral
