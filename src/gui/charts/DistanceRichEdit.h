#pragma once

#include "ChartPane.h"

namespace quendral {

/// The displacement–time pane, the large chart at the top of the main window.
/// Its context menu (130) offers the colours, the grid, the raw data and the
/// one analysis that suits the loaded experiment.
class DistanceRichEdit final : public ChartPane {
    Q_OBJECT
public:
    // Command identifiers of menu 130.
    static constexpr int kChooseColourCommand = 32799;
    static constexpr int kGridCommand = 32778;
    static constexpr int kRawDataCommand = 32771;
    static constexpr int kLineFitCommand = 32773;
    static constexpr int kParabolaFitCommand = 32774;
    static constexpr int kSineFitCommand = 32781;
    static constexpr int kMomentumCommand = 32776;
    static constexpr int kNewtonCommand = 32783;
    static constexpr int kEnergyCommand = 32772;

    DistanceRichEdit(PaneHost& host, QWidget* parent);

    /// Displacement at the top of the one-ball chart, in metres; fixed.
    double oneBallScale() const { return m_oneBallScale; }
    /// The readout line of the last redraw.
    const Rect& readoutRect() const { return m_readoutRect; }

    std::unique_ptr<QMenu> CreateContextMenu() override;
    void DrawGrid() override;

protected:
    void PaintChart(Surface& surface, const Rect& clientRect) override;

private:
    const double m_oneBallScale;
    Rect m_readoutRect;
};

} // namespace quendral
