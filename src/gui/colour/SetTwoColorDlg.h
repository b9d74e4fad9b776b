#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;

namespace quendral {

class Services;

/// "设置颜色" for a foreground and a background colour (the main window's
/// summary text and background). The opener sets both colours, runs the
/// dialog and, on OK, reads them back; the dialog stores nothing.
class SetTwoColorDlg : public QDialog {
    Q_OBJECT
public:
    explicit SetTwoColorDlg(Services& services, QWidget* parent = nullptr);

    std::uint32_t foregroundColour() const { return m_foregroundColour; }
    std::uint32_t backgroundColour() const { return m_backgroundColour; }
    void setForegroundColour(std::uint32_t colour);
    void setBackgroundColour(std::uint32_t colour);

    /// The swatches and the sample with the present colours and the texts.
    void RefreshSample();

private:
    void Pick(std::uint32_t& colour);
    void ShowColours();

    Services& m_services;
    std::uint32_t m_foregroundColour = 0;
    std::uint32_t m_backgroundColour = 0;
    QLineEdit* m_foregroundSwatch;
    QLineEdit* m_backgroundSwatch;
    QLineEdit* m_sampleText;
};

} // namespace quendral
