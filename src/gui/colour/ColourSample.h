#pragma once

#include "core/data/ValueTypes.h"

#include <QFont>
#include <QLineEdit>

namespace quendral {

/// A read-only edit that shows colours: a swatch (its blanks on the colour)
/// or a sample (text in one colour on another).
QLineEdit* CreateColourEdit(QWidget* parent);

/// Sets the edit's text, shown from its start, and widens the edit so that
/// the whole text fits.
void SetSampleText(QLineEdit& edit, const QString& text);

/// Shows `colour` behind the edit's text; the text keeps its default colour.
void ShowSwatch(QLineEdit& edit, Colour colour);

/// Shows the edit's text in `text` on `background`.
void ShowSample(QLineEdit& edit, Colour text, Colour background);

/// The sample font: "Times New Roman", `height` pixels high, characters
/// `width` pixels wide on average, the heaviest weight.
QFont SampleFont(int height, int width);

} // namespace quendral
