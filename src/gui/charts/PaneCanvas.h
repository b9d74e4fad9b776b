#pragma once

#include "core/charts/ChartTypes.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>

namespace quendral {

// A pane's chart is laid out in drawing units, as the charts' pixel rules
// have it; the window shows it `viewScale` widget units per drawing unit
// (the projector scale), and the screen has `devicePixelRatio` device pixels
// per widget unit. The canvas holds device pixels, so every line and letter
// is drawn at the screen's own resolution and never stretched as a bitmap.

/// The chart's client rectangle in drawing units for a pane client of
/// `client` widget units: the size divided by viewScale, rounded up, so that
/// the chart covers the whole client.
Rect ChartClientRect(QSize client, double viewScale);

/// Makes `canvas` hold `visible` widget units at `devicePixelRatio` device
/// pixels each (its size rounded up), with that ratio set on it. An empty
/// size gives a null canvas.
void SizeCanvas(QImage& canvas, QSize visible, qreal devicePixelRatio);

/// Aims a painter on such a canvas at the chart: drawing unit (0, 0) at
/// widget point -visibleTopLeft of the canvas, viewScale widget units per
/// drawing unit.
void AimAtChart(QPainter& painter, QPoint visibleTopLeft, double viewScale);

} // namespace quendral
