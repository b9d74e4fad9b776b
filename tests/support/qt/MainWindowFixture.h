#pragma once

// The main window as the window tests open it (for programs that link the
// window library): a scratch folder of start-up slots, the services, profile
// and import-question doubles, and the window shown once its start-up
// analysis has run.

#include "DataFixture.h"
#include "ImportQuestions.h"
#include "MemoryProfile.h"
#include "RecordingServices.h"
#include "WaitForPaint.h"
#include "gui/app/IconButton.h"
#include "gui/app/MorvaneDlg.h"
#include "gui/charts/AccelerRichEdit.h"
#include "gui/charts/DistanceRichEdit.h"
#include "gui/charts/VelocityRichEdit.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <filesystem>
#include <memory>
#include <string>

namespace quendral::testing {

class MainWindowFixture {
public:
    /// The slots the start-up analysis reads, and how long it may take.
    static constexpr int kStartupSlots = 23;
    static constexpr int kStartupTimeoutMs = 5000;
    /// The client size the window tests lay the window out at.
    static constexpr int kClientWidth = 834;
    static constexpr int kClientHeight = 662;

    /// A fresh scratch folder and fresh doubles; false when the folder could
    /// not be made.
    bool Reset()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        services = RecordingServices{};
        imports = ImportQuestions{};
        profile = MemoryProfile{};
        return m_dir->isValid();
    }

    std::filesystem::path Dir() const { return m_dir->path().toStdString(); }
    QString FilePath(const QString& name) const { return m_dir->filePath(name); }

    /// Every start-up slot holds a data file of `kind` with `samples` samples.
    void FillStartupSlots(const std::string& kind, const std::string& balls = "钢球",
                          int samples = 40,
                          const std::string& firstLine = "数据文件:fixture.txt") const
    {
        for (int slot = 0; slot < kStartupSlots; ++slot)
            WriteDataFile(Dir(), slot, DataFileText(kind, balls, samples, firstLine));
    }

    MorvaneDlg::Environment Environment(const QString& makerUrl = {})
    {
        return {services, profile, Dir(), makerUrl, {}, {}, imports.Ask()};
    }

    /// The start-up analysis ends by moving the focus to "退出".
    static bool StartupDone(const MorvaneDlg& window)
    {
        return window.focusWidget() == window.button(1009);
    }

    /// The window shown and, once its start-up is done, laid out at the
    /// test client size with its panes painted; returned either way
    /// (StartupDone tells).
    std::unique_ptr<MorvaneDlg> ShowWindow(const QString& makerUrl = {})
    {
        return ShowWindow(Environment(makerUrl));
    }

    /// The same with an environment of the test's own.
    std::unique_ptr<MorvaneDlg> ShowWindow(const MorvaneDlg::Environment& environment)
    {
        auto window = std::make_unique<MorvaneDlg>(environment);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return window;
        if (!QTest::qWaitFor([&] { return StartupDone(*window); }, kStartupTimeoutMs))
            return window;
        window->resize(kClientWidth, kClientHeight);
        // The panes lay their charts out as they paint: a test that maps
        // times to pixels needs the layout of the new size.
        for (QWidget* pane : {static_cast<QWidget*>(window->distancePane()),
                              static_cast<QWidget*>(window->velocityPane()),
                              static_cast<QWidget*>(window->accelerPane())})
            WaitForPaint(*pane);
        return window;
    }

    RecordingServices services;
    ImportQuestions imports;
    MemoryProfile profile;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace quendral::testing

/// main() of a window test program: the application, the C number format
/// and the chart fonts, then the test object's slots.
#define QUENDRAL_WINDOW_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        std::setlocale(LC_NUMERIC, "C");                                                           \
        quendral::InstallFontSubstitutes();                                                        \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
