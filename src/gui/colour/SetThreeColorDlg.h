#pragma once

#include "ColourDialog.h"

#include <cstdint>

namespace quendral {

class Services;

/// "设置颜色" for a chart pane: curve, background and axis colour, shown on
/// swatches and on a sample that looks like the chart.
class SetThreeColorDlg : public ColourDialog {
    Q_OBJECT
public:
    explicit SetThreeColorDlg(Services& services, QWidget* parent = nullptr);

    std::uint32_t curveColour() const { return colour(kCurve); }
    std::uint32_t backgroundColour() const { return colour(kBackground); }
    std::uint32_t axisColour() const { return colour(kAxis); }
    void setCurveColour(std::uint32_t colour) { setColour(kCurve, colour); }
    void setBackgroundColour(std::uint32_t colour) { setColour(kBackground, colour); }
    void setAxisColour(std::uint32_t colour) { setColour(kAxis, colour); }

private:
    // The rows, top to bottom.
    enum Row : int {
        kCurve,
        kBackground,
        kAxis
    };
};

} // namespace quendral
