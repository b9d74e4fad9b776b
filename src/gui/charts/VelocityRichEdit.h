#pragma once

#include "ChartPane.h"

namespace quendral {

/// The velocity–time pane, bottom left. Its context menu offers the colours
/// and the grid (menu 132), or, while the pane is enlarged, the one command
/// that runs the analysis of the loaded experiment (menu 136).
class VelocityRichEdit final : public ChartPane {
    Q_OBJECT
public:
    VelocityRichEdit(PaneHost& host, QWidget* parent);

    void DrawGrid() override;

protected:
    void PaintChart(Surface& surface, const Rect& clientRect) override;
};

} // namespace quendral
