#pragma once

#include <QIcon>
#include <QString>

namespace quendral {

/// The program's own icons, drawn as SVG and built into the executable.
/// `name` is the file's base name under resources/icons ("app", "folder",
/// "folder-hover", …). A null icon for an unknown name.
QIcon AppIcon(const QString& name);

} // namespace quendral
