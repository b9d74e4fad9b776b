#include "SplitterTrackingBar.h"

#include <QPainter>

namespace quendral {

SplitterTrackingBar::SplitterTrackingBar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void SplitterTrackingBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Exclusive-or with white through a checkerboard inverts half the pixels;
    // the brush origin follows the window so the pattern stays put as it moves.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setBrushOrigin(-pos());
    painter.fillRect(rect(), QBrush(Qt::white, Qt::Dense4Pattern));
}

} // namespace quendral
