#pragma once

#include "ChartPane.h"

namespace quendral {

/// The acceleration–time pane, bottom right. Its context menu offers the
/// colours and the grid (menu 131), or, while the pane is enlarged, the six
/// analyses with the one that suits the loaded experiment enabled (menu 134).
class AccelerRichEdit final : public ChartPane {
    Q_OBJECT
public:
    AccelerRichEdit(PaneHost& host, QWidget* parent);

    void DrawGrid() override;

protected:
    void PaintChart(Surface& surface, const Rect& clientRect) override;
};

} // namespace quendral
