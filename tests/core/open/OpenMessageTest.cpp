#include "core/open/OpenMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quendral {
namespace {

using enum MessageSeverity;

constexpr const char* kPath = "/x/a.csv";

// kPath as a window shows it: with the platform's separators.
std::string Native(std::string path)
{
    if (std::filesystem::path::preferred_separator != '/')
        std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

OpenResult Failed(OpenStatus status, FileReadStatus read = FileReadStatus::Read)
{
    OpenResult result;
    result.status = status;
    result.read = read;
    result.path = kPath;
    result.refusal = {3, "不对"};
    return result;
}

// Every failure is one message, the same in the window and on the command
// line: a window about a named file adds its path below the first line, one
// about a file the program chose does not, and a command line puts it all in
// one line (the reader's texts name the path as it was given).
TEST(OpenMessages_, OneMessagePerFailureInEachForm)
{
    const std::string shown = Native(kPath);
    const struct {
        OpenStatus status;
        FileReadStatus read;
        MessageSeverity severity;
        std::string title;
        std::vector<std::string> named;
        std::vector<std::string> chosen;
        std::string commandLine;
    } cases[] = {
        {OpenStatus::Missing,
         FileReadStatus::Missing,
         Information,
         "提示",
         {"数据文件不存在,请重新下载完整的版本", shown},
         {"数据文件不存在,请重新下载完整的版本"},
         "数据文件不存在,请重新下载完整的版本"},
        {OpenStatus::Damaged,
         FileReadStatus::Read,
         Warning,
         "系统警告",
         {"数据文件遭到破坏,请重新下载!", shown},
         {"数据文件遭到破坏,请重新下载!"},
         "数据文件遭到破坏,请重新下载!"},
        {OpenStatus::NoSamples,
         FileReadStatus::Read,
         Warning,
         "系统警告",
         {"数据文件中没有可用的采集数据,无法打开", shown},
         {"数据文件中没有可用的采集数据,无法打开"},
         "数据文件中没有可用的采集数据,无法打开"},
        {OpenStatus::OutOfMemory,
         FileReadStatus::Read,
         Warning,
         "系统警告",
         {"内存不足,无法打开此文件(文件过大或内容异常)", shown},
         {"内存不足,无法打开此文件(文件过大或内容异常)"},
         "内存不足,无法打开此文件(文件过大或内容异常)"},
        {OpenStatus::Refused,
         FileReadStatus::Read,
         Warning,
         "提示",
         {"无法导入此表格", shown, "第 3 行: 不对"},
         {"无法导入此表格", "第 3 行: 不对"},
         "无法导入此表格: 第 3 行: 不对"},
        {OpenStatus::Unreadable,
         FileReadStatus::Unreadable,
         Information,
         "提示",
         {"无法读取文件: " + shown},
         {"无法读取文件: " + shown},
         "无法读取文件: /x/a.csv"},
        {OpenStatus::NotAFile,
         FileReadStatus::NotAFile,
         Information,
         "提示",
         {"不是文件: " + shown},
         {"不是文件: " + shown},
         "不是文件: /x/a.csv"},
        {OpenStatus::TooLarge,
         FileReadStatus::TooLarge,
         Information,
         "提示",
         {"文件过大(超过 1024 MB): " + shown},
         {"文件过大(超过 1024 MB): " + shown},
         "文件过大(超过 1024 MB): /x/a.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const OpenResult result = Failed(c.status, c.read);
        const auto expected = [&](std::vector<std::string> lines) {
            return std::vector<OpenMessage>{{c.severity, c.title, std::move(lines)}};
        };
        EXPECT_EQ(OpenMessages(result, MessageForm::NamedFile), expected(c.named));
        EXPECT_EQ(OpenMessages(result, MessageForm::ChosenFile), expected(c.chosen));
        EXPECT_EQ(OpenMessages(result, MessageForm::CommandLine), expected({c.commandLine}));
    }
}

// A cancel was the user's own choice: a window says nothing of it.
TEST(OpenMessages_, ACancelIsSaidOnlyOnACommandLine)
{
    const OpenResult result = Failed(OpenStatus::Cancelled);
    EXPECT_TRUE(OpenMessages(result, MessageForm::NamedFile).empty());
    EXPECT_TRUE(OpenMessages(result, MessageForm::ChosenFile).empty());
    EXPECT_EQ(OpenMessages(result, MessageForm::CommandLine),
              (std::vector<OpenMessage>{{Information, "提示", {"已取消"}}}));
}

// A loaded file says what its load changed in one notice and, cut short,
// how far it went in another; loaded whole and unchanged it says nothing.
TEST(OpenMessages_, ALoadedFileTellsWhatChangedAndWhatIsMissing)
{
    const std::string rows = "2 行所选列缺少数值(单元格为空或 NaN),未导入";
    const std::string moved = "位移原点已移到最低位置：每个位移加上 0.100000 米";
    const std::string cut = "数据文件不完整:应有 40 组采集数据,只读到 25 组,已载入这些数据";

    OpenResult whole = Failed(OpenStatus::Loaded);
    whole.experiment.record.sampleCount = 40;
    whole.declaredSamples = 40;
    for (MessageForm form :
         {MessageForm::NamedFile, MessageForm::ChosenFile, MessageForm::CommandLine})
        EXPECT_TRUE(OpenMessages(whole, form).empty());

    OpenResult changed = whole;
    changed.rowsLeftOut = 2;
    changed.notice = moved;
    changed.experiment.record.sampleCount = 25;
    EXPECT_EQ(OpenMessages(changed, MessageForm::NamedFile),
              (std::vector<OpenMessage>{{Information, "提示", {rows, moved}},
                                        {Information, "提示", {cut, Native(kPath)}}}));
    EXPECT_EQ(OpenMessages(changed, MessageForm::ChosenFile),
              (std::vector<OpenMessage>{{Information, "提示", {rows, moved}},
                                        {Information, "提示", {cut}}}));
    EXPECT_EQ(OpenMessages(changed, MessageForm::CommandLine),
              (std::vector<OpenMessage>{{Information, "提示", {moved, rows}},
                                        {Information, "提示", {cut}}}));

    OpenResult rowsOnly = whole;
    rowsOnly.rowsLeftOut = 2;
    EXPECT_EQ(OpenMessages(rowsOnly, MessageForm::NamedFile),
              (std::vector<OpenMessage>{{Information, "提示", {rows}}}));
}

} // namespace
} // namespace quendral
