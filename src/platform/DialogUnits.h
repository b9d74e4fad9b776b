#pragma once

#include <QRect>

namespace quendral {

/// Pixels for `units` dialog units. The dialogs are laid out in the dialog
/// units of the 9-point "宋体" template font, whose base units make one unit
/// 1.5 pixels both ways.
int Dlu(int units);

/// A rectangle given in dialog units, in pixels.
QRect DluRect(int x, int y, int width, int height);

} // namespace quendral
