#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;

namespace quendral {

class Services;

/// "设置颜色" for a chart pane: curve, background and axis colour, each
/// chosen with the colour picker and shown at once on swatches and on a
/// sample that looks like the chart. The opener sets the three colours,
/// runs the dialog and, on OK, reads them back; the dialog stores nothing.
class SetThreeColorDlg : public QDialog {
    Q_OBJECT
public:
    explicit SetThreeColorDlg(Services& services, QWidget* parent = nullptr);

    std::uint32_t curveColour() const { return m_curveColour; }
    std::uint32_t backgroundColour() const { return m_backgroundColour; }
    std::uint32_t axisColour() const { return m_axisColour; }
    void setCurveColour(std::uint32_t colour);
    void setBackgroundColour(std::uint32_t colour);
    void setAxisColour(std::uint32_t colour);

    /// The swatches and the sample with the present colours and the texts.
    void RefreshSample();

private:
    void Pick(std::uint32_t& colour);
    void ShowColours();

    Services& m_services;
    std::uint32_t m_curveColour = 0;
    std::uint32_t m_backgroundColour = 0;
    std::uint32_t m_axisColour = 0;
    QLineEdit* m_curveSwatch;
    QLineEdit* m_backgroundSwatch;
    QLineEdit* m_axisSwatch;
    QLineEdit* m_sampleText;
    QLineEdit* m_sampleLine;
};

} // namespace quendral
