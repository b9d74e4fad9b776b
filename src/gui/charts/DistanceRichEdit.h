#pragma once

#include "ChartPane.h"

namespace quendral {

/// The displacement–time pane, the large chart at the top of the main window.
/// Its context menu (130) offers the colours, the grid, the raw data and the
/// one analysis that suits the loaded experiment.
class DistanceRichEdit final : public ChartPane {
    Q_OBJECT
public:
    DistanceRichEdit(PaneHost& host, QWidget* parent);

    /// Displacement at the top of the one-ball chart, in metres; fixed.
    double oneBallScale() const { return m_oneBallScale; }
    /// The readout line of the last redraw.
    const Rect& readoutRect() const { return m_readoutRect; }

    void DrawGrid() override;

protected:
    void PaintChart(Surface& surface, const Rect& clientRect) override;

private:
    const double m_oneBallScale;
    Rect m_readoutRect;
};

} // namespace quendral
