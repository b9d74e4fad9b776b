#pragma once

#include "core/data/ValueTypes.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QLineEdit;

namespace quendral {

class Services;

/// "设置颜色": a row of "button + swatch" for each colour the dialog edits,
/// a captioned sample that shows the colours together, and OK and Cancel.
/// A button opens the colour picker at the present colour; the swatches and
/// the sample show a change at once. The dialog stores nothing: the opener
/// sets the colours, runs it and, on OK, reads them back.
class ColourDialog : public QDialog {
    Q_OBJECT
public:
    /// The swatches and the sample with the present colours and the texts.
    void RefreshSample();

protected:
    /// A colour's row: the button that picks it.
    struct ColourRow {
        QString buttonText;
        QString buttonName;
    };

    /// One line of the sample: `text` in one of the colours on another.
    struct SampleLine {
        QString name;
        QString text;
        int textColour;       // index into the colour rows
        int backgroundColour; // index into the colour rows
        // Pixel height of the sample font; none keeps the dialog's font.
        std::optional<int> fontHeight;
    };

    struct Contents {
        std::vector<ColourRow> colours;
        // Blanks on a swatch; they set its width.
        int swatchBlanks;
        QString sampleCaption;
        std::vector<SampleLine> sample;
    };

    ColourDialog(Services& services, const Contents& contents, QWidget* parent);

    Colour colour(int index) const { return m_colours[index].value; }
    void setColour(int index, Colour colour);

private:
    struct ColourSwatch {
        Colour value = 0;
        QLineEdit* swatch = nullptr;
    };
    struct Sample {
        SampleLine line;
        QLineEdit* edit = nullptr;
    };

    void Pick(int index);
    void ShowColours();

    Services& m_services;
    int m_swatchBlanks;
    std::vector<ColourSwatch> m_colours;
    std::vector<Sample> m_sample;
};

} // namespace quendral
