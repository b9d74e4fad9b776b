#pragma once

#include "ChartPane.h"

namespace quendral {

/// The acceleration–time pane, bottom right. Its context menu offers the
/// colours and the grid (menu 131), or, while the pane is enlarged, the six
/// analyses with the one that suits the loaded experiment enabled (menu 134).
class AccelerRichEdit final : public ChartPane {
    Q_OBJECT
public:
    static constexpr int kChooseColourCommand = 32772;
    static constexpr int kGridCommand = 32780;
    static constexpr int kLineFitCommand = 32776;
    static constexpr int kParabolaFitCommand = 32777;
    static constexpr int kSineFitCommand = 32778;
    static constexpr int kMomentumCommand = 32779;
    static constexpr int kNewtonCommand = 32786;
    static constexpr int kEnergyCommand = 32781;

    AccelerRichEdit(PaneHost& host, QWidget* parent);

    std::unique_ptr<QMenu> CreateContextMenu() override;
    void DrawGrid() override;

protected:
    void PaintChart(Surface& surface, const Rect& clientRect) override;
};

} // namespace quendral
