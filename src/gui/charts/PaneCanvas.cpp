#include "gui/charts/PaneCanvas.h"

#include <cmath>

namespace quendral {

Rect ChartClientRect(QSize client, double viewScale)
{
    // Rounded up, so that the chart reaches the client's last pixel: cut
    // down, a strip at the right and bottom edges would show whatever the
    // canvas's memory held.
    return Rect{0, 0, static_cast<int>(std::ceil(client.width() / viewScale)),
                static_cast<int>(std::ceil(client.height() / viewScale))};
}

void SizeCanvas(QImage& canvas, QSize visible, qreal devicePixelRatio)
{
    const QSize device(static_cast<int>(std::ceil(visible.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(visible.height() * devicePixelRatio)));
    if (visible.isEmpty()) {
        canvas = QImage();
        return;
    }
    if (canvas.size() != device)
        canvas = QImage(device, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatio);
}

void AimAtChart(QPainter& painter, QPoint visibleTopLeft, double viewScale)
{
    painter.translate(-visibleTopLeft);
    painter.scale(viewScale, viewScale);
}

} // namespace quendral
