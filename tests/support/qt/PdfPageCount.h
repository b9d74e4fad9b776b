#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace quendral::testing {

/// The number of pages of the PDF file at `path`, counted from its page
/// objects; -1 when it cannot be read.
inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString content = QString::fromLatin1(file.readAll());
    return static_cast<int>(
        content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

} // namespace quendral::testing
