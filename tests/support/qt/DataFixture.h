#pragma once

#include "core/data/Catalogue.h"
#include "core/data/DataFile.h"
#include "core/data/GbkText.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace quendral::testing {

/// The plain text of a small data file, in UTF-8: the header of one
/// experiment and `samples` samples 0.01 s apart of a ball falling from rest,
/// or of `displacement` (m, over t in s) when one is given.
inline std::string DataFileText(const std::string& experimentName, const std::string& ballText,
                                int samples, const std::string& firstLine = "数据文件:fixture.txt",
                                const std::function<double(double)>& displacement = {})
{
    std::string text = firstLine + "\n学校:测试中学\n班级:高一(1)班\n指导教师:王老师\n"
                                   "实验同学:李雷\n实验日期:2009年1月1日\n实验时间:10:00\n";
    text += "实验项目:" + experimentName + "\n实验球:" + ballText + "\n";
    text += "实验球参数(直径(丝)/重量(克/100)/直径(丝)/重量(克/100)):2000/3260/1999/1150\n";
    text += "实验参数(摆线长(丝)/导轨倾角(弧度/1000000)):100000/0\n";
    text += "采集数据数量:" + std::to_string(samples) + "\n\n序号,时间(秒),位移(米)\n";
    for (int i = 0; i < samples; ++i) {
        char line[64];
        const double t = 0.01 * i;
        std::snprintf(line, sizeof line, "%d,%.6f,%.6f\n", i + 1, t,
                      displacement ? displacement(t) : 0.1 + 4.9 * t * t);
        text += line;
    }
    return text;
}

/// Writes `utf8Text` as a stored data file (GBK, scrambled) at `path`.
inline void WriteStoredFile(const std::filesystem::path& path, const std::string& utf8Text)
{
    std::string bytes = GbkText::FromUtf8(utf8Text).bytes();
    ScrambleBytes(bytes);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Writes `utf8Text` as a stored data file (GBK, scrambled) for `slot`.
inline void WriteDataFile(const std::filesystem::path& dir, int slot, const std::string& utf8Text)
{
    WriteStoredFile(dir / DataFileName(slot), utf8Text);
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Runs `act` on the next modal dialog as soon as it is open (from inside its
/// event loop), so a test can drive a dialog that a command runs with exec().
inline void WhenModal(std::function<void(QWidget*)> act)
{
    auto* poll = new std::function<void()>;
    *poll = [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
            delete poll;
            return;
        }
        QTimer::singleShot(5, *poll);
    };
    QTimer::singleShot(0, *poll);
}

} // namespace quendral::testing
