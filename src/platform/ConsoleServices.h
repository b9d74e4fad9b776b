#pragma once

#include "Services.h"

namespace quendral {

/// Services for a run without a user: messages go to the standard error
/// stream instead of a box that would wait for a click; a table is imported
/// with the values it is offered; every other dialog answers "cancelled" and
/// nothing is opened.
class ConsoleServices final : public Services {
public:
    void ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                     MessageIcon icon) override;
    std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                           const QString& defaultSuffix,
                                           const QString& initialName) override;
    std::optional<QString> GetOpenFileName(QWidget* owner, const QStringList& filters,
                                           const QString& startDir) override;
    std::optional<QColor> PickColour(QWidget* owner, const QColor& initial) override;
    bool RunPrintDialog(QWidget* owner, QPrinter& printer) override;
    bool OpenDocument(const QUrl& url) override;
};

} // namespace quendral
