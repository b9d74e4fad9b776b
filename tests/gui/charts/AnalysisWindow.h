#pragma once

#include "DataFixture.h"
#include "MemoryProfile.h"
#include "RecordingServices.h"
#include "WaitForPaint.h"
#include "gui/app/IconButton.h"
#include "gui/app/MorvaneDlg.h"
#include "gui/data/SelectDataDlg.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <memory>

namespace quendral::testing {

/// The main window over the bundled data files beside the executable, with
/// the services and the profile held in memory.
class AnalysisWindow {
public:
    AnalysisWindow()
        : m_window(std::make_unique<MorvaneDlg>(MorvaneDlg::Environment{
              m_services, m_profile, QCoreApplication::applicationDirPath().toStdString(),
              QString()}))
    {
    }

    /// Shows the window at its start-up size and lets the start-up analysis run.
    bool Show()
    {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        // The start-up timer ends by moving the focus to "退出".
        return QTest::qWaitFor([this] { return m_window->focusWidget() == m_window->button(1009); },
                               5000);
    }

    /// Loads a slot through "选择数据文件", as the user would.
    void LoadSlot(int slot)
    {
        WhenModal([slot](QWidget* modal) {
            auto* dialog = qobject_cast<SelectDataDlg*>(modal);
            if (!dialog)
                return;
            dialog->SlotButton(slot)->click();
            dialog->ConfirmSelection();
        });
        m_window->SelectDataFile();
    }

    MorvaneDlg& operator*() const { return *m_window; }
    MorvaneDlg* operator->() const { return m_window.get(); }
    MorvaneDlg* get() const { return m_window.get(); }
    RecordingServices& services() { return m_services; }

private:
    RecordingServices m_services;
    MemoryProfile m_profile;
    std::unique_ptr<MorvaneDlg> m_window;
};

} // namespace quendral::testing
