#include "ConsoleServices.h"

#include <cstdio>

namespace quendral {

void ConsoleServices::ShowMessage(QWidget*, const QString& text, const QString& caption,
                                  MessageIcon)
{
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
}

std::optional<QString> ConsoleServices::GetSaveFileName(QWidget*, const QString&, const QString&,
                                                        const QString&)
{
    return std::nullopt;
}

std::optional<QString> ConsoleServices::GetOpenFileName(QWidget*, const QStringList&,
                                                        const QString&)
{
    return std::nullopt;
}

std::optional<QColor> ConsoleServices::PickColour(QWidget*, const QColor&)
{
    return std::nullopt;
}

bool ConsoleServices::RunPrintDialog(QWidget*, QPrinter&)
{
    return false;
}

bool ConsoleServices::OpenDocument(const QUrl&)
{
    return false;
}

} // namespace quendral
