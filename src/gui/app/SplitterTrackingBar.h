#pragma once

#include <QWidget>

namespace quendral {

/// The bar that follows the pointer while a splitter is dragged: every other
/// pixel of what lies beneath it inverted, like a 50 % grey halftone laid on
/// with exclusive-or. It floats above the panes and takes no input.
class SplitterTrackingBar : public QWidget {
    Q_OBJECT
public:
    explicit SplitterTrackingBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quendral
